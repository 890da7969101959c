#include "widgets/cached_group_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace halvane {

CachedGroupBox::CachedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

bool CachedGroupBox::drawnFor(const QStyleOptionGroupBox& option, qreal ratio) const {
    return !picture_.isNull() && picture_.devicePixelRatio() == ratio &&
           option.rect == drawn_.rect && option.state == drawn_.state &&
           option.subControls == drawn_.subControls &&
           option.activeSubControls == drawn_.activeSubControls && option.text == drawn_.text &&
           option.textAlignment == drawn_.textAlignment && option.features == drawn_.features &&
           option.lineWidth == drawn_.lineWidth && option.direction == drawn_.direction &&
           option.palette.cacheKey() == drawnPalette_ &&
           option.palette.currentColorGroup() == drawn_.palette.currentColorGroup() &&
           font() == drawnFont_ && style() == drawnStyle_;
}

void CachedGroupBox::paintEvent(QPaintEvent* event) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const qreal ratio = devicePixelRatio();
    if (!drawnFor(option, ratio)) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter onPicture(&picture_);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &onPicture, this);
        drawn_ = option;
        drawnPalette_ = option.palette.cacheKey();
        drawnFont_ = font();
        drawnStyle_ = style();
    }
    // A plain copy of the parts to repaint, one rectangle at a time: clipped to a rectangle, the
    // raster engine copies the picture as it is. Clipped to a region of several rectangles (the
    // box beside its children) it would fill the copy span by span, and hands a tall one to its
    // thread pool.
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(QPointF(part.topLeft()), picture_,
                           QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
}

}  // namespace halvane
