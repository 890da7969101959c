#include "widgets/seconds_bar.h"

#include <algorithm>
#include <mutex>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>

namespace halvane {

namespace {

// How much darker than the window colour the outline is (what Qt's Fusion style takes).
constexpr int kOutlineDarker = 140;

class SecondsBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit SecondsBarAccessible(SecondsBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}  // it only shows
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

  private:
    SecondsBar* bar() const { return static_cast<SecondsBar*>(widget()); }
};

QAccessibleInterface* secondsBarFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(SecondsBar::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new SecondsBarAccessible(static_cast<SecondsBar*>(object));
    }
    return nullptr;
}

}  // namespace

SecondsBar::SecondsBar(QWidget* parent) : QWidget(parent) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(secondsBarFactory); });
    // It paints every pixel of itself: what lies beneath is not painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SecondsBar::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    update();
}

void SecondsBar::setValue(int value) {
    if (value == value_ || value < minimum_ || value > maximum_) {
        return;
    }
    // The strip between the old end of the filled part and the new one; update(), not
    // repaint(): it goes with the rest of the window's changes of this second.
    const QRegion changed = QRegion(filledPart(value_)).xored(QRegion(filledPart(value)));
    value_ = value;
    update(changed);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value_);
        QAccessible::updateAccessibility(&event);
    }
}

QRect SecondsBar::groove() const {
    return rect().adjusted(1, 1, -1, -1);
}

QRect SecondsBar::filledPart(int value) const {
    const QRect inside = groove();
    const qint64 span = static_cast<qint64>(maximum_) - minimum_;
    const qint64 done = static_cast<qint64>(std::clamp(value, minimum_, maximum_)) - minimum_;
    const int width =
        span <= 0 ? inside.width() : static_cast<int>((inside.width() * done + span / 2) / span);
    const QRect fromLeft(inside.topLeft(), QSize(width, inside.height()));
    return QStyle::visualRect(layoutDirection(), inside, fromLeft);
}

QSize SecondsBar::sizeHint() const {
    return {100, fontMetrics().height() + 2};
}

QSize SecondsBar::minimumSizeHint() const {
    return {10, 6};
}

void SecondsBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect all = rect();
    const QRect inside = groove();
    const QRect filled = filledPart(value_);
    const QColor outline = palette().color(QPalette::Window).darker(kOutlineDarker);
    // Each rectangle is filled only where it meets what is repainted: a new value touches the
    // groove and the filled part in one strip.
    const QRect wanted = event->rect();
    const auto fill = [&](const QRect& area, const QColor& colour) {
        const QRect part = area & wanted;
        if (!part.isEmpty()) {
            painter.fillRect(part, colour);
        }
    };
    if (!inside.contains(wanted)) {
        fill(QRect(all.left(), all.top(), all.width(), 1), outline);
        fill(QRect(all.left(), all.bottom(), all.width(), 1), outline);
        fill(QRect(all.left(), all.top() + 1, 1, all.height() - 2), outline);
        fill(QRect(all.right(), all.top() + 1, 1, all.height() - 2), outline);
    }
    fill(filled, palette().color(QPalette::Highlight));
    // The groove left of the filled part and right of it (one of them is empty).
    fill(QRect(inside.left(), inside.top(), filled.left() - inside.left(), inside.height()),
         palette().color(QPalette::Base));
    fill(QRect(filled.right() + 1, inside.top(), inside.right() - filled.right(), inside.height()),
         palette().color(QPalette::Base));
}

}  // namespace halvane
