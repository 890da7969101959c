/*
 * Checks LiveLabel against a plain-text QLabel, and LineGlyphs against Qt's own font metrics. Each
 * look (frame, alignment, font) is combined with each sample text. setUp gives either widget the
 * same settings, and shown renders it into an RGB32 image over the palette's window colour, so two
 * pictures can be compared pixel for pixel. The repaint test pastes the area changedArea reports
 * from the new picture onto the old one and requires the result to equal the new picture, so any
 * pixel that changes outside that area fails. Other tests bound how narrow a tick's area is and
 * check the fixed size hint and the accessible name.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "widgets/line_glyphs.h"
#include "widgets/live_label.h"

namespace halvane {
namespace {

// One way a label can be set up; name goes into SCOPED_TRACE so a failure says which look and text
// it came from.
struct Look {
    const char* name;
    bool framed;
    Qt::Alignment alignment;
    QFont font;
};

// Six looks: framed or not, aligned left, centre or right, with the application font, a larger
// bold one, an italic one and a 35-pixel Arial. The fonts derive from QApplication::font() at the
// moment of the call, so each call follows the current application font.
std::vector<Look> looks() {
    QFont bold = QApplication::font();
    // Scaled by point size, so a 9-point default becomes 13.5 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    bold.setBold(true);
    QFont italic = QApplication::font();
    italic.setItalic(true);
    // A pixel size rather than a point size, so the glyph height does not depend on the screen's
    // dots per inch.
    QFont large(QStringLiteral("Arial"));
    large.setPixelSize(35);
    return {
        {"status panel", true, Qt::AlignLeft | Qt::AlignVCenter, QApplication::font()},
        {"caption", false, Qt::AlignLeft | Qt::AlignVCenter, QApplication::font()},
        {"centred sentence", false, Qt::AlignCenter, QApplication::font()},
        {"to the right, framed", true, Qt::AlignRight | Qt::AlignVCenter, bold},
        {"italic", false, Qt::AlignLeft | Qt::AlignVCenter, italic},
        {"large digits", false, Qt::AlignLeft | Qt::AlignTop, large},
    };
}

// Texts chosen for measuring: digits, a percent sign, a long sentence, capital pairs such as AV
// and To that fonts often kern, accented letters, right-to-left Arabic, a combining accent and the
// empty string.
const char* const kTexts[] = {
    "Date",
    "12:34:56",
    "100%",
    "n/a",
    "Action will be executed in 29 seconds",
    "Hibernate in",
    "AV To Wa 11:11",
    "Übergröße",
    "\u0627\u0644\u0633\u0627\u0639\u0629 12",  // Arabic
    "e\u0301t\u00e9",                           // a combining accent
    "",
};

// Shared by QLabel and LiveLabel so both get identical settings; the frame is set only when the
// look asks for one. setFixedSize sets the minimum and the maximum alike, which is why the sizing
// check clears the minimum again before comparing hints.
template <typename Label>
void setUp(Label& label, const Look& look, const QString& text, QSize size) {
    label.setFont(look.font);
    label.setAlignment(look.alignment);
    if (look.framed) {
        label.setFrameShape(QFrame::Panel);
        label.setFrameShadow(QFrame::Sunken);
    }
    label.setText(text);
    label.setFixedSize(size);
}

// What a label shows, drawn over a window's background.
QImage shown(QWidget& label) {
    // RGB32 has no alpha, and the fill supplies the background the label would sit on, so only
    // what the label itself paints can differ between two images.
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(label.palette().color(QPalette::Window));
    // Only DrawChildren, without DrawWindowBackground, so the label's own background is not
    // painted over the fill.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Drawn like a plain-text QLabel, sized like one, for every look and text.
TEST(LiveLabel, LooksAndMeasuresLikeAQLabel) {
    // 6 looks times 11 texts gives 66 cases, each traced by look name and text.
    for (const Look& look : looks()) {
        for (const char* raw : kTexts) {
            const QString text = QString::fromUtf8(raw);
            SCOPED_TRACE(std::string(look.name) + ": " + raw);
            QLabel reference;
            // Plain text, so the reference never takes a sample as markup.
            reference.setTextFormat(Qt::PlainText);
            setUp(reference, look, text, QSize(420, 60));
            LiveLabel live;
            setUp(live, look, text, QSize(420, 60));
            // Pixel-exact equality of the two pictures.
            EXPECT_EQ(shown(live), shown(reference));

            // The hints are compared with the fixed minimum from setUp cleared on both widgets.
            reference.setMinimumSize(0, 0);
            live.setMinimumSize(0, 0);
            EXPECT_EQ(live.sizeHint(), reference.sizeHint());
        }
    }
}

// setSizingTexts fixes the hint to the widest given text: the 30-seconds sentence is wider than
// the 1-second one, and a shorter text set later leaves the hint as it was, equal in width to a
// QLabel showing that widest text.
TEST(LiveLabel, KeepsItsSizeHintForItsSizingTexts) {
    LiveLabel label;
    label.setSizingTexts({QStringLiteral("Action will be executed in 30 seconds"),
                          QStringLiteral("Action will be executed in 1 second")});
    const QSize hint = label.sizeHint();
    label.setText(QStringLiteral("Action will be executed in 9 seconds"));
    EXPECT_EQ(label.sizeHint(), hint);
    QLabel widest(QStringLiteral("Action will be executed in 30 seconds"));
    EXPECT_EQ(hint.width(), widest.sizeHint().width());
}

// A new text repaints part of the label: what the screen holds after it (the old picture with
// the changed part painted anew) is what a label showing the new text shows.
TEST(LiveLabel, RepaintsWhatChangedAndNothingStaysBehind) {
    // 14 changes covering one digit changing, several digits rolling over, a text growing or
    // shrinking by a character, a kerned pair changing, a text emptied or filled, and Arabic; with
    // 6 looks that is 84 cases.
    const std::pair<const char*, const char*> changes[] = {
        {"12:04:58", "12:04:59"},
        {"12:59:59", "13:00:00"},
        {"09:05:07", "10:05:07"},
        {"11:11:11", "11:11:17"},
        {"9%", "10%"},
        {"100%", "7%"},
        {"Action will be executed in 29 seconds", "Action will be executed in 28 seconds"},
        {"Action will be executed in 10 seconds", "Action will be executed in 9 seconds"},
        {"Action will be executed in 2 seconds", "Action will be executed in 1 second"},
        {"AVAV", "AVAW"},
        {"Tolle", "Tol"},
        {"00:00:01", ""},
        {"", "00:59:59"},
        {"\u0627\u0644\u0633\u0627\u0639\u0629 12", "\u0627\u0644\u0633\u0627\u0639\u0629 13"},
    };
    for (const Look& look : looks()) {
        for (const auto& [before, after] : changes) {
            SCOPED_TRACE(std::string(look.name) + ": " + before + " -> " + after);
            LiveLabel label;
            setUp(label, look, QString::fromUtf8(before), QSize(420, 60));
            const QImage old = shown(label);
            // Asked while the label still shows the old text, before setText.
            const QRect changed =
                label.changedArea(QString::fromUtf8(before), QString::fromUtf8(after));
            // The area must stay inside the contents rectangle, so a frame is never part of a
            // repaint.
            EXPECT_TRUE(label.contentsRect().contains(changed));
            label.setText(QString::fromUtf8(after));
            const QImage now = shown(label);
            // Simulates a partial repaint: only the changed rectangle of the new picture is copied
            // onto the old one, so any pixel that changed outside it leaves screen different from
            // now.
            QImage screen = old;
            QPainter(&screen).drawImage(changed, now, changed);
            EXPECT_EQ(screen, now);
        }
    }
}

// The seconds of a clock, the digits of a count: a small part of the label, not all of it.
TEST(LiveLabel, ATickRepaintsTheCharactersThatChanged) {
    // The framed, left-aligned status-panel look in a 120 by 20 label.
    const Look look = looks().front();
    LiveLabel clock;
    setUp(clock, look, QStringLiteral("12:04:58"), QSize(120, 20));
    const QRect second = clock.changedArea(QStringLiteral("12:04:58"), QStringLiteral("12:04:59"));
    // From 12:04:58 to 12:04:59 only the last digit differs, so the area must be under a third of
    // the contents width.
    EXPECT_LT(second.width(), clock.contentsRect().width() / 3);

    LiveLabel sentence;
    // The centred look, so the changed digits lie away from both edges.
    setUp(sentence, looks()[2], QStringLiteral("Action will be executed in 29 seconds"),
          QSize(340, 20));
    const QRect digits =
        sentence.changedArea(QStringLiteral("Action will be executed in 29 seconds"),
                             QStringLiteral("Action will be executed in 28 seconds"));
    // Only 29 becoming 28 differs; the area must be under a quarter of the contents width.
    EXPECT_LT(digits.width(), sentence.contentsRect().width() / 4);
}

// The label must report the static-text role, and its accessible name must follow setText with no
// further call.
TEST(LiveLabel, IsALabelOnTheAccessibilityBus) {
    LiveLabel label(QStringLiteral("12:04:58"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("12:04:58"));
    label.setText(QStringLiteral("12:04:59"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("12:04:59"));
}

// Put together from characters and pairs, a line is as wide as shaping makes it; what cannot be
// put together that way is declined.
TEST(LineGlyphs, WidthsOfShapedTextAndWhatItDeclines) {
    // The same 1 by 1 image serves as device for LineGlyphs and for QFontMetricsF, so both measure
    // at one resolution.
    for (const Look& look : looks()) {
        LineGlyphs glyphs;
        QImage device(1, 1, QImage::Format_RGB32);
        glyphs.setFont(look.font, &device);
        for (const char* text : {"12:34:56", "AV To Wa 11:11", "Action will be executed in 9 s",
                                 "Übergröße", " lead and trail "}) {
            SCOPED_TRACE(std::string(look.name) + ": " + text);
            const auto line = glyphs.line(QString::fromUtf8(text));
            ASSERT_TRUE(line.has_value());
            // EXPECT_DOUBLE_EQ allows only a few units in the last place, so the width built from
            // characters and pairs must match Qt's shaped advance almost exactly, leading and
            // trailing spaces included.
            EXPECT_DOUBLE_EQ(
                line->width,
                QFontMetricsF(look.font, &device).horizontalAdvance(QString::fromUtf8(text)));
        }
        // Arabic, a base letter with a combining accent, and Chinese: line must return no value
        // for each, in every look.
        for (const char* text :
             {"\u0627\u0644\u0633\u0627\u0639\u0629", "e\u0301", "\u4e2d\u6587"}) {
            EXPECT_FALSE(glyphs.line(QString::fromUtf8(text)).has_value()) << text;
        }
    }
    // An underlined font is declined as a whole, even for a text of digits and a colon.
    QFont underlined = QApplication::font();
    underlined.setUnderline(true);
    LineGlyphs glyphs;
    QImage device(1, 1, QImage::Format_RGB32);
    glyphs.setFont(underlined, &device);
    EXPECT_FALSE(glyphs.line(QStringLiteral("12:34")).has_value());
}

}  // namespace
}  // namespace halvane
