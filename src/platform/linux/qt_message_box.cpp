#include "platform/linux/qt_message_box.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSpacerItem>

#include "platform/question_box.h"

namespace halvane::platform {

namespace {

constexpr int kIconSize = 48;

// A red disc with a white cross, or an amber triangle with a dark exclamation mark.
QPixmap drawIcon(MessageKind kind, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    if (kind == MessageKind::Error) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
        p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
    } else {
        QPainterPath triangle;
        triangle.moveTo(s * 0.5, s * 0.06);
        triangle.lineTo(s * 0.96, s * 0.92);
        triangle.lineTo(s * 0.04, s * 0.92);
        triangle.closeSubpath();
        p.setPen(
            QPen(QColor(0xB2, 0x6B, 0x00), s * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xF9, 0xB3, 0x1A));
        p.drawPath(triangle);
        p.setPen(QPen(QColor(0x33, 0x2A, 0x1A), s * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.5, s * 0.36), QPointF(s * 0.5, s * 0.62));
        p.drawPoint(QPointF(s * 0.5, s * 0.78));
    }
    return pixmap;
}

}  // namespace

QIcon QtMessageBox::fallbackIcon(MessageKind kind) {
    QIcon icon;
    for (int size : {16, 24, 32, kIconSize, 64}) {
        icon.addPixmap(drawIcon(kind, size));
    }
    return icon;
}

QIcon QtMessageBox::iconFor(MessageKind kind) {
    const QString name = kind == MessageKind::Error ? QStringLiteral("dialog-error")
                                                    : QStringLiteral("dialog-warning");
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : fallbackIcon(kind);
}

void QtMessageBox::show(const QString& text, const QString& caption, MessageKind kind) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setIconPixmap(iconFor(kind).pixmap(kIconSize, kIconSize));
    // Some desktops put pictures on dialog buttons; where the theme has none for OK, Qt would
    // draw a stand-in of its own that matches nothing else on the desktop.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok);
        ok != nullptr && !QIcon::hasThemeIcon(QStringLiteral("dialog-ok"))) {
        ok->setIcon(QIcon());
    }
    // The caption may name the failed step: keep the box wide enough for its title bar to show
    // it whole (room for the window manager's buttons included).
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + 120;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

bool QtMessageBox::ask(const QString& text, const QString& caption, const QString& accept,
                       const QString& decline) {
    return askInQtBox(text, caption, accept, decline);
}

}  // namespace halvane::platform
