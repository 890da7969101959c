#pragma once

#include <QTimer>

namespace halvane {

// The main window's timers that the triggers switch on and off.
struct SchedulerTimers {
    QTimer& countdown;      // CountDownTimer
    QTimer& date;           // DateBasedTimer
    QTimer& cpu;            // Timer1
    QTimer& closeTimeLeft;  // Timer6: closes the time-left window 1500 ms after a Stop

    void stopTriggers() {
        countdown.stop();
        cpu.stop();
        date.stop();
    }
};

}  // namespace halvane
