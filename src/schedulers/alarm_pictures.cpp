/*
 * Draws the alarm window's pictures with QPainter on transparent, antialiased pixmaps, using the
 * shared palette defined below. Both public functions start from canvas(), which sizes the pixmap
 * in device pixels while the drawing uses fixed logical coordinates. alarmClockPicture builds the
 * clock from legs, two tilted bells, a gradient body, a face, hour marks and hands. In the ringing
 * frame it tilts the clock about its centre and adds sound arcs. turnOffGlyph draws a bell struck
 * through, shifted by one pixel and darkened when pressed.
 */
#include "schedulers/alarm_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace halvane {

namespace {

const QColor kRim(0xB8, 0x1E, 0x1E);
const QColor kRimDark(0x7A, 0x10, 0x10);
const QColor kBell(0xE8, 0xB0, 0x20);
const QColor kBellDark(0x9A, 0x6A, 0x08);
const QColor kFace(0xFF, 0xFD, 0xF4);
const QColor kInk(0x22, 0x22, 0x22);

QPixmap canvas(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawBell(QPainter& p, QPointF centre, qreal radius) {
    QPainterPath dome;
    dome.moveTo(centre.x() - radius, centre.y() + radius * 0.35);
    // Qt angles run counter-clockwise from three o'clock, so a sweep of -180° from 180° passes
    // over the top. arcTo first joins the start point to the arc's left end, and closeSubpath
    // shuts the dome.
    dome.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), 180, -180);
    dome.closeSubpath();
    p.setPen(QPen(kBellDark, 1.0));
    p.setBrush(kBell);
    p.drawPath(dome);
}

// The clock in a 32 x 32 box centred on (16, 17).
void drawClock(QPainter& p) {
    // Legs.
    p.setPen(QPen(kRimDark, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.5, 25.5), QPointF(7, 29.5));
    p.drawLine(QPointF(22.5, 25.5), QPointF(25, 29.5));
    // Bells and the hammer between them.
    p.save();
    // Each bell is drawn at the origin after this translate and rotate. save/restore keep the
    // transform from reaching the rest of the clock.
    p.translate(8.5, 7.5);
    p.rotate(-35);
    drawBell(p, QPointF(0, 0), 4.6);
    p.restore();
    p.save();
    p.translate(23.5, 7.5);
    p.rotate(35);
    drawBell(p, QPointF(0, 0), 4.6);
    p.restore();
    p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 5.5), QPointF(16, 8.5));
    // Body and face.
    QRadialGradient body(QPointF(13, 14), 13);
    body.setColorAt(0, kRim.lighter(130));
    body.setColorAt(1, kRim);
    p.setPen(QPen(kRimDark, 1.0));
    p.setBrush(body);
    p.drawEllipse(QPointF(16, 17), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(kFace);
    p.drawEllipse(QPointF(16, 17), 8.2, 8.2);
    // Hour marks at 12, 3, 6 and 9.
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(16, 17);
        // Each turn of 90° moves the twelve o'clock mark to the next quarter. The mark spans
        // radius 5.8 to 7.2, inside the face's radius of 8.2.
        p.rotate(90.0 * i);
        p.drawLine(QPointF(0, -7.2), QPointF(0, -5.8));
        p.restore();
    }
    // Hands at ten past ten.
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(12.3, 14.6));
    p.setPen(QPen(kInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(21.2, 13.2));
    p.setPen(Qt::NoPen);
    p.setBrush(kRimDark);
    p.drawEllipse(QPointF(16, 17), 1.1, 1.1);
}

// Sound marks: three short arcs on each side.
void drawRinging(QPainter& p) {
    p.setPen(QPen(kBellDark.darker(115), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const qreal r = 3.0 + 2.5 * i;
        // Angles are in sixteenths of a degree. The two radii are 3.0 and 5.5; the left arcs span
        // 100°–170° and the right arcs 10°–80°.
        p.drawArc(QRectF(5 - r, 7 - r, 2 * r, 2 * r), 100 * 16, 70 * 16);
        p.drawArc(QRectF(27 - r, 7 - r, 2 * r, 2 * r), 10 * 16, 70 * 16);
    }
}

}  // namespace

QPixmap alarmClockPicture(bool ringing, qreal devicePixelRatio) {
    QPixmap pixmap = canvas(QSize(32, 32), devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (ringing) {
        p.save();
        // Tilts the clock by -10° about its centre (16, 17). The arcs are drawn after restore, so
        // they stay upright.
        p.translate(16, 17);
        p.rotate(-10);
        p.translate(-16, -17);
        drawClock(p);
        p.restore();
        drawRinging(p);
    } else {
        drawClock(p);
    }
    return pixmap;
}

QPixmap turnOffGlyph(bool pressed, qreal devicePixelRatio) {
    QPixmap pixmap = canvas(QSize(22, 21), devicePixelRatio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (pressed) {
        p.translate(1, 1);  // pushed in
    }
    const QColor bell = pressed ? kBell.darker(125) : kBell;
    const QColor edge = pressed ? kBellDark.darker(120) : kBellDark;
    QPainterPath shape;
    shape.moveTo(4, 15);
    shape.cubicTo(6, 13, 6, 10, 6, 8.5);
    shape.cubicTo(6, 5, 8, 3, 10.5, 3);
    shape.cubicTo(13, 3, 15, 5, 15, 8.5);
    shape.cubicTo(15, 10, 15, 13, 17, 15);
    shape.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(bell);
    p.drawPath(shape);
    p.drawEllipse(QPointF(10.5, 16.8), 1.8, 1.6);
    // Struck through.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 3), QPointF(17.5, 17.5));
    p.setPen(QPen(pressed ? kRimDark : kRim, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 3), QPointF(17.5, 17.5));
    return pixmap;
}

}  // namespace halvane
