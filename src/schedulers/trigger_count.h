#pragma once

#include <QtGlobal>

#include "schedulers/trigger_board.h"
#include "schedulers/trigger_host.h"

class QTimer;

namespace halvane {

// The warning window opens this many seconds before a trigger fires.
inline constexpr int kWarningSeconds = 30;

// Milliseconds as the whole seconds a person is shown: to the nearest second, never below 0.
int SecondsShown(qint64 ms);

// What one tick of a trigger that goes by a clock decided.
struct TickStep {
    enum class Kind { Wait, Warn, Fire };
    Kind kind = Kind::Wait;
    int secondsLeft = 0;  // what the tick shows
};

// The moment a countdown or a date timer fires, on the clock it goes by, and the plan of its
// ticks. Each tick reads the clock and derives the time left from the moment, so a pause, a
// suspend or a clock step never shifts the firing; the timer only decides when to look, and
// each wait ends on a whole second before the moment so that the last one ends on it.
class TriggerCount {
  public:
    enum class Clock { Wall, Boot };

    // Enters itself on `board`; `timer` is the trigger's own.
    TriggerCount(TriggerBoard& board, QTimer& timer, Clock clock);

    // Counts towards `deadlineMs` on this count's clock: starts the timer.
    void startAt(qint64 deadlineMs);
    void startIn(qint64 ms) { startAt(nowMs() + ms); }

    // One tick: the time left, whether the warning opens or the action runs now, and the timer
    // set for the next look. `warningsOn`: the option is ticked now. A moment that already
    // passed before the warning could be shown moves 30 seconds ahead and opens it. Once more
    // than 30 seconds are left again (the wall clock was set back), the warning is due again.
    TickStep step(bool warningsOn, RunNowRequest& runNow);
    // The timer stops (the trigger tells the board once its action has run).
    void stop();

    bool running() const;
    qint64 msLeft() const { return deadline_ - nowMs(); }
    int secondsLeft() const { return SecondsShown(msLeft()); }
    // The moment of firing on the wall clock, in milliseconds since 1970 UTC.
    qint64 wallDeadlineMs() const { return wallDeadline_; }
    // Whether the status bar and the time-left window show this trigger.
    bool dueFirst() const { return board_.dueFirst(place_); }

  private:
    qint64 nowMs() const;
    void moveTo(qint64 deadlineMs);
    void planNextTick(qint64 left);

    TriggerBoard& board_;
    QTimer& timer_;
    Clock clock_;
    int place_ = 0;
    qint64 deadline_ = 0;
    qint64 wallDeadline_ = 0;
    bool warningDue_ = false;  // more than 30 s were left since the warning was last shown
};

}  // namespace halvane
