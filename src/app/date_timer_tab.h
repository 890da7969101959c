#pragma once

#include <QDateEdit>
#include <QTimeEdit>

#include "app/trigger_tab.h"

namespace halvane {

// "Timer of system time": a date and a time of day, and the action to run then.
class DateTimerTab : public TriggerTab {
    Q_OBJECT
  public:
    explicit DateTimerTab(QWidget* parent = nullptr);

    QTimeEdit* time = nullptr;
    QDateEdit* date = nullptr;
};

}  // namespace halvane
