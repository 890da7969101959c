#pragma once

#include <functional>

namespace halvane::platform {

// Tells when the machine has woken from suspend or hibernation, so that whatever waits for a
// moment looks at the clocks at once instead of at its next tick.
class ResumeNotifier {
  public:
    virtual ~ResumeNotifier() = default;
    // `resumed` runs on the GUI thread after each wake-up. Returns false where the system
    // cannot tell (the triggers then notice at their next tick).
    virtual bool watch(std::function<void()> resumed) = 0;
};

}  // namespace halvane::platform
