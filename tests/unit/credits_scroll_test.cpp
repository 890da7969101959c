// The About window's credits: rows, pitch, eraser and the wrap of the position.
#include "dialogs/credits_scroll.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

// Each of the 20 rows has text and is padded with spaces to its listed length; the fixed rows are
// checked by 1-based position.
TEST(CreditsScroll, RowsFilledOutToTheirLengths) {
    const auto& rows = CreditsScroll::rows();
    const int lengths[20] = {23, 22, 22, 22, 22, 22, 22, 22, 22, 22,
                             22, 22, 23, 22, 23, 23, 23, 23, 23, 23};
    for (int r = 0; r < 20; ++r) {
        const QString& row = rows[static_cast<std::size_t>(r)];
        EXPECT_FALSE(row.trimmed().isEmpty()) << r + 1;
        EXPECT_EQ(row, row.trimmed().leftJustified(lengths[r])) << r + 1;
    }
    const std::pair<int, const char*> fixed[] = {
        {1, "Halvane Zuri"},     {2, "Version " HALVANE_VERSION},
        {5, "Main programmer:"}, {7, "Programmers:"},
        {11, "Main tester:"},    {13, "Testers:"},
        {17, "Special thanks:"},
    };
    for (const auto& [row, text] : fixed) {
        EXPECT_EQ(rows[static_cast<std::size_t>(row - 1)].trimmed(), QString::fromLatin1(text));
    }
}

// Each tick first lowers the position by one, then lays row r at y = position - 260 + 13r, x = 60.
// For example, 379 - 260 = 119. A 21st entry, 26 spaces at x = 50 and y = position, erases.
TEST(CreditsScroll, FirstTickRisesInFromTheBottom) {
    CreditsScroll credits;
    EXPECT_EQ(credits.creditsPosition(), 380);
    const std::vector<CreditsRow> frame = credits.tick();
    EXPECT_EQ(credits.creditsPosition(), 379);
    ASSERT_EQ(frame.size(), 21u);
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(frame[static_cast<std::size_t>(r)].x, 60);
        EXPECT_EQ(frame[static_cast<std::size_t>(r)].y, 379 - 260 + 13 * r) << r + 1;
    }
    EXPECT_EQ(frame[0].y, 119);  // row 1 just inside the 124-pixel client area
    EXPECT_EQ(frame[19].y, 366);
    const CreditsRow& eraser = frame[20];
    EXPECT_EQ(eraser.x, 50);
    EXPECT_EQ(eraser.y, 379);
    EXPECT_EQ(eraser.text, QString(26, QLatin1Char(' ')));
}

// The 380th tick draws with position 0, which puts every row at or above -13 and the eraser at 0.
// The position then wraps to 380, so the next tick draws row 1 at 119 again.
TEST(CreditsScroll, WrapsAfter380TicksWithEveryRowAboveTheTop) {
    CreditsScroll credits;
    for (int i = 0; i < 379; ++i) {
        credits.tick();
    }
    EXPECT_EQ(credits.creditsPosition(), 1);
    const std::vector<CreditsRow> wrapTick = credits.tick();
    for (int r = 0; r < 20; ++r) {
        EXPECT_LE(wrapTick[static_cast<std::size_t>(r)].y + 13, 0) << r + 1;
    }
    EXPECT_EQ(wrapTick[20].y, 0);  // the eraser at the top edge
    EXPECT_EQ(credits.creditsPosition(), 380);
    EXPECT_EQ(credits.tick()[0].y, 119);
    EXPECT_EQ(credits.creditsPosition(), 379);
}

// rewind puts the position back to 380 from mid-cycle.
TEST(CreditsScroll, RewindStartsAFreshCycle) {
    CreditsScroll credits;
    for (int i = 0; i < 150; ++i) {
        credits.tick();
    }
    credits.rewind();
    EXPECT_EQ(credits.creditsPosition(), 380);
    EXPECT_EQ(credits.tick()[0].y, 119);
}

}  // namespace
}  // namespace halvane
