#pragma once

#include <array>

#include <QStatusBar>

#include "actions/action_kind.h"
#include "widgets/live_label.h"

namespace halvane {

// The main window's status bar: eight fixed panels, left to right "Date", the date, "Time",
// the time, "CPU Usage", the load, the armed trigger's action and its time left. Each is as wide
// as its widest text needs in the window's font, and never narrower than at the reference font.
// The panels are live labels: the clock's second repaints the inside of its panel and, where
// the style draws nothing of the bar beneath the panels (Fusion, Qt's Windows style), nothing
// else of the window: the panels then fill their own background.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit MainStatusBar(QWidget* parent = nullptr);

    std::array<LiveLabel*, 8> panels{};

    // Whether the panels fill their own background (the bar's own painting leaves their places
    // alone, so nothing beneath them needs repainting with them).
    bool panelsOpaque() const;

    // The seventh panel's text while a trigger counts towards `action`: "Power off in".
    static QString countingTowards(ActionKind action);

  protected:
    bool event(QEvent* event) override;

  private:
    void fitToFont();
    // Paints the bar alone, without the panels, and looks whether the style left the places of
    // the panels untouched.
    void checkBeneathPanels();

    bool checkDue_ = false;
};

}  // namespace halvane
