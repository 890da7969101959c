/*
 * Gives the date trigger its arming check, its translated refusal texts and the conversion of a
 * picked local date and time into a moment through localInstantMs.
 */
#include "engine/date_trigger.h"

#include <QCoreApplication>

#include "engine/local_instant.h"

namespace halvane {

QString DateTrigger::pastTargetMessage() {
    return QCoreApplication::translate("DateTimer",
                                       "The chosen date and time have already passed.");
}

QString DateTrigger::skippedTimeMessage() {
    return QCoreApplication::translate(
        "DateTimer",
        "The chosen date and time do not exist in the local time zone (the clocks "
        "skip them).");
}

DateTrigger::DateTrigger(EngineClocks clocks)
    : CountingTrigger(TriggerKind::Date, "dateTimerTicker", Clock::Wall, clocks) {}

std::optional<qint64> DateTrigger::momentOf(const QDate& date, const QTime& time) {
    // Fractions of a second drop, and an invalid time counts as midnight.
    const QTime wholeSeconds =
        time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime(0, 0);
    return localInstantMs(date, wholeSeconds);
}

std::optional<ArmRefusal> DateTrigger::check(const Arming& arming) const {
    // Rounded to the nearest second: 400 ms ahead shows 0 and is refused; 600 ms ahead shows 1 and
    // passes.
    if (secondsShown(arming.momentMs - wallNowMs()) <= 0) {
        // Counting from here would run the action at once without any warning.
        return ArmRefusal{ArmRefusal::Reason::MomentPassed, ActionKind::PowerOff, {}, {}};
    }
    return std::nullopt;
}

}  // namespace halvane
