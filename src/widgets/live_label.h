#pragma once

#include <QFrame>
#include <QStringList>

#include "widgets/line_glyphs.h"

namespace halvane {

// A one-line label whose text changes every second (a clock, a time left, a load, the seconds
// before an action): on screen and on the accessibility bus what a plain-text QLabel is, but a
// new text costs only its own repaint. QLabel, given a new text, asks the layout around it to
// run again (its size hint may have changed) and repaints its frame; its paint lays the text out
// as a paragraph. This one keeps its size hint when it is sized for a set of texts, draws its
// line of text at its place, and repaints only the characters that changed: "12:04:59" after
// "12:04:58" repaints the last digit, "in 28 seconds" after "in 29 seconds" the two digits
// (when the text does not move). Several texts set in one pass of the event loop (an eraser,
// then the time) repaint what differs between the one on screen and the last one.
//
// Its text is plain, on one line: no rich text, no line breaks, no mnemonic.
class LiveLabel : public QFrame {
    Q_OBJECT
  public:
    explicit LiveLabel(const QString& text = {}, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void clear() { setText({}); }

    // Left and vertically centred unless set otherwise, as a QLabel.
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);

    // The texts it is sized for: its size hint is that of the widest, whatever it shows. Without
    // them it is sized for the text it shows, and a new text asks for a new layout, as a QLabel
    // does.
    void setSizingTexts(const QStringList& texts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The part of the label a change from `before` to `after` repaints.
    QRect changedArea(const QString& before, const QString& after) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // What QLabel's size hint is for a line of plain text in this frame and font.
    QSize sizeFor(const QString& text) const;
    // The horizontal alignment on screen.
    Qt::Alignment side() const;
    // Where the text starts on the line, for a text `width` wide.
    qreal textLeft(const QRect& area, qreal width) const;
    // Marks what changed since the text last shown for repainting.
    void markChanged();

    // What the label's font measures, kept while the font stays.
    struct FontSizes {
        QFont font;
        bool known = false;
        int xWidth = 0;  // an 'x'
        qreal ascent = 0;
        qreal descent = 0;
        qreal reach = 0;  // how far ink may reach beyond a glyph's place
    };
    const FontSizes& sizes() const;
    // The rectangle the text is aligned in: inside the frame, with the indent a framed label
    // takes (half an 'x').
    QRect textArea() const;

    QString text_;
    QString shown_;  // the text the last repaint was asked for
    bool markPending_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    QStringList sizingTexts_;
    mutable LineGlyphs glyphs_;  // the glyphs of Latin texts, without shaping them each time
    mutable FontSizes sizes_;
};

}  // namespace halvane
