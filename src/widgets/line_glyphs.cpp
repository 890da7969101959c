#include "widgets/line_glyphs.h"

#include <QFontDatabase>
#include <QPaintDevice>
#include <QTextLayout>

namespace halvane {

namespace {

// Characters of the Latin scripts and their signs: laid out one after another, without joining
// or reordering.
bool isLatin(QChar c) {
    const char16_t code = c.unicode();
    return code >= 0x20 && code < 0x250 && !(code >= 0x7f && code < 0xa0) && !c.isMark();
}

quint32 pairKey(QChar first, QChar second) {
    return (quint32(first.unicode()) << 16) | second.unicode();
}

// Every pair of digits, and each digit beside the signs that go with numbers: what clocks,
// loads and counts of seconds are made of.
QString numberPairs() {
    QString text;
    for (char a = '0'; a <= '9'; ++a) {
        for (char b = '0'; b <= '9'; ++b) {
            text += QLatin1Char(a);
            text += QLatin1Char(b);
        }
    }
    for (char d = '0'; d <= '9'; ++d) {
        for (const char* sign : {":", " ", ".", "%", "/", ","}) {
            text += QLatin1Char(d) + QLatin1String(sign);
        }
        text += QLatin1Char(d);
    }
    return text;
}

}  // namespace

struct LineGlyphs::Table {
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
        bool usable = false;
    };

    QFont font;  // resolved for the screen's resolution
    QRawFont rawFont;
    bool usable = false;
    QHash<char16_t, Glyph> glyphs;
    QHash<quint32, qreal> pairs;  // the advance of the first when the second follows it

    const Glyph& glyph(QChar c) {
        auto found = glyphs.find(c.unicode());
        if (found != glyphs.end()) {
            return *found;
        }
        Glyph made;
        const QList<quint32> indexes = rawFont.glyphIndexesForString(QString(c));
        if (isLatin(c) && indexes.size() == 1 && indexes.front() != 0) {
            const QList<QPointF> advances = rawFont.advancesForGlyphIndexes(indexes);
            made = {indexes.front(), advances.value(0).x(), !advances.isEmpty()};
        }
        return *glyphs.insert(c.unicode(), made);
    }

    // Shapes `text` as QPainter would and keeps the advance of each pair in it, when the glyphs
    // are the characters' own glyphs one for one in this font.
    void learn(const QString& text) {
        for (QChar c : text) {
            if (!glyph(c).usable) {
                return;
            }
        }
        if (text.isEmpty()) {
            return;
        }
        // A character after the text, so that a space at its end is kept as the end of a line
        // would not keep it.
        QTextLayout layout(text + text.front(), font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(1.0e6);
        layout.endLayout();
        QList<quint32> indexes;
        QList<QPointF> positions;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.rawFont() != rawFont) {
                return;  // a fallback font
            }
            indexes << run.glyphIndexes();
            positions << run.positions();
        }
        if (indexes.size() != text.size() + 1) {
            return;  // characters joined into one glyph, or split into several
        }
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (indexes[i] != glyph(text.at(i)).index) {
                return;  // a glyph chosen for its neighbours
            }
        }
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            pairs.insert(pairKey(text.at(i), text.at(i + 1)),
                         positions[i + 1].x() - positions[i].x());
        }
    }
};

namespace {

std::shared_ptr<LineGlyphs::Table> tableFor(const QFont& font, QPaintDevice* device) {
    // One table per font and screen resolution, while a label uses it.
    static QHash<QString, std::weak_ptr<LineGlyphs::Table>> tables;
    const QString key = QStringLiteral("%1@%2x%3")
                            .arg(font.key())
                            .arg(device->logicalDpiX())
                            .arg(device->logicalDpiY());
    if (std::shared_ptr<LineGlyphs::Table> known = tables.value(key).lock()) {
        return known;
    }
    auto table = std::make_shared<LineGlyphs::Table>();
    table->font = QFont(font, device);
    table->rawFont = QRawFont::fromFont(table->font, QFontDatabase::Latin);
    // Decorations and spacing are drawn by QPainter's own text path.
    table->usable = table->rawFont.isValid() && !font.underline() && !font.overline() &&
                    !font.strikeOut() && font.letterSpacing() == 0 && font.wordSpacing() == 0 &&
                    font.capitalization() == QFont::MixedCase;
    if (table->usable) {
        table->learn(numberPairs());
    }
    tables.insert(key, table);
    return table;
}

}  // namespace

void LineGlyphs::setFont(const QFont& font, QPaintDevice* device) {
    if (table_ && font == font_ && device == device_) {
        return;
    }
    font_ = font;
    device_ = device;
    table_ = tableFor(font, device);
    lastText_.clear();
    lastLine_.reset();
}

std::optional<LineGlyphs::Line> LineGlyphs::line(const QString& text) {
    if (!table_ || !table_->usable) {
        return std::nullopt;
    }
    if (text == lastText_ && !lastText_.isNull()) {
        return lastLine_;
    }
    std::optional<Line> made;
    for (int attempt = 0; attempt < 2 && !made; ++attempt) {
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(text.size());
        positions.reserve(text.size());
        qreal x = 0;
        bool complete = true;
        for (qsizetype i = 0; complete && i < text.size(); ++i) {
            const Table::Glyph& g = table_->glyph(text.at(i));
            indexes << g.index;
            positions << QPointF(x, 0);
            if (!g.usable) {
                complete = false;
            } else if (i + 1 < text.size()) {
                const auto pair = table_->pairs.constFind(pairKey(text.at(i), text.at(i + 1)));
                complete = pair != table_->pairs.cend();
                x += complete ? *pair : 0;
            } else {
                x += g.advance;
            }
        }
        if (complete) {
            made = Line{};
            made->run.setRawFont(table_->rawFont);
            made->run.setGlyphIndexes(indexes);
            made->run.setPositions(positions);
            made->width = x;
        } else if (attempt == 0) {
            table_->learn(text);  // a pair not seen yet: this text teaches its pairs
        }
    }
    lastText_ = text;
    lastLine_ = made;
    return made;
}

}  // namespace halvane
