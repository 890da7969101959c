#include "schedulers/date_timer.h"

#include "schedulers/countdown.h"
#include "schedulers/local_instant.h"

namespace halvane {

const QString DateTimer::kPastTargetMessage =
    QStringLiteral("The chosen date and time have already passed.");
const QString DateTimer::kSkippedTimeMessage = QStringLiteral(
    "The chosen date and time do not exist in the local time zone (the clocks "
    "skip them).");

DateTimer::DateTimer(TriggerHost& host, SchedulerTimers& timers, TriggerBoard& board,
                     ActionSelection selectedAction, ErrorBox showError)
    : host_(host),
      timers_(timers),
      board_(board),
      count_(board, timers.date, TriggerCount::Clock::Wall),
      selectedAction_(std::move(selectedAction)),
      showError_(std::move(showError)) {}

void DateTimer::refuse(const QString& text) {
    if (showError_) {
        showError_(text);
    }
}

bool DateTimer::start(const QDate& date, const QTime& time) {
    const QTime wholeSeconds =
        time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime(0, 0);
    const std::optional<qint64> target = LocalInstantMs(date, wholeSeconds);
    if (!target) {
        refuse(kSkippedTimeMessage);
        return false;
    }
    return startAt(*target);
}

bool DateTimer::startAt(qint64 unixMs) {
    if (SecondsShown(unixMs - board_.wallNowMs()) <= 0) {
        // Counting from here would run the action at once without any warning.
        refuse(kPastTargetMessage);
        return false;
    }
    if (const auto action = selectedAction_(); action && !host_.confirmStart(*action)) {
        return false;
    }
    if (host_.displayTimeLeft()) {
        host_.showTimeLeftWindow();
    }
    timers_.cancelPendingClose();
    runNow_.requested = false;
    count_.startAt(unixMs);
    return true;
}

void DateTimer::tick() {
    RunTriggerTick(host_, board_, count_, runNow_, selectedAction_(),
                   [](const QString& text) { return text + QString(45, QLatin1Char(' ')); });
}

}  // namespace halvane
