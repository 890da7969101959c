#pragma once

#include <functional>
#include <optional>

#include <QTime>

#include "schedulers/scheduler_timers.h"
#include "schedulers/trigger_host.h"

namespace halvane {

// The countdown trigger: counts once-a-second ticks down from a duration of at most
// 23:59:59 and hands the selected action to the executor when the count reaches zero.
class Countdown {
  public:
    using ActionSelection = std::function<std::optional<ActionKind>()>;
    using SaveSettings = std::function<void()>;

    Countdown(TriggerHost& host, SchedulerTimers& timers, ActionSelection selectedAction,
              SaveSettings saveOnTimerStart);

    // Start: saves the settings, ends every running trigger and counts from `duration` towards
    // `action` (by default the selected one). False, with nothing changed, when the host
    // refuses the action.
    bool start(QTime duration, std::optional<ActionKind> action = std::nullopt);
    // One tick.
    void tick();

    int secondsLeft() const { return secondsLeft_; }
    // Set by "Run now" of a warning window that this countdown opened.
    RunNowRequest& runNowRequest() { return runNow_; }

  private:
    TriggerHost& host_;
    SchedulerTimers& timers_;
    RunNowRequest runNow_;
    ActionSelection selectedAction_;
    SaveSettings saveOnTimerStart_;
    int secondsLeft_ = 0;
};

// The shared "Stop" of every trigger tab: all trigger timers off, panels 6 and 7 cleared,
// and the time-left window closed 1500 ms later.
void StopAllTriggers(TriggerHost& host, SchedulerTimers& timers);

// The displaying and firing steps that the countdown and the date timer share. Returns whether
// the tick fired. `count` is the tick's own copy of the seconds left; `runNow` is the ticking
// trigger's own request.
bool RunTriggerTick(TriggerHost& host, QTimer& timer, RunNowRequest& runNow,
                    const std::optional<ActionKind>& selected, int count,
                    const QString& timeLeftEraser);

}  // namespace halvane
