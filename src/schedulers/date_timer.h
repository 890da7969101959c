#pragma once

#include <functional>
#include <optional>

#include <QDate>
#include <QTime>

#include "schedulers/scheduler_timers.h"
#include "schedulers/trigger_count.h"
#include "schedulers/trigger_host.h"

namespace halvane {

// The date and time trigger: at Start the chosen local date and time become one moment by the
// time-zone rules of that date, and every tick derives the time left from that moment and the
// wall clock, so a clock step, a daylight-saving change, a pause or a suspend is honoured.
class DateTimer {
  public:
    using ActionSelection = std::function<std::optional<ActionKind>()>;
    using ErrorBox = std::function<void(const QString& text)>;

    DateTimer(TriggerHost& host, SchedulerTimers& timers, TriggerBoard& board,
              ActionSelection selectedAction, ErrorBox showError);

    // Start for the target `date` at `time` (fractions of a second drop out). A target that is
    // not in the future, or that the clocks skip, is refused with an error box and starts
    // nothing, and so is an action the host refuses. A countdown or CPU timer that runs goes on
    // beside this one. Returns whether the timer was started.
    bool start(const QDate& date, const QTime& time);
    // Start for a moment given as milliseconds since 1970 UTC, with the same checks.
    bool startAt(qint64 unixMs);
    // One tick of the date timer's timer.
    void tick();

    // DateSecondsLeft: the seconds left until the target.
    int secondsLeft() const { return count_.secondsLeft(); }
    const TriggerCount& count() const { return count_; }
    // Set by "Run now" of a warning window that this timer opened.
    RunNowRequest& runNowRequest() { return runNow_; }

    static const QString kPastTargetMessage;
    static const QString kSkippedTimeMessage;

  private:
    void refuse(const QString& text);

    TriggerHost& host_;
    SchedulerTimers& timers_;
    TriggerBoard& board_;
    TriggerCount count_;
    RunNowRequest runNow_;
    ActionSelection selectedAction_;
    ErrorBox showError_;
};

}  // namespace halvane
