#pragma once

#include <optional>

#include <QTimer>
#include <QtGlobal>

#include "engine/arming.h"
#include "platform/clocks.h"

namespace halvane {

// The warning window opens this many seconds before a trigger that warns fires.
inline constexpr int kWarningSeconds = 30;

// Milliseconds as the whole seconds a person is shown: to the nearest second, never below 0.
int secondsShown(qint64 ms);

// The clocks the triggers read.
struct EngineClocks {
    const platform::WallClock& wall;
    const platform::BootClock& boot;
};

// What one tick of a trigger decided.
struct TickStep {
    enum class Kind { Wait, Warn, Fire };
    Kind kind = Kind::Wait;
    int secondsLeft = 0;  // what the tick shows
    bool moved = false;   // the moment of firing moved (the engine tells of it)
};

// One kind of trigger: what it holds while it is armed and how it ticks. The engine arms,
// ticks, fires and stops it; a new kind of trigger is one class derived from this one (or from
// CountingTrigger, for one that fires at a moment), entered in the engine.
//
// Its timer is its own: a precise timer (never moved to share a wake-up, so an action never runs
// early), started while it is armed. The engine ticks it when the timer times out.
class Trigger {
  public:
    Trigger(TriggerKind kind, const char* timerName);
    virtual ~Trigger();
    Trigger(const Trigger&) = delete;
    Trigger& operator=(const Trigger&) = delete;

    TriggerKind kind() const { return kind_; }
    bool armed() const { return timer_.isActive(); }
    std::optional<ActionKind> action() const { return action_; }
    QTimer& timer() { return timer_; }
    const QTimer& timer() const { return timer_; }

    // Why `arming` cannot be armed now; nothing when it can. Asks nothing of the system.
    virtual std::optional<ArmRefusal> check(const Arming& arming) const = 0;
    // Starts over from `arming` (checked before): sets the moment or the condition and starts
    // the timer.
    virtual void arm(const Arming& arming) = 0;
    // One tick: the time left, and whether the warning opens or the action runs now. A "Run now"
    // asked for since the last tick makes it fire.
    virtual TickStep step(const TriggerOptions& options) = 0;

    // The seconds left that a person is shown, and the milliseconds by which the engine orders
    // the armed triggers (the one due first is shown).
    virtual int secondsLeft() const = 0;
    virtual qint64 msLeft() const = 0;
    // When it fires, on the wall clock, in milliseconds since 1970 UTC (for a condition: when it
    // would, if it held from now on).
    virtual qint64 wallDeadlineMs() const = 0;
    // Whether it fires at a moment on a clock: it warns before, and looks at the clock at once
    // after a wake-up.
    virtual bool followsClock() const = 0;
    // Whether arming it ends the other triggers.
    virtual bool endsOthers() const = 0;
    // Moves the moment of firing by `ms` (later when positive); false for a trigger that has
    // no moment, or when it is not armed.
    virtual bool moveBy(qint64 /*ms*/) { return false; }
    // What a trigger that waits for conditions still waits for, in words; empty for the others.
    virtual QString waitingFor() const { return {}; }

    void stop() {
        timer_.stop();
        stopped();
    }

  private:
    friend class TriggerEngine;

    TriggerKind kind_;
    QTimer timer_;
    std::optional<ActionKind> action_;

  protected:
    // After every stop (a firing, the shared Stop, another trigger's start): what the trigger
    // watched while armed is let go.
    virtual void stopped() {}

    // "Run now" of the warning window this trigger opened: the next tick fires.
    bool runNowRequested_ = false;
};

}  // namespace halvane
