#include "schedulers/cpu_idle_timer.h"

#include <algorithm>

#include "schedulers/time_left_text.h"

namespace halvane {

namespace {
// The longest wait that still counts in seconds without overflow.
constexpr int kMaxMinutes = 35'000'000;
}  // namespace

CpuIdleTimer::CpuIdleTimer(TriggerHost& host, SchedulerTimers& timers,
                           ActionSelection selectedAction, SaveSettings saveOnTimerStart,
                           Inputs inputs)
    : host_(host),
      timers_(timers),
      selectedAction_(std::move(selectedAction)),
      saveOnTimerStart_(std::move(saveOnTimerStart)),
      inputs_(std::move(inputs)) {}

int CpuIdleTimer::resetCount() const {
    return std::clamp(inputs_.minutes(), -kMaxMinutes, kMaxMinutes) * 60;
}

bool CpuIdleTimer::start() {
    if (const auto action = selectedAction_(); action && !host_.confirmStart(*action)) {
        return false;
    }
    if (saveOnTimerStart_) {
        saveOnTimerStart_();
    }
    timers_.stopTriggers();
    timers_.cancelPendingClose();
    secondsLeft_ = resetCount();
    timers_.cpu.start();
    if (host_.displayTimeLeft()) {
        host_.showTimeLeftWindow();
    }
    return true;
}

void CpuIdleTimer::tick() {
    secondsLeft_ -= 1;
    const std::optional<ActionKind> selected = selectedAction_();
    const QString text = FormatTimeLeft(secondsLeft_);
    host_.drawTimeLeft(QString(34, QLatin1Char(' ')));
    host_.drawTimeLeft(text);
    host_.setTriggerStatus(selected ? statusName(*selected) + QStringLiteral(" in") : QString(),
                           text);

    // A load above P starts the wait over; so does a load that is not known, rather than being
    // taken for an idle processor. A load equal to P counts as low.
    const std::optional<int> load = inputs_.load();
    if (!load || inputs_.percent() < *load) {
        secondsLeft_ = resetCount() + 1;
    }
    if (secondsLeft_ > 0) {
        return;
    }
    timers_.cpu.stop();
    if (selected) {
        host_.executeAction(*selected, host_.forceClose());
    }
    host_.setTriggerStatus(QString(), QString());
}

}  // namespace halvane
