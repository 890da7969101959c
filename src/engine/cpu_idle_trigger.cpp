#include "engine/cpu_idle_trigger.h"

#include <algorithm>

namespace halvane {

namespace {
// The longest wait that still counts in seconds without overflow.
constexpr int kMaxMinutes = 35'000'000;
}  // namespace

CpuIdleTrigger::CpuIdleTrigger(const platform::WallClock& wall)
    : Trigger(TriggerKind::CpuIdle, "cpuIdleTicker"), wall_(wall) {}

int CpuIdleTrigger::resetCount() const {
    return std::clamp(condition_.minutes, -kMaxMinutes, kMaxMinutes) * 60;
}

void CpuIdleTrigger::arm(const Arming& arming) {
    condition_ = arming.condition;
    secondsLeft_ = resetCount();
    shown_ = secondsLeft_;
    wallDeadline_ = wall_.nowMs() + static_cast<qint64>(secondsLeft_) * 1000;
    runNowRequested_ = false;
    timer().start(1000);
}

TickStep CpuIdleTrigger::step(const TriggerOptions&) {
    TickStep result;
    secondsLeft_ -= 1;
    shown_ = secondsLeft_;
    result.secondsLeft = secondsLeft_;  // shown before the load test below

    // A load above P starts the wait over; so does a load that is not known, rather than being
    // taken for an idle processor. A load equal to P counts as low.
    const std::optional<int> load = source_ != nullptr ? source_->cpuLoad() : std::nullopt;
    if (!load || condition_.percent < *load) {
        // Moved by more than the one second that a high load slides it by each tick.
        const bool wasCounting = secondsLeft_ < resetCount();
        secondsLeft_ = resetCount() + 1;
        wallDeadline_ = wall_.nowMs() + static_cast<qint64>(secondsLeft_) * 1000;
        // The wait starts over; while the load stays high it only slides.
        result.moved = wasCounting;
    }
    result.kind = secondsLeft_ > 0 ? TickStep::Kind::Wait : TickStep::Kind::Fire;
    return result;
}

}  // namespace halvane
