#include "schedulers/countdown.h"

#include <QCoreApplication>

#include "schedulers/time_left_text.h"

namespace halvane {

Countdown::Countdown(TriggerHost& host, SchedulerTimers& timers, TriggerBoard& board,
                     ActionSelection selectedAction, SaveSettings saveOnTimerStart,
                     ErrorBox showError)
    : host_(host),
      timers_(timers),
      board_(board),
      count_(board, timers.countdown, TriggerCount::Clock::Boot),
      selectedAction_(std::move(selectedAction)),
      saveOnTimerStart_(std::move(saveOnTimerStart)),
      showError_(std::move(showError)) {}

QString Countdown::zeroMessage() {
    return QCoreApplication::translate(
        "Countdown",
        "A countdown of 00:00:00 would act at once, without a warning.\n\nSet a time of at "
        "least one second. To act at once, use the tray menu.");
}

bool Countdown::start(QTime duration, std::optional<ActionKind> action) {
    const int seconds = duration.isValid()
                            ? duration.hour() * 3600 + duration.minute() * 60 + duration.second()
                            : 0;
    if (seconds <= 0) {
        if (showError_) {
            showError_(zeroMessage());
        }
        return false;
    }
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
    count_.startIn(static_cast<qint64>(seconds) * 1000);
    if (host_.displayTimeLeft()) {
        host_.showTimeLeftWindow();
    }
    return true;
}

void Countdown::tick() {
    RunTriggerTick(host_, board_, count_, runNow_, selectedAction_(),
                   [](const QString&) { return QString(45, QLatin1Char(' ')); });
}

void StopAllTriggers(TriggerHost& host, SchedulerTimers& timers, TriggerBoard& board) {
    timers.stopTriggers();
    host.setTriggerStatus(QString(), QString());
    timers.closeTimeLeft.start();
    board.changed();
}

bool RunTriggerTick(TriggerHost& host, TriggerBoard& board, TriggerCount& count,
                    RunNowRequest& runNow, const std::optional<ActionKind>& selected,
                    const std::function<QString(const QString& text)>& timeLeftEraser) {
    if (!count.running()) {
        return false;  // a tick that was on its way when the trigger stopped or fired
    }
    const TickStep step = count.step(host.warningEnabled(), runNow);
    // Two triggers may run at once: the status bar and the time-left window tell of the one
    // that fires first, whichever ticks.
    if (count.dueFirst()) {
        const QString text = FormatTimeLeft(step.secondsLeft);
        host.drawTimeLeft(timeLeftEraser(text));
        host.drawTimeLeft(text);
        host.setTriggerStatus(selected ? statusName(*selected) + QStringLiteral(" in") : QString(),
                              text);
    }
    switch (step.kind) {
        case TickStep::Kind::Wait:
            // A warning this trigger opened follows the time left: it goes when the moment
            // moved away, and opens again at 30 seconds.
            if (step.secondsLeft > kWarningSeconds) {
                host.withdrawWarning(runNow);
            } else {
                host.showWarningSeconds(step.secondsLeft, runNow);
            }
            return false;
        case TickStep::Kind::Warn:
            // Nested ticks run while the window is open; the one that reaches the moment fires.
            // This tick ends when the window closes, whatever the time left has become meanwhile.
            host.openWarning(step.secondsLeft, runNow);
            return false;
        case TickStep::Kind::Fire:
            break;
    }
    host.closeWarning();
    count.stop();
    if (selected) {
        host.executeAction(*selected, host.forceClose());
    }
    host.setTriggerStatus(QString(), QString());
    board.changed();
    return true;
}

}  // namespace halvane
