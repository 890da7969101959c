#include "schedulers/countdown.h"

#include "schedulers/time_left_text.h"

namespace halvane {

namespace {
constexpr int kWarningSeconds = 30;
}

Countdown::Countdown(TriggerHost& host, SchedulerTimers& timers, ActionSelection selectedAction,
                     SaveSettings saveOnTimerStart)
    : host_(host),
      timers_(timers),
      selectedAction_(std::move(selectedAction)),
      saveOnTimerStart_(std::move(saveOnTimerStart)) {}

bool Countdown::start(QTime duration, std::optional<ActionKind> action) {
    if (!action) {
        action = selectedAction_();
    }
    if (action && !host_.confirmStart(*action)) {
        return false;
    }
    if (saveOnTimerStart_) {
        saveOnTimerStart_();
    }
    timers_.stopTriggers();
    timers_.cancelPendingClose();
    runNow_.requested = false;
    secondsLeft_ = duration.isValid()
                       ? duration.hour() * 3600 + duration.minute() * 60 + duration.second()
                       : 0;
    timers_.countdown.start();
    if (host_.displayTimeLeft()) {
        host_.showTimeLeftWindow();
    }
    return true;
}

void Countdown::tick() {
    secondsLeft_ -= 1;
    RunTriggerTick(host_, timers_.countdown, runNow_, selectedAction_(), secondsLeft_,
                   QString(45, QLatin1Char(' ')));
}

void StopAllTriggers(TriggerHost& host, SchedulerTimers& timers) {
    timers.stopTriggers();
    host.setTriggerStatus(QString(), QString());
    timers.closeTimeLeft.start();
}

bool RunTriggerTick(TriggerHost& host, QTimer& timer, RunNowRequest& runNow,
                    const std::optional<ActionKind>& selected, int count,
                    const QString& timeLeftEraser) {
    const QString text = FormatTimeLeft(count);
    host.drawTimeLeft(timeLeftEraser);
    host.drawTimeLeft(text);
    host.setTriggerStatus(selected ? statusName(*selected) + QStringLiteral(" in") : QString(),
                          text);

    if (host.warningEnabled() && count == kWarningSeconds) {
        // Nested ticks run while the window is open; the one that reaches zero fires. This tick
        // ends when the window closes, whatever the count has become meanwhile.
        host.openWarning(kWarningSeconds, runNow);
        return false;
    }
    if (count > 0) {
        if (!runNow.requested) {
            return false;
        }
        runNow.requested = false;
    }
    host.closeWarning();
    timer.stop();
    if (selected) {
        host.executeAction(*selected, host.forceClose());
    }
    host.setTriggerStatus(QString(), QString());
    return true;
}

}  // namespace halvane
