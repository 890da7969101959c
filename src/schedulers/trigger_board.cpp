/*
 * Keeps the entered triggers, each as callbacks telling whether it runs and how many milliseconds
 * it has left plus an optional timer. The place returned by enter() is what dueFirst() compares,
 * and changed() calls every listener registered with onChange().
 */
#include "schedulers/trigger_board.h"

#include <QTimer>

#include "platform/platform.h"

namespace halvane {

TriggerBoard::TriggerBoard(const platform::WallClock& wall, const platform::BootClock& boot)
    : wall_(wall), boot_(boot) {}

// Each null pointer falls back to the platform's system clock before delegating to the other
// constructor.
TriggerBoard::TriggerBoard(TriggerClocks clocks)
    : TriggerBoard(clocks.wall != nullptr ? *clocks.wall : platform::systemWallClock(),
                   clocks.boot != nullptr ? *clocks.boot : platform::systemBootClock()) {}

int TriggerBoard::enter(Running running, MillisecondsLeft left, QTimer* timer) {
    entries_.push_back(Entry{std::move(running), std::move(left), timer});
    // The place is the index in entries_; no entry is ever removed here, so places stay valid.
    return static_cast<int>(entries_.size()) - 1;
}

bool TriggerBoard::dueFirst(int place) const {
    const Entry& self = entries_.at(static_cast<std::size_t>(place));
    if (!self.running()) {
        return true;
    }
    const qint64 mine = self.left();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const int other = static_cast<int>(i);
        if (other == place || !entries_[i].running()) {
            continue;
        }
        const qint64 theirs = entries_[i].left();
        // Ties go to the earlier place: with places 0 and 2 both at 5000 ms left, place 2 meets 0
        // and returns false, while place 0 skips 2 and returns true.
        if (theirs < mine || (theirs == mine && other < place)) {
            return false;
        }
    }
    return true;
}

void TriggerBoard::checkNow() {
    for (const Entry& entry : entries_) {
        if (entry.timer != nullptr && entry.timer->isActive()) {
            // Only active timers are restarted, with a zero interval so they time out on the next
            // pass of the event loop; stopped ones and null timers are left alone.
            entry.timer->start(0);
        }
    }
}

void TriggerBoard::changed() {
    for (const Listener& listener : listeners_) {
        listener();
    }
}

}  // namespace halvane
