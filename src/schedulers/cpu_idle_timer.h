#pragma once

#include <functional>
#include <optional>

#include "schedulers/scheduler_timers.h"
#include "schedulers/trigger_host.h"

namespace halvane {

// The CPU-idle trigger: runs the selected action once the CPU load has stayed at or
// below a percentage for a number of minutes. It never opens the warning window.
class CpuIdleTimer {
  public:
    using ActionSelection = std::function<std::optional<ActionKind>()>;
    using SaveSettings = std::function<void()>;
    using Number = std::function<int()>;
    using Load = std::function<std::optional<int>()>;

    struct Inputs {
        Number minutes;  // M: the idle minutes
        Number percent;  // P: the load limit in percent
        Load load;       // CurrentCpuLoad of the status-bar updater; nothing while unknown
    };

    CpuIdleTimer(TriggerHost& host, SchedulerTimers& timers, ActionSelection selectedAction,
                 SaveSettings saveOnTimerStart, Inputs inputs);

    // Start: saves the settings, ends every running trigger and waits M minutes of low load.
    // False, with nothing changed, when the host refuses the selected action.
    bool start();
    // One tick of its once-a-second timer.
    void tick();

    int secondsLeft() const { return secondsLeft_; }

  private:
    int resetCount() const;

    TriggerHost& host_;
    SchedulerTimers& timers_;
    ActionSelection selectedAction_;
    SaveSettings saveOnTimerStart_;
    Inputs inputs_;
    int secondsLeft_ = 0;
};

}  // namespace halvane
