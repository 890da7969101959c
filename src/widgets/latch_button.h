#pragma once

#include <QPushButton>

namespace halvane {

// A push button that stays pressed, one of an exclusive pair such as "Start" and "Stop". For
// assistive technology it is a toggle whose action is a click: pressing it through the
// accessibility bus runs the same handler as a mouse click, not only a change of its state.
class LatchButton : public QPushButton {
    Q_OBJECT
  public:
    explicit LatchButton(const QString& caption, QWidget* parent = nullptr);
};

}  // namespace halvane
