/*
 * Counts a fixed duration on the boot clock. check refuses durations of zero or less; arm records
 * the duration and sets the deadline from the current boot time.
 */
#include "engine/countdown_trigger.h"

#include <QCoreApplication>

namespace halvane {

CountdownTrigger::CountdownTrigger(EngineClocks clocks)
    : CountingTrigger(TriggerKind::Countdown, "countdownTicker", Clock::Boot, clocks) {}

QString CountdownTrigger::zeroMessage() {
    return QCoreApplication::translate(
        "Countdown",
        "A countdown of 00:00:00 would act at once, without a warning.\n\nSet a time of at "
        "least one second. To act at once, use the tray menu.");
}

std::optional<ArmRefusal> CountdownTrigger::check(const Arming& arming) const {
    if (arming.seconds <= 0) {
        return ArmRefusal{ArmRefusal::Reason::ZeroDuration, ActionKind::PowerOff, {}, {}};
    }
    return std::nullopt;
}

void CountdownTrigger::arm(const Arming& arming) {
    duration_ = arming.seconds;
    // The seconds are widened to qint64 before multiplying: 90 seconds sets the deadline 90000 ms
    // after now.
    countTo(nowMs() + static_cast<qint64>(arming.seconds) * 1000);
}

}  // namespace halvane
