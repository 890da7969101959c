/*
 * Builds an icon-only tool button exactly the size of its icon, with one text serving as tooltip
 * and accessible name.
 */
#include "widgets/picture_button.h"

namespace halvane {

PictureButton::PictureButton(const QIcon& icon, QSize size, const QString& accessibleName,
                             QWidget* parent)
    : QToolButton(parent) {
    setIcon(icon);
    setIconSize(size);
    setFixedSize(size);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(accessibleName);
    setAccessibleName(accessibleName);
    // Border and padding are dropped, except a dotted highlight border under keyboard focus.
    setStyleSheet(
        QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"
                       "QToolButton:focus { border: 1px dotted palette(highlight); }"));
}

}  // namespace halvane
