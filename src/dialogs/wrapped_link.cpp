/*
 * Draws a word-wrapping link button. Painting and textRect use the same flags and the same
 * hover-dependent font, so the drawn text, the focus frame and the clickable area cover the same
 * wrapped text. Entering and leaving flip hovered_ and repaint, which switches the colour and the
 * underline.
 */
#include "dialogs/wrapped_link.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include "widgets/readable_colours.h"

namespace halvane {

WrappedLink::WrappedLink(const QString& text, QColor plain, QColor hover, QWidget* parent)
    : QAbstractButton(parent), plain_(plain), hover_(hover) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QColor WrappedLink::currentColor() const {
    const QColor wanted = hovered_ ? hover_ : plain_;
    if (!isDarkPalette(palette())) {
        return wanted;
    }
    // In a dark palette the wanted colour is adjusted against the window colour so that it stays
    // legible.
    return readableOn(wanted, palette().color(QPalette::Window));
}

QFont WrappedLink::drawingFont() const {
    QFont f = font();
    f.setUnderline(hovered_);
    return f;
}

QRect WrappedLink::textRect() const {
    return QFontMetrics(drawingFont()).boundingRect(rect(), kFlags, text());
}

QSize WrappedLink::sizeHint() const {
    // The text is measured wrapped within a width of 60 pixels with the plain font, so hovering
    // does not change the hint.
    return QFontMetrics(font()).boundingRect(QRect(0, 0, 60, 1000), kFlags, text()).size();
}

void WrappedLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(drawingFont());
    painter.setPen(currentColor());
    painter.drawText(rect(), kFlags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = textRect().adjusted(-1, 0, 1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

bool WrappedLink::hitButton(const QPoint& pos) const {
    // Clicks on the blank part of the widget, outside the wrapped text, do not press the button.
    return textRect().contains(pos);
}

void WrappedLink::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void WrappedLink::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace halvane
