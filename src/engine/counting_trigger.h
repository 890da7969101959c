#pragma once

#include "engine/trigger.h"

namespace halvane {

// A trigger that fires at a moment on a clock (the countdown, the date timer). Each tick reads
// the clock and derives the time left from the moment, so a pause, a suspend or a clock step
// never shifts the firing; the timer only decides when to look, and each wait ends on a whole
// second before the moment so that the last one ends on it.
//
// The warning is due when 30 seconds or less are left and it was not shown yet; a moment that
// passed before anybody could be warned (the machine slept, the program was stopped, the clock
// jumped) moves 30 seconds ahead and warns first. Once more than 30 seconds are left again (the
// wall clock was set back), the warning is due again.
class CountingTrigger : public Trigger {
  public:
    enum class Clock { Wall, Boot };

    CountingTrigger(TriggerKind kind, const char* timerName, Clock clock, EngineClocks clocks);

    TickStep step(const TriggerOptions& options) override;
    int secondsLeft() const override { return secondsShown(msLeft()); }
    qint64 msLeft() const override { return deadline_ - nowMs(); }
    qint64 wallDeadlineMs() const override { return wallDeadline_; }
    bool followsClock() const override { return true; }
    bool moveBy(qint64 ms) override;

  protected:
    // Counts towards `deadlineMs` on this trigger's clock: starts the timer.
    void countTo(qint64 deadlineMs);
    qint64 nowMs() const;
    qint64 wallNowMs() const { return clocks_.wall.nowMs(); }

  private:
    void moveTo(qint64 deadlineMs);
    void planNextTick(qint64 left);

    Clock clock_;
    EngineClocks clocks_;
    qint64 deadline_ = 0;
    qint64 wallDeadline_ = 0;
    bool warningDue_ = false;  // more than 30 s were left since the warning was last shown
};

}  // namespace halvane
