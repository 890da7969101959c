#pragma once

#include <QElapsedTimer>
#include <QMetaObject>

#include <functional>
#include <vector>

class QTimer;

namespace halvane {

// Timers that tick for the whole life of the program (the status bar's, the tray icon's check)
// share the wake-ups of a running trigger timer instead of waking the program at a phase of
// their own. Each trigger tick does a companion's work, unless its own timer did it less than
// half a period ago, and pushes the companion's timer half a period beyond the next trigger
// tick. So while a trigger runs the program wakes once a second, not twice; once no trigger
// ticks, each companion's own timer takes over within one and a half periods.
class TickCompanions {
  public:
    TickCompanions() = default;
    ~TickCompanions();
    TickCompanions(const TickCompanions&) = delete;
    TickCompanions& operator=(const TickCompanions&) = delete;

    // `work` is what `timer`'s own timeout does; the timer keeps doing it when it fires itself.
    void add(QTimer& timer, std::function<void()> work);
    // The companions' work goes with every tick of `trigger`.
    void ride(QTimer& trigger);
    // One trigger tick (what `trigger`'s timeout runs first).
    void triggerTicked();

  private:
    struct Companion {
        QTimer* timer;
        std::function<void()> work;
        int period;
        QElapsedTimer sinceWork;
    };
    std::vector<Companion> companions_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace halvane
