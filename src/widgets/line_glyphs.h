#pragma once

#include <memory>
#include <optional>

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QString>

class QPaintDevice;

namespace halvane {

// The glyphs of a line of Latin text in one font, put together from what shaping taught about
// its characters and their pairs, so that a text that changes every second is not shaped again
// every second (shaping a sentence of forty characters costs more than drawing it). A character
// brings its glyph and advance, a pair the kerning between them; a text with a pair not seen
// yet is shaped once and teaches all of its pairs. The digits and the signs around them (a
// clock, a percentage, a count of seconds) are taught when the font is set. Whatever this cannot
// put together exactly as shaping the whole text would (a character outside the Latin scripts,
// a mark, a ligature, a character the font lacks, underlined or spaced-out text), it declines,
// and the caller shapes the text as usual.
//
// What is learnt is shared by every label of the same font on the same kind of screen.
class LineGlyphs {
  public:
    // The font, and the device it is drawn on (for its resolution).
    void setFont(const QFont& font, QPaintDevice* device);

    struct Line {
        QGlyphRun run;  // positions from the origin on the baseline
        qreal width = 0;
    };
    // The glyphs of `text`, or nothing when the text must be shaped as a whole.
    std::optional<Line> line(const QString& text);

    struct Table;  // what is known of one font

  private:
    QFont font_;
    QPaintDevice* device_ = nullptr;
    std::shared_ptr<Table> table_;
    QString lastText_;  // the text of lastLine_
    std::optional<Line> lastLine_;
};

}  // namespace halvane
