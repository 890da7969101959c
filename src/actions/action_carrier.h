#pragma once

#include <optional>

#include "actions/action_kind.h"
#include "platform/power_verdict.h"

namespace halvane {

// What carries an action out (the ActionExecutor): the system's verdict on it before it is
// armed, and the carrying out, which asks the system once more and reports a refusal itself.
class ActionCarrier {
  public:
    virtual ~ActionCarrier() = default;
    // Why the system would refuse `kind` now; nothing when it would carry it out, and for the
    // actions that are no power request.
    virtual std::optional<platform::PowerVerdict> refusal(ActionKind kind) = 0;
    // Carries `kind` out; `force` matters only for power off, reboot and log off.
    virtual void execute(ActionKind kind, bool force) = 0;
};

// Runs an action at once, with the force flag as the Options tab has it now: the tray's power
// items, the hotkeys and a script's RunNow (the engine does it).
class ActionPerformer {
  public:
    virtual ~ActionPerformer() = default;
    virtual void performNow(ActionKind kind) = 0;
};

}  // namespace halvane
