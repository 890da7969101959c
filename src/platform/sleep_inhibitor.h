#pragma once

#include <QString>

namespace halvane::platform {

// Keeps the machine from suspending by itself (the system's or the desktop's idle suspend)
// while held. A person can still suspend it by hand.
class SleepInhibitor {
  public:
    virtual ~SleepInhibitor() = default;
    // Holds it, with `why` for whoever lists what keeps the machine awake; holding again
    // replaces the reason.
    virtual void hold(const QString& why) = 0;
    // Lets it go, at once: when this returns, this program keeps the machine awake no more.
    virtual void release() = 0;
};

}  // namespace halvane::platform
