#pragma once

#include <optional>
#include <utility>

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

// What the "when done" trigger waits for: every condition that is set, together. A program's
// end holds from the moment it ended; the measured ones (network, disks, input, processor) must
// hold together for `holdMinutes` minutes.
struct WhenDoneConditions {
    QString program;                 // every process of this name ends
    std::optional<qint64> pid;       // this process ends
    std::optional<int> networkKbps;  // received plus sent below this many KB/s
    std::optional<int> diskMbps;     // read plus written below this many MB/s
    std::optional<int> awayMinutes;  // no keyboard or mouse input for this many minutes
    std::optional<int> cpuPercent;   // the processor load at or below this percentage
    int holdMinutes = 1;

    bool watchesProgram() const { return pid.has_value() || !program.isEmpty(); }
    bool measures() const {
        return networkKbps.has_value() || diskMbps.has_value() || awayMinutes.has_value() ||
               cpuPercent.has_value();
    }
    bool any() const { return watchesProgram() || measures(); }

    bool operator==(const WhenDoneConditions&) const = default;
};

// A door's request to arm a trigger: its kind, the action, and what the kind needs.
struct Arming {
    // Who asked. A quick-start preset stores the action the tab showed before it; a script's
    // values are stored as the tab's would be.
    enum class Origin { Tab, Preset, Script };

    TriggerKind kind = TriggerKind::None;
    // Nothing when the tab has no action selected: the trigger then counts and fires nothing.
    std::optional<ActionKind> action;
    int seconds = 0;              // Countdown: the duration
    qint64 momentMs = 0;          // Date: the moment, in milliseconds since 1970 UTC
    CpuIdleCondition condition;   // CpuIdle
    WhenDoneConditions whenDone;  // WhenDone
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
    static Arming whenDoneOf(WhenDoneConditions conditions, std::optional<ActionKind> action,
                             Origin origin = Origin::Tab) {
        Arming a;
        a.kind = TriggerKind::WhenDone;
        a.action = action;
        a.whenDone = std::move(conditions);
        a.origin = origin;
        return a;
    }
};

// Why the engine armed nothing; nothing changed then.
struct ArmRefusal {
    enum class Reason {
        ZeroDuration,          // a countdown of 00:00:00 would act at once, without a warning
        MomentPassed,          // the date's moment is not ahead
        MomentSkipped,         // the local date and time do not exist (the clocks skip them)
        ActionRefused,         // the system would refuse the action (`verdict` says why)
        NoCondition,           // a "when done" trigger with no condition ticked would never fire
        ProgramNotRunning,     // the program to wait for is not running (`detail` names it)
        ConditionUnavailable,  // the system cannot tell a condition (`detail` says why)
    };
    Reason reason = Reason::ActionRefused;
    ActionKind action = ActionKind::PowerOff;
    platform::PowerVerdict verdict;
    QString detail;

    // What a person reads in the box a tab shows.
    QString message() const;
};

// A trigger that is armed: its kind, its action, the seconds left and its moment.
struct ArmedTrigger {
    TriggerKind kind = TriggerKind::None;
    std::optional<ActionKind> action;
    int secondsLeft = 0;
    qint64 deadlineMs = 0;    // the moment of firing on the wall clock, since 1970 UTC
    QString waitingFor = {};  // a condition's trigger: what it still waits for, in words
};

}  // namespace halvane
