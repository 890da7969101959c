#pragma once

#include <functional>
#include <vector>

#include <QtGlobal>

#include "platform/clocks.h"

class QTimer;

namespace halvane {

// The clocks the triggers read; a null one is the system's.
struct TriggerClocks {
    const platform::WallClock* wall = nullptr;
    const platform::BootClock* boot = nullptr;
};

// What the triggers share beside their timers: the clocks they read, which of them is due
// first (the one the status bar and the time-left window show), the news that one started,
// stopped, fired or moved, and the request to look at the clocks at once after a wake-up.
class TriggerBoard {
  public:
    using Running = std::function<bool()>;
    using MillisecondsLeft = std::function<qint64()>;
    using Listener = std::function<void()>;

    TriggerBoard(const platform::WallClock& wall, const platform::BootClock& boot);
    explicit TriggerBoard(TriggerClocks clocks);

    qint64 wallNowMs() const { return wall_.nowMs(); }
    qint64 bootNowMs() const { return boot_.nowMs(); }

    // Enters a trigger; the order of entry breaks ties (the tabs' order). `timer`: the trigger's
    // timer that checkNow() runs at once, or null for one that counts ticks instead of time.
    // Returns the trigger's place.
    int enter(Running running, MillisecondsLeft left, QTimer* timer);
    // Whether the trigger at `place` is the running one due first (also when it alone runs, or
    // when none runs).
    bool dueFirst(int place) const;

    // Every running timer that goes by the clocks ticks at once.
    void checkNow();

    void onChange(Listener listener) { listeners_.push_back(std::move(listener)); }
    // A trigger started, stopped, fired, or its moment of firing moved.
    void changed();

  private:
    struct Entry {
        Running running;
        MillisecondsLeft left;
        QTimer* timer;
    };
    const platform::WallClock& wall_;
    const platform::BootClock& boot_;
    std::vector<Entry> entries_;
    std::vector<Listener> listeners_;
};

}  // namespace halvane
