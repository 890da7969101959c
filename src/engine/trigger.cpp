/*
 * Holds the shared seconds rounding and the base trigger's timer setup.
 */
#include "engine/trigger.h"

namespace halvane {

namespace {
constexpr qint64 kSecondMs = 1000;
}  // namespace

int secondsShown(qint64 ms) {
    if (ms <= 0) {
        return 0;
    }
    // Half a second rounds up: 1500 ms shows 2, and 1499 ms shows 1.
    return static_cast<int>((ms + kSecondMs / 2) / kSecondMs);
}

Trigger::Trigger(TriggerKind kind, const char* timerName) : kind_(kind) {
    timer_.setObjectName(QLatin1String(timerName));
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(static_cast<int>(kSecondMs));
}

Trigger::~Trigger() = default;

}  // namespace halvane
