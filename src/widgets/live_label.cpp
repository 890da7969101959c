#include "widgets/live_label.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

namespace halvane {

namespace {

// On the accessibility bus a label whose name is its text, as a QLabel is.
class LiveLabelAccessible : public QAccessibleWidget {
  public:
    explicit LiveLabelAccessible(LiveLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? static_cast<LiveLabel*>(widget())->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* liveLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(LiveLabel::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new LiveLabelAccessible(static_cast<LiveLabel*>(object));
    }
    return nullptr;
}

}  // namespace

LiveLabel::LiveLabel(const QString& text, QWidget* parent)
    : QFrame(parent), text_(text), shown_(text) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(liveLabelFactory); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void LiveLabel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    if (markPending_) {
        // Marked once the texts of this pass of the event loop are set.
    } else if (text_.isEmpty() && !shown_.isEmpty()) {
        // An eraser, which the next text usually follows in the same pass (the time-left
        // window's blanks, then the time): what changed is found once that text is set.
        markPending_ = true;
        QMetaObject::invokeMethod(this, &LiveLabel::markChanged, Qt::QueuedConnection);
    } else {
        markChanged();
    }
    if (sizingTexts_.isEmpty()) {
        updateGeometry();
    }
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void LiveLabel::markChanged() {
    markPending_ = false;
    if (text_ != shown_) {
        update(changedArea(shown_, text_));
        shown_ = text_;
    }
}

const LiveLabel::FontSizes& LiveLabel::sizes() const {
    if (!sizes_.known || sizes_.font != font()) {
        const QFontMetricsF metrics(font());
        sizes_ = {font(),
                  true,
                  QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')),
                  metrics.ascent(),
                  metrics.descent(),
                  std::max({metrics.averageCharWidth() / 2, -metrics.minLeftBearing(),
                            -metrics.minRightBearing()})};
    }
    return sizes_;
}

QRect LiveLabel::changedArea(const QString& before, const QString& after) const {
    const QRect inside = contentsRect();
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;  // characters the same from the start
    while (head < shorter && before.at(head) == after.at(head)) {
        ++head;
    }
    qsizetype tail = 0;  // and from the end, after those
    while (tail < shorter - head &&
           before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) {
        ++tail;
    }
    glyphs_.setFont(font(), const_cast<LiveLabel*>(this));
    const std::optional<LineGlyphs::Line> old = glyphs_.line(before);
    const std::optional<LineGlyphs::Line> now = glyphs_.line(after);
    if (head == 0 || !old || !now) {
        return inside;  // nothing kept its place, or the places are not known without shaping
    }
    const QRect area = textArea();
    const qreal left = textLeft(area, now->width);
    if (left != textLeft(area, old->width)) {
        return inside;  // centred or to the right, and the width changed: everything moved
    }
    // The places of the glyphs on either side of the change, in both texts.
    const auto at = [](const LineGlyphs::Line& line, qsizetype index) {
        const QList<QPointF> places = line.run.positions();
        return index < places.size() ? places[index].x() : line.width;
    };
    // Ink may reach beyond a glyph's place (an italic's overhang, a wide glyph's bearing).
    const qreal reach = sizes().reach;
    QRect changed = inside;
    changed.setLeft(
        std::max(inside.left(), static_cast<int>(std::floor(left + at(*now, head) - reach))));
    qreal end = std::max(now->width, old->width);  // after the longer text, nothing changes
    if (tail > 0 && at(*now, after.size() - tail) == at(*old, before.size() - tail)) {
        end = at(*now, after.size() - tail);  // the end kept its place too
    }
    changed.setRight(std::min(inside.right(), static_cast<int>(std::ceil(left + end + reach))));
    return changed;
}

void LiveLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void LiveLabel::setSizingTexts(const QStringList& texts) {
    sizingTexts_ = texts;
    updateGeometry();
}

QSize LiveLabel::sizeFor(const QString& text) const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (text.isEmpty()) {  // as QLabel has it: an average character on a line
        return QSize(metrics.averageCharWidth(), metrics.lineSpacing()) + around;
    }
    // The text's bounding box, and a framed label with no indent set keeps the width of an 'x'
    // beside its text.
    const QRect box = metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text);
    const int indent = frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) : 0;
    return QSize(box.width() + indent, box.height()) + around;
}

QSize LiveLabel::sizeHint() const {
    // Asked by layouts only when the label asked for a new layout, so computed when asked.
    QSize hint = minimumSize();
    for (const QString& text : sizingTexts_.isEmpty() ? QStringList{text_} : sizingTexts_) {
        hint = hint.expandedTo(sizeFor(text));
    }
    return hint;
}

QSize LiveLabel::minimumSizeHint() const {
    return sizeHint();
}

Qt::Alignment LiveLabel::side() const {
    // As a plain-text QLabel: left and right as the text reads, whatever the layout's direction.
    return QStyle::visualAlignment(text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                   alignment_ & Qt::AlignHorizontal_Mask);
}

QRect LiveLabel::textArea() const {
    QRect area = contentsRect();
    if (frameWidth() > 0) {
        const int indent = sizes().xWidth / 2;
        const Qt::Alignment side = this->side();
        if (side & Qt::AlignLeft) {
            area.setLeft(area.left() + indent);
        } else if (side & Qt::AlignRight) {
            area.setRight(area.right() - indent);
        }
    }
    return area;
}

void LiveLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!contentsRect().contains(event->rect())) {
        drawFrame(&painter);  // a new text repaints the inside only
    }
    if (text_.isEmpty()) {
        return;
    }
    const QRect area = textArea();
    painter.setPen(palette().color(foregroundRole()));  // the window's state picks the group
    glyphs_.setFont(font(), this);
    const std::optional<LineGlyphs::Line> line = glyphs_.line(text_);
    if (!line) {
        // Text that must be shaped as a whole (other scripts, marks, fallback fonts): laid out
        // in the box as QLabel lays it out.
        painter.drawText(area, static_cast<int>(side() | (alignment_ & Qt::AlignVertical_Mask)),
                         text_);
        return;
    }
    // One line of the label's own font: its place follows from that font's ascent and descent.
    const FontSizes& metrics = sizes();
    const qreal lineHeight = metrics.ascent + metrics.descent;
    qreal top = area.top();
    if (alignment_ & Qt::AlignBottom) {
        top += area.height() - lineHeight;
    } else if (!(alignment_ & Qt::AlignTop)) {
        top += (area.height() - lineHeight) / 2;
    }
    painter.setClipRect(area, Qt::IntersectClip);  // the text never runs over the frame
    painter.drawGlyphRun(QPointF(textLeft(area, line->width), top + metrics.ascent), line->run);
}

qreal LiveLabel::textLeft(const QRect& area, qreal width) const {
    const Qt::Alignment side = this->side();
    if (side & Qt::AlignLeft) {
        return area.left();
    }
    return area.left() +
           ((side & Qt::AlignRight) ? area.width() - width : (area.width() - width) / 2);
}

void LiveLabel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
    }
}

}  // namespace halvane
