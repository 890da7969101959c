#pragma once

#include <functional>
#include <optional>

#include <QTime>

#include "schedulers/scheduler_timers.h"
#include "schedulers/trigger_count.h"
#include "schedulers/trigger_host.h"

namespace halvane {

// The countdown trigger: lasts a duration of at most 23:59:59 of real time (the clock that goes
// on while the machine sleeps) and hands the selected action to the executor when it is over.
class Countdown {
  public:
    using ActionSelection = std::function<std::optional<ActionKind>()>;
    using SaveSettings = std::function<void()>;
    using ErrorBox = std::function<void(const QString& text)>;

    Countdown(TriggerHost& host, SchedulerTimers& timers, TriggerBoard& board,
              ActionSelection selectedAction, SaveSettings saveOnTimerStart,
              ErrorBox showError = {});

    // Start: saves the settings, ends every running trigger and counts from `duration` towards
    // `action` (by default the selected one). False, with nothing changed, when the host
    // refuses the action, and for a duration of 00:00:00, which would act at once without a
    // warning: that is refused with an error box (zeroMessage()).
    bool start(QTime duration, std::optional<ActionKind> action = std::nullopt);

    // Why a countdown of 00:00:00 is refused.
    static QString zeroMessage();
    // One tick.
    void tick();

    int secondsLeft() const { return count_.secondsLeft(); }
    const TriggerCount& count() const { return count_; }
    // Set by "Run now" of a warning window that this countdown opened.
    RunNowRequest& runNowRequest() { return runNow_; }

  private:
    TriggerHost& host_;
    SchedulerTimers& timers_;
    TriggerBoard& board_;
    TriggerCount count_;
    RunNowRequest runNow_;
    ActionSelection selectedAction_;
    SaveSettings saveOnTimerStart_;
    ErrorBox showError_;
};

// The shared "Stop" of every trigger tab: all trigger timers off, panels 6 and 7 cleared,
// and the time-left window closed 1500 ms later.
void StopAllTriggers(TriggerHost& host, SchedulerTimers& timers, TriggerBoard& board);

// The displaying, warning and firing steps that the countdown and the date timer share. Returns
// whether the tick fired. `timeLeftEraser` gives what is drawn over the time-left window before
// the time left; `runNow` is the ticking trigger's own request.
bool RunTriggerTick(TriggerHost& host, TriggerBoard& board, TriggerCount& count,
                    RunNowRequest& runNow, const std::optional<ActionKind>& selected,
                    const std::function<QString(const QString& text)>& timeLeftEraser);

}  // namespace halvane
