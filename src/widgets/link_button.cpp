/*
 * Makes a flat QPushButton look and act like a side-bar link by rebuilding its style sheet
 * whenever its hover state or colours change. Enter, move and leave events feed setHovered, which
 * tracks whether the pointer lies inside activeRect and swaps the cursor. hitButton uses the same
 * rectangle, so a click on the blank part of a link's row presses nothing. applyLook derives the
 * colour and underline from hovered_ and style_.
 */
#include "widgets/link_button.h"

#include <algorithm>

#include <QEnterEvent>
#include <QMouseEvent>

namespace halvane {

LinkButton::LinkButton(const QString& caption, Style style, QWidget* parent)
    : QPushButton(caption, parent), style_(style) {
    setFlat(true);
    setMouseTracking(true);
    if (style == Style::Header) {
        // Only weight and size are set: the face follows the window. The size keeps the longest
        // header clear of the section's arrow.
        QFont bold;
        bold.setBold(true);
        bold.setPointSize(8);
        setFont(bold);
    }
    // The first style sheet is built from the default colours, before any setColours call.
    applyLook();
}

QColor LinkButton::plainColor() {
    return QColor(0, 107, 215);
}
QColor LinkButton::hoverColor() {
    return QColor(98, 176, 255);
}

void LinkButton::setColours(const QColor& plain, const QColor& hover) {
    // Equal colours return early, so no style sheet is rebuilt.
    if (plain == plain_ && hover == hover_) {
        return;
    }
    plain_ = plain;
    hover_ = hover;
    applyLook();
}

QRect LinkButton::activeRect() const {
    if (style_ == Style::Header) {
        return rect();
    }
    // The style sheet's padding on either side of the text, and a pixel of slack.
    constexpr int kPadding = 2 + 2 + 1;
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // For example, text 60 px wide in a 200 px row gives an active rectangle 65 px wide; min keeps
    // it inside the widget.
    return QRect(0, 0, std::min(width(), textWidth + kPadding), height());
}

bool LinkButton::hitButton(const QPoint& pos) const {
    return activeRect().contains(pos);
}

void LinkButton::enterEvent(QEnterEvent* event) {
    // The pointer may enter over a link row's blank part, so its position is tested rather than
    // assuming hover.
    setHovered(activeRect().contains(event->position().toPoint()));
    QPushButton::enterEvent(event);
}

void LinkButton::mouseMoveEvent(QMouseEvent* event) {
    setHovered(activeRect().contains(event->position().toPoint()));
    QPushButton::mouseMoveEvent(event);
}

void LinkButton::leaveEvent(QEvent* event) {
    setHovered(false);
    QPushButton::leaveEvent(event);
}

void LinkButton::setHovered(bool hovered) {
    // Repeated moves within the same region change nothing.
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    if (hovered) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    applyLook();
}

void LinkButton::applyLook() {
    const QColor color = shownColour();
    const bool underline = hovered_ && style_ == Style::Link;
    // The 2px side padding here is what activeRect's kPadding counts; changing one needs the
    // other.
    setStyleSheet(
        QStringLiteral("QPushButton { color: %1; text-decoration: %2; border: none; "
                       "text-align: left; padding: 1px 2px; background: transparent; }")
            .arg(color.name(), underline ? QStringLiteral("underline") : QStringLiteral("none")));
}

}  // namespace halvane
