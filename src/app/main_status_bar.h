#pragma once

#include <array>

#include <QLabel>
#include <QStatusBar>

namespace halvane {

// The main window's status bar: eight fixed panels, left to right "Date", the date, "Time",
// the time, "CPU Usage", the load, the armed trigger's action and its time left. Each is as wide
// as its widest text needs in the window's font, and never narrower than at the reference font.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    std::array<QLabel*, 8> panels{};

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void fitToFont();
};

}  // namespace halvane
