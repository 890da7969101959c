/*
 * A checkable push button that, paired with another, acts as one of two choices: a click keeps a
 * paired button pressed, and its toggled signal releases the partner. The first button constructed
 * installs an accessibility factory whose interface reports the checked and pressed state. Arrows
 * move the focus across the pair, Enter clicks, and a checked, enabled button is painted with a
 * palette pulled toward the highlight.
 */
#include "widgets/latch_button.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "widgets/readable_colours.h"

namespace halvane {

namespace {

class LatchButtonAccessible : public QAccessibleWidget {
  public:
    explicit LatchButtonAccessible(LatchButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = button()->accessibleName();
            // An empty accessible name falls back to the caption.
            return name.isEmpty() ? button()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }

    void doAction(const QString& action) override {
        if (!button()->isEnabled()) {
            return;
        }
        if (action == toggleAction() || action == pressAction()) {
            button()->click();  // a click, so that its handler runs
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    LatchButton* button() const { return static_cast<LatchButton*>(widget()); }
};

QAccessibleInterface* latchButtonFactory(const QString& className, QObject* object) {
    // Only LatchButton itself matches by name; a subclass gets no interface from here.
    if (className == QLatin1String(LatchButton::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new LatchButtonAccessible(static_cast<LatchButton*>(object));
    }
    return nullptr;
}

}  // namespace

LatchButton::LatchButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(latchButtonFactory); });
    setCheckable(true);
}

void LatchButton::makePair(LatchButton& first, LatchButton& second) {
    first.partner_ = &second;
    second.partner_ = &first;
    for (LatchButton* self : {&first, &second}) {
        LatchButton* other = self->partner_;
        // The partner is the connection's context, so the link goes when the partner is destroyed.
        // Clicking the second while the first is pressed: the second turns checked, its
        // toggled(true) unchecks the first, and the first's toggled(false) changes nothing, so the
        // chain stops.
        connect(self, &QAbstractButton::toggled, other, [other](bool pressed) {
            if (pressed) {
                other->setChecked(false);
            }
        });
    }
}

void LatchButton::nextCheckState() {
    if (partner_ == nullptr) {
        QPushButton::nextCheckState();
        return;
    }
    // setChecked(true) on a button that is already pressed emits no toggled, so clicking it again
    // changes nothing.
    setChecked(true);  // a pressed button of a pair stays pressed; the other one releases it
}

void LatchButton::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored, so keypad arrows and keypad Enter count as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (plain && partner_ != nullptr) {
                // Two buttons side by side: every arrow leads to the other one.
                if (partner_->isVisibleTo(window()) && partner_->isEnabled()) {
                    const bool back = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up;
                    // Left and Up count as moving back, Right and Down as moving on.
                    partner_->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                }
                // Taken even when the partner is hidden or disabled, so the focus stays put.
                event->accept();
                return;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain) {
                // Enter presses the button with the focus, as Space does; a held key presses
                // it once.
                if (!event->isAutoRepeat()) {
                    click();
                }
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QPushButton::keyPressEvent(event);
}

QPalette LatchButton::pressedPalette(const QPalette& palette) {
    QPalette pressed = palette;
    // The Disabled group is left alone; only an enabled button is painted with this palette.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // A third of the way to the highlight, or further where the two lie close (dark
        // palettes): far enough to tell the faces apart at a glance.
        const QColor button = palette.color(group, QPalette::Button);
        const QColor highlight = palette.color(group, QPalette::Highlight);
        // Summed channel difference: a button of (240,240,240) against a highlight of (0,120,215)
        // gives 385, and 100/385 is raised to 0.35; a distance of 50 gives 2.0, cut to 0.8; equal
        // colours give 0, and the share stays 0.
        const int distance = std::abs(button.red() - highlight.red()) +
                             std::abs(button.green() - highlight.green()) +
                             std::abs(button.blue() - highlight.blue());
        constexpr int kApart = 100;  // the summed difference of the channels to reach
        const double share = distance == 0 ? 0.0 : std::clamp(double(kApart) / distance, 0.35, 0.8);
        const QColor face = blend(button, highlight, share);
        pressed.setColor(group, QPalette::Button, face);
        pressed.setColor(group, QPalette::ButtonText,
                         readableOn(palette.color(group, QPalette::ButtonText), face));
    }
    return pressed;
}

void LatchButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // A checked button that is disabled keeps the style's own palette.
    if (isChecked() && isEnabled()) {
        option.palette = pressedPalette(option.palette);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace halvane
