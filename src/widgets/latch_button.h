#pragma once

#include <QPointer>
#include <QPushButton>

namespace halvane {

// A push button that stays pressed, one of an exclusive pair such as "Start" and "Stop". For
// assistive technology it is a toggle whose action is a click: pressing it through the
// accessibility bus runs the same handler as a mouse click, not only a change of its state.
//
// Only a click, Space, Enter or that action presses it. The arrow keys move the focus to the
// other button of its pair and press nothing, so a key that merely passes by never starts or
// stops anything; both buttons of a pair are in the Tab order.
//
// Held down, its face takes a tint of the palette's highlight, so that the pressed one of a pair
// shows in light and dark palettes alike.
class LatchButton : public QPushButton {
    Q_OBJECT
  public:
    explicit LatchButton(const QString& caption, QWidget* parent = nullptr);

    // Makes `first` and `second` an exclusive pair: pressing one shows the other released, and
    // clicking the pressed one keeps it pressed (its handler still runs).
    static void makePair(LatchButton& first, LatchButton& second);

    LatchButton* partner() const { return partner_; }

    // The colours of a held-down button drawn in `palette`.
    static QPalette pressedPalette(const QPalette& palette);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<LatchButton> partner_;
};

}  // namespace halvane
