#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace halvane::platform {

// What a later start of the program passes to the running instance.
struct ActivationRequest {
    // The desktop's launch-feedback id of that start (DESKTOP_STARTUP_ID on X11), or empty.
    QByteArray startupId;
};

// The lock that keeps one running instance of the program per user, and the line over which a
// later start asks the running instance to come to the front. The system releases the lock when
// the owning process ends in any way, so a killed instance never blocks a new start.
class InstanceChannel {
  public:
    enum class Claim {
        Owned,        // this process is the running instance now
        Taken,        // another process is the running instance
        Unavailable,  // no lock can be had here
    };
    enum class Activation {
        Done,      // the running instance brought its window to the front
        NoOwner,   // the running instance is gone: claim again
        NoAnswer,  // it is there but did not answer in time
    };

    virtual ~InstanceChannel() = default;
    virtual Claim claim() = 0;
    // After Taken: asks the running instance to bring its main window to the front.
    virtual Activation activateOwner(const ActivationRequest& request) = 0;
    // After Owned: `handler` runs inside the event loop for every later start.
    virtual void setActivationHandler(std::function<void(const ActivationRequest&)> handler) = 0;
    // Why the last claim gave Unavailable or the last activation was not Done, in words a
    // person reads (which folder, which socket, what the system said); empty when all went well.
    virtual QString problem() const { return {}; }
};

}  // namespace halvane::platform
