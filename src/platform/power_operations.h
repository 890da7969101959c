#pragma once

#include <functional>

#include "platform/power_verdict.h"

namespace halvane::platform {

// The system's power back end, by intent: whether it would carry a request out, and carrying it
// out. Linux asks logind (and the desktop's session manager, the display for the monitor);
// Windows makes the Win32 calls, with the shutdown privilege asked for where it is needed
// (WindowsPower).
class PowerOperations {
  public:
    virtual ~PowerOperations() = default;

    // Whether the system would carry out `request` for this user now. Allowed where the system
    // has no such question to ask before (the request's own call reports a failure then).
    virtual PowerVerdict verdict(PowerRequest request) = 0;
    // Carries `request` out. `force`: the programs that are open are closed without asking
    // (power off, reboot and log off take it; the others ignore it).
    virtual void perform(PowerRequest request, bool force) = 0;

    // Where a request that the system refuses or fails after it was sent is reported, from the
    // event loop. Platforms that cannot tell never call it.
    using FailureHandler = std::function<void(PowerRequest, const PowerVerdict&)>;
    virtual void setFailureHandler(FailureHandler) {}
    // Calls `settled` from the event loop once every request sent so far has the system's answer
    // (a failure among them has gone to the failure handler first). At once where perform()
    // answers before it returns, as it does on Windows.
    virtual void whenSettled(std::function<void()> settled) { settled(); }
};

}  // namespace halvane::platform
