#pragma once

#include <QWidget>

namespace halvane {

// The window the alarm clock shows when it rings.
class AlarmWindow : public QWidget {
    Q_OBJECT
  public:
    explicit AlarmWindow(QWidget* parent = nullptr);
    // Rings: shows the window above the others.
    void StartAlarmClock();
};

}  // namespace halvane
