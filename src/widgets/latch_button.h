#pragma once

#include <QPushButton>

namespace halvane {

// A push button that stays pressed, one of an exclusive pair such as "Start" and "Stop". For
// assistive technology it is a toggle whose action is a click: pressing it through the
// accessibility bus runs the same handler as a mouse click, not only a change of its state.
//
// Held down, its face takes a tint of the palette's highlight, so that the pressed one of a pair
// shows in light and dark palettes alike.
class LatchButton : public QPushButton {
    Q_OBJECT
  public:
    explicit LatchButton(const QString& caption, QWidget* parent = nullptr);

    // The colours of a held-down button drawn in `palette`.
    static QPalette pressedPalette(const QPalette& palette);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace halvane
