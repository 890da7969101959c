#pragma once

#include <optional>

#include <QString>
#include <QtGlobal>

#include "actions/action_kind.h"
#include "engine/trigger_kind.h"
#include "platform/power_verdict.h"

namespace halvane {

// The options the triggers read, as the Options tab shows them now.
struct TriggerOptions {
    bool warnings = true;          // "Show warning window before action.": read at every tick
    bool forceClose = true;        // "Force open programs to close.": read at every firing
    bool displayTimeLeft = false;  // "Display the left time.": read at every arming

    bool operator==(const TriggerOptions&) const = default;
};

// What the CPU-idle trigger waits for: the load at or below `percent` for `minutes` minutes.
struct CpuIdleCondition {
    int minutes = 1;
    int percent = 10;

    bool operator==(const CpuIdleCondition&) const = default;
};

// A door's request to arm a trigger: its kind, the action, and what the kind needs.
struct Arming {
    // Who asked. A quick-start preset stores the action the tab showed before it; a script's
    // values are stored as the tab's would be.
    enum class Origin { Tab, Preset, Script };

    TriggerKind kind = TriggerKind::None;
    // Nothing when the tab has no action selected: the trigger then counts and fires nothing.
    std::optional<ActionKind> action;
    int seconds = 0;             // Countdown: the duration
    qint64 momentMs = 0;         // Date: the moment, in milliseconds since 1970 UTC
    CpuIdleCondition condition;  // CpuIdle
    Origin origin = Origin::Tab;

    static Arming countdown(int seconds, std::optional<ActionKind> action,
                            Origin origin = Origin::Tab) {
        Arming a;
        a.kind = TriggerKind::Countdown;
        a.action = action;
        a.seconds = seconds;
        a.origin = origin;
        return a;
    }
    static Arming at(qint64 momentMs, std::optional<ActionKind> action,
                     Origin origin = Origin::Tab) {
        Arming a;
        a.kind = TriggerKind::Date;
        a.action = action;
        a.momentMs = momentMs;
        a.origin = origin;
        return a;
    }
    static Arming cpuIdle(CpuIdleCondition condition, std::optional<ActionKind> action,
                          Origin origin = Origin::Tab) {
        Arming a;
        a.kind = TriggerKind::CpuIdle;
        a.action = action;
        a.condition = condition;
        a.origin = origin;
        return a;
    }
};

// Why the engine armed nothing; nothing changed then.
struct ArmRefusal {
    enum class Reason {
        ZeroDuration,   // a countdown of 00:00:00 would act at once, without a warning
        MomentPassed,   // the date's moment is not ahead
        MomentSkipped,  // the local date and time do not exist (the clocks skip them)
        ActionRefused,  // the system would refuse the action (`verdict` says why)
    };
    Reason reason = Reason::ActionRefused;
    ActionKind action = ActionKind::PowerOff;
    platform::PowerVerdict verdict;

    // What a person reads in the box a tab shows.
    QString message() const;
};

// A trigger that is armed: its kind, its action, the seconds left and its moment.
struct ArmedTrigger {
    TriggerKind kind = TriggerKind::None;
    std::optional<ActionKind> action;
    int secondsLeft = 0;
    qint64 deadlineMs = 0;  // the moment of firing on the wall clock, since 1970 UTC
};

}  // namespace halvane
