#include "engine/arming.h"

#include "actions/power_messages.h"
#include "engine/countdown_trigger.h"
#include "engine/date_trigger.h"

namespace halvane {

QString ArmRefusal::message() const {
    switch (reason) {
        case Reason::ZeroDuration:
            return CountdownTrigger::zeroMessage();
        case Reason::MomentPassed:
            return DateTrigger::pastTargetMessage();
        case Reason::MomentSkipped:
            return DateTrigger::skippedTimeMessage();
        case Reason::ActionRefused:
            break;
    }
    return refusedMessage(action, verdict);
}

}  // namespace halvane
