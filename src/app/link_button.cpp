/*
 * A flat push button drawn as a link. Enter, move and leave events set the hovered flag, and
 * applyLook rewrites the style sheet's color and underline from that flag and the style. Header
 * buttons also get a bold, smaller font.
 */
#include "app/link_button.h"

#include <QEnterEvent>

namespace halvane {

LinkButton::LinkButton(const QString& caption, Style style, QWidget* parent)
    : QPushButton(caption, parent), style_(style) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    if (style == Style::Header) {
        // Only weight and size are set: the face follows the window. The size keeps the longest
        // header clear of the section's arrow.
        QFont bold;
        bold.setBold(true);
        bold.setPointSize(8);
        setFont(bold);
    }
    applyLook();
}

QColor LinkButton::plainColor() {
    return QColor(0, 107, 215);
}
QColor LinkButton::hoverColor() {
    return QColor(98, 176, 255);
}

void LinkButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    applyLook();
    QPushButton::enterEvent(event);
}

// Mouse tracking delivers moves with no button pressed, so a move while not marked hovered also
// switches to the hover look.
void LinkButton::mouseMoveEvent(QMouseEvent* event) {
    if (!hovered_) {
        hovered_ = true;
        applyLook();
    }
    QPushButton::mouseMoveEvent(event);
}

void LinkButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    applyLook();
    QPushButton::leaveEvent(event);
}

void LinkButton::applyLook() {
    const QColor color = hovered_ ? hoverColor() : plainColor();
    // Only the Link style underlines on hover; Header changes only its color.
    const bool underline = hovered_ && style_ == Style::Link;
    setStyleSheet(
        QStringLiteral("QPushButton { color: %1; text-decoration: %2; border: none; "
                       "text-align: left; padding: 1px 2px; background: transparent; }")
            .arg(color.name(), underline ? QStringLiteral("underline") : QStringLiteral("none")));
}

}  // namespace halvane
