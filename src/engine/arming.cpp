/*
 * Turns an arming refusal into the text a tab shows, using the countdown trigger's and the date
 * trigger's own messages where they exist.
 */
#include "engine/arming.h"

#include <QCoreApplication>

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
        case Reason::NoCondition:
            return QCoreApplication::translate("ArmRefusal",
                                               "Tick at least one condition to wait for.");
        case Reason::ProgramNotRunning:
            //: %1 is a program's name or process id
            return QCoreApplication::translate("ArmRefusal",
                                               "%1 is not running: there is no end to wait for.")
                .arg(detail);
        case Reason::ConditionUnavailable:
            // For ConditionUnavailable, detail already holds the whole text.
            return detail;
        case Reason::ActionRefused:
            break;
    }
    // ActionRefused breaks out of the switch, as would any reason no case names, and gets the
    // message built from the action and its verdict.
    return refusedMessage(action, verdict);
}

}  // namespace halvane
