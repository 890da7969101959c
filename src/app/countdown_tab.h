#pragma once

#include <QTimeEdit>

#include "app/trigger_tab.h"

namespace halvane {

// "CountDown Timer": a duration, and the action to run when it has passed.
class CountdownTab : public TriggerTab {
    Q_OBJECT
  public:
    explicit CountdownTab(QWidget* parent = nullptr);

    QTimeEdit* duration = nullptr;
};

}  // namespace halvane
