#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>

#include "actions/action_carrier.h"
#include "engine/arming.h"
#include "engine/countdown_trigger.h"
#include "engine/cpu_idle_trigger.h"
#include "engine/date_trigger.h"
#include "engine/warning_operations.h"
#include "engine/when_done_trigger.h"

namespace halvane {

// The clocks the engine reads; a null one is the system's.
struct TriggerClocks {
    const platform::WallClock* wall = nullptr;
    const platform::BootClock* boot = nullptr;
};

// What is armed, and everything that happens to it. The one owner of the triggers: the tabs,
// the quick-start presets, the tray, the hotkeys, the scripting interface and the command line
// call it; the windows show what it holds, from its signals.
//
// It arms a trigger once its checks pass and the system would carry the action out (asked once
// per arming), ticks the armed ones, opens the warning through WarningOperations, fires (the
// carrier asks the system once more as it carries the action out), stops, and moves moments.
// Runs on the GUI thread; the warning's modal loop runs inside a tick, where the following ticks
// go on nested.
class TriggerEngine final : public QObject, public ActionPerformer {
    Q_OBJECT
  public:
    explicit TriggerEngine(ActionCarrier& carrier, TriggerClocks clocks = {},
                           QObject* parent = nullptr);
    ~TriggerEngine() override;

    // --- doors -------------------------------------------------------------------------------
    // Arms `arming` (starting over when its trigger is armed already; a countdown or a CPU-idle
    // trigger ends the others). Nothing changes when it is refused: the refusal says why.
    // Before anything changes, triggerArming() goes out (the settings are saved on it).
    std::optional<ArmRefusal> arm(const Arming& arming);
    // The shared Stop: every trigger stops without firing; an open warning closes.
    void stopAll();
    // The program ends: nothing fires any more and the warning closes. Tells nobody: what is
    // recorded of the plans stays, for the next start to name.
    void endAll();
    // Another action for an armed trigger (a tab's selection changed); false when it is not
    // armed or nothing changed.
    bool setAction(TriggerKind kind, std::optional<ActionKind> action);
    // The CPU-idle trigger's condition changed while it is armed.
    void setCpuIdleCondition(CpuIdleCondition condition);
    // Moves an armed trigger's moment by `ms` (later when positive); false for one without a
    // moment, or not armed. A warning it opened closes once more than its seconds are left.
    bool postpone(TriggerKind kind, qint64 ms);
    // Moves the moment of every armed trigger that has one by `ms` (the tray's, a notice's, a
    // script's "postpone": whatever was going to act does not act before the new moment); false
    // when none had a moment to move.
    bool postponeArmed(qint64 ms);
    // "Run now" of the warning window: the trigger that opened it fires at its next tick.
    void requestRunNow();
    // ActionPerformer: an action at once, with the force flag as the options have it now.
    void performNow(ActionKind kind) override;
    // After a wake-up: every armed trigger that goes by a clock ticks at once.
    void checkNow();
    // One tick of `kind` (what its timer's timeout runs, through the event queue).
    void tick(TriggerKind kind);

    // --- what it holds -----------------------------------------------------------------------
    Trigger& trigger(TriggerKind kind);
    const Trigger& trigger(TriggerKind kind) const;
    CountdownTrigger& countdown() { return countdown_; }
    DateTrigger& date() { return date_; }
    CpuIdleTrigger& cpuIdle() { return cpuIdle_; }
    WhenDoneTrigger& whenDone() { return whenDone_; }
    const WhenDoneTrigger& whenDone() const { return whenDone_; }
    const CountdownTrigger& countdown() const { return countdown_; }
    const DateTrigger& date() const { return date_; }
    const CpuIdleTrigger& cpuIdle() const { return cpuIdle_; }
    bool isArmed(TriggerKind kind) const;
    // The armed triggers, in tab order.
    std::vector<ArmedTrigger> armedTriggers() const;
    // Whether `kind` is the armed trigger due first (ties go to the earlier tab); also when it
    // alone is armed, or it is not armed.
    bool dueFirst(TriggerKind kind) const;
    qint64 wallNowMs() const { return clocks_.wall.nowMs(); }

    const TriggerOptions& options() const { return options_; }
    void setOptions(const TriggerOptions& options) { options_ = options; }
    // Where the warning opens; null: it never does.
    void setWarning(WarningOperations* warning) { warning_ = warning; }
    // Whether the warning window is open for one of the triggers.
    bool warningOpen() const { return warningOwner_ != nullptr; }

  signals:
    // An arming passed its checks and the system's verdict; nothing has changed yet.
    void triggerArming(const halvane::Arming& arming);
    // A trigger was armed (or armed again).
    void triggerArmed(halvane::TriggerKind kind);
    // A trigger fired: its action goes to the carrier right after.
    void triggerFired(halvane::TriggerKind kind, halvane::ActionKind action);
    // The shared Stop ran; `wasArmed`: some trigger was armed until then.
    void triggersStopped(bool wasArmed);
    // A trigger's moment was moved by a postpone (the date tab shows the new moment).
    void triggerMoved(halvane::TriggerKind kind);
    // A trigger was armed, stopped, fired, moved, or its action changed; the ticks in between
    // are no news.
    void triggersChanged();
    // A tick of the trigger due first: the seconds left that the status bar and the time-left
    // window show.
    void timeLeftShown(halvane::TriggerKind kind, int secondsLeft);
    // Nothing counts in the status bar any more (a firing, the shared Stop).
    void timeLeftCleared();

  private:
    void tickTrigger(Trigger& trigger);
    void fire(Trigger& trigger);
    void openWarning(Trigger& opener, int seconds);
    void followWarning(Trigger& trigger, int seconds);
    void closeWarning();
    int indexOf(const Trigger& trigger) const;

    ActionCarrier& carrier_;
    EngineClocks clocks_;
    CountdownTrigger countdown_;
    DateTrigger date_;
    CpuIdleTrigger cpuIdle_;
    WhenDoneTrigger whenDone_;
    std::vector<Trigger*> triggers_;  // in tab order
    TriggerOptions options_;
    WarningOperations* warning_ = nullptr;
    Trigger* warningOwner_ = nullptr;  // the trigger whose warning is open
};

}  // namespace halvane
