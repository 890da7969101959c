#pragma once

#include <QLabel>
#include <QSpinBox>

#include "app/trigger_tab.h"

namespace halvane {

// "CPU Timer": how many minutes the load must stay at or below which percentage, and the action
// to run then.
class CpuTimerTab : public TriggerTab {
    Q_OBJECT
  public:
    explicit CpuTimerTab(QWidget* parent = nullptr);

    QSpinBox* idleMinutes = nullptr;
    QSpinBox* loadPercent = nullptr;
    QLabel* loadUnreadableNote = nullptr;  // shown while the system gives no processor load
};

}  // namespace halvane
