#pragma once

#include <functional>
#include <optional>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "schedulers/scheduler_timers.h"
#include "schedulers/trigger_host.h"

namespace halvane {

// A local date and time as a day count: days since 1899-12-30 00:00, the fraction being the
// time of day (1970-01-01 00:00 is 25569).
double DayCount(const QDate& date, const QTime& time);

// Seconds since 1970-01-01 of a day count: (t - 25569) x 86400 to the nearest whole number,
// halves to the even neighbour.
qint64 UnixSeconds(double dayCount);

// `value` to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// The date and time trigger: at Start the target is turned once into a number of seconds from
// now, and from then on its ticks count it down exactly like the countdown;
// the clock is never read again.
class DateTimer {
  public:
    using ActionSelection = std::function<std::optional<ActionKind>()>;
    using Clock = std::function<QDateTime()>;
    using ErrorBox = std::function<void(const QString& text)>;

    DateTimer(TriggerHost& host, SchedulerTimers& timers, ActionSelection selectedAction,
              ErrorBox showError, Clock now = &QDateTime::currentDateTime);

    // Start for the target `date` at `time` (fractions of a second drop out). A target that is
    // not in the future is refused with an error box and starts nothing, and so is an action the
    // host refuses. A countdown or CPU
    // timer that runs goes on beside this one. Returns whether the timer was started.
    bool start(const QDate& date, const QTime& time);
    // One tick of the date timer's timer.
    void tick();

    // DateSecondsLeft: the seconds left until the target.
    int secondsLeft() const { return secondsLeft_; }
    // Set by "Run now" of a warning window that this timer opened.
    RunNowRequest& runNowRequest() { return runNow_; }

    static const QString kPastTargetMessage;

  private:
    TriggerHost& host_;
    SchedulerTimers& timers_;
    RunNowRequest runNow_;
    ActionSelection selectedAction_;
    ErrorBox showError_;
    Clock now_;
    int secondsLeft_ = 0;
};

}  // namespace halvane
