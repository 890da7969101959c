#pragma once

#include <array>

#include <QLabel>
#include <QStatusBar>

namespace halvane {

// The main window's status bar: eight fixed panels, left to right "Date", the date, "Time",
// the time, "CPU Usage", the load, the armed trigger's action and its time left.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    std::array<QLabel*, 8> panels{};
};

}  // namespace halvane
