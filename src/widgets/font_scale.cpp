#include "widgets/font_scale.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace halvane {

namespace {

constexpr double kReferencePoints = 9.0;
constexpr double kReferencePixels = 12.0;

// The dots per inch Qt turns a font's points into pixels with.
double fontDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

// Where a child of a window fitted to the font stands at the reference face.
constexpr const char* kReferenceGeometry = "halvaneReferenceGeometry";
constexpr const char* kReferenceIconSize = "halvaneReferenceIconSize";
constexpr const char* kMayClip = "halvaneMayClip";

// The width a control needs to show its text whole; 0 for one without a text of one line.
int textWidth(const QWidget& widget) {
    if (mayClip(widget)) {
        return 0;
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
    }
    if (const auto* push = qobject_cast<const QPushButton*>(&widget)) {
        // The text, its icon and the frame around them, not the style's least width for a button.
        if (push->text().isEmpty()) {
            return 0;
        }
        const QStyle* style = push->style();
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return push->fontMetrics().horizontalAdvance(push->text()) + icon +
               2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    }
    return 0;
}

double pixelsOf(const QFont& font) {
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return font.pointSizeF() * fontDpi() / 72.0;
}

}  // namespace

double fontScale(const QFont& font) {
    return std::max(1.0, pixelsOf(font) / kReferencePixels);
}

int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

QRect scaled(const QRect& rect, double scale) {
    return QRect(scaled(rect.x(), scale), scaled(rect.y(), scale), scaled(rect.width(), scale),
                 scaled(rect.height(), scale));
}

QSize scaled(const QSize& size, double scale) {
    return QSize(scaled(size.width(), scale), scaled(size.height(), scale));
}

QFont scaledFont(const QFont& base, double referencePoints) {
    QFont font = base;
    const double growth = base.pixelSize() > 0 ? base.pixelSize() / kReferencePixels
                                               : base.pointSizeF() / kReferencePoints;
    font.setPointSizeF(referencePoints * std::max(1.0, growth));
    return font;
}

void letClip(QWidget& widget) {
    widget.setProperty(kMayClip, true);
}

bool mayClip(const QWidget& widget) {
    return widget.property(kMayClip).toBool();
}

void fitToFont(QWidget& window, QSize referenceSize, double referencePoints) {
    const QFont application = QApplication::font();
    QFont font = window.font();
    font.setPointSizeF(scaledFont(application, referencePoints).pointSizeF());
    window.setFont(font);
    const double scale = fontScale(application);
    const QRect inside(QPoint(0, 0), scaled(referenceSize, scale));
    QSize size = inside.size();
    // Parents before their children: a child's room is known when its own children are placed.
    const QList<QWidget*> descendants = window.findChildren<QWidget*>();
    for (QWidget* child : descendants) {
        if (child->isWindow()) {
            continue;
        }
        QVariant reference = child->property(kReferenceGeometry);
        if (!reference.isValid()) {
            reference = child->geometry();
            child->setProperty(kReferenceGeometry, reference);
            if (auto* button = qobject_cast<QAbstractButton*>(child)) {
                child->setProperty(kReferenceIconSize, button->iconSize());
            }
        }
        QRect place = scaled(reference.toRect(), scale);
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            button->setIconSize(scaled(child->property(kReferenceIconSize).toSize(), scale));
        }
        place.setWidth(std::max(place.width(), textWidth(*child)));
        if (child->minimumSize() == child->maximumSize()) {
            child->setFixedSize(place.size());  // fixed in size: fixed at the new one
        }
        child->setGeometry(place);
        // What stood inside the window at the reference stays inside it.
        if (child->parentWidget() == &window && inside.intersects(place) &&
            place.right() >= size.width()) {
            size.setWidth(place.right() + 1 + scaled(2, scale));
        }
    }
    window.setFixedSize(size);
}

}  // namespace halvane
