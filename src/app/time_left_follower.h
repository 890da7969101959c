#pragma once

#include <QObject>
#include <QTimer>

#include "engine/trigger_engine.h"
#include "schedulers/time_left_operations.h"

namespace halvane {

// The time-left window follows the engine: shown when a trigger is armed with "Display the left
// time." ticked, written at every tick of the trigger due first, and closed 1500 ms after the
// shared Stop (an arming in between keeps it). A firing leaves it showing 00:00:00.
class TimeLeftFollower final : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCloseDelayMs = 1500;

    TimeLeftFollower(TriggerEngine& engine, TimeLeftOperations& window);

    // Closes the window a moment after a Stop.
    QTimer& closeTimer() { return closeTimer_; }

  private:
    void armed();

    TriggerEngine& engine_;
    TimeLeftOperations& window_;
    QTimer closeTimer_;
};

}  // namespace halvane
