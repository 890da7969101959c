#pragma once

#include <QTimer>

namespace halvane {

// The main window's timers that the triggers switch on and off.
struct SchedulerTimers {
    QTimer& countdown;
    QTimer& date;
    QTimer& cpu;
    QTimer& closeTimeLeft;  // closes the time-left window 1500 ms after a Stop

    void stopTriggers() {
        countdown.stop();
        cpu.stop();
        date.stop();
    }
    // A Start shows the time-left window again: a close still pending from a Stop must not
    // take it away while the new count runs.
    void cancelPendingClose() { closeTimeLeft.stop(); }
};

}  // namespace halvane
