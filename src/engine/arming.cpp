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
            return DateTrigger::kPastTargetMessage;
        case Reason::MomentSkipped:
            return DateTrigger::kSkippedTimeMessage;
        case Reason::ActionRefused:
            break;
    }
    return refusedMessage(action, verdict);
}

}  // namespace halvane
