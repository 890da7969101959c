/*
 * Checks the functions that turn times and dates into text for the user, using one fixed moment,
 * 23:40:05 on 2026-12-13. For each locale it compares the chosen format strings and the written
 * texts, then reads the texts back through those formats. The functions take no locale argument,
 * so each case sets one with ScopedLocale and the expectations follow it. A second test covers
 * shownMoment, which adds the date only when the moment falls on a day other than now.
 */
#include <gtest/gtest.h>

#include "support/scoped_locale.h"
#include "widgets/shown_time.h"

namespace halvane {
namespace {

using testing::ScopedLocale;

// The narrow and the plain no-break space some locales put before "PM" read as a space here.
QString spaced(QString text) {
    // Both replacements run on the copy, so expected texts can hold a plain space wherever a
    // locale wrote either character.
    return text.replace(QChar(0x202F), QLatin1Char(' ')).replace(QChar(0xA0), QLatin1Char(' '));
}

TEST(ShownTime, EachLocaleWritesMomentsInItsOwnForms) {
    struct Case {
        const char* locale;
        const char* time;         // 23:40:05
        const char* withSeconds;  // 23:40:05
        const char* date;         // 2026-12-13
        const char* timeFormat;   // of the time picker
    };
    const Case cases[] = {
        {"C", "23:40:05", "23:40:05", "13 Dec 2026", "HH:mm:ss"},
        {"en_US", "11:40 PM", "11:40:05 PM", "12/13/2026", "h:mm:ss AP"},
        {"de_DE", "23:40", "23:40:05", "13.12.2026", "HH:mm:ss"},
        {"en_GB", "23:40", "23:40:05", "13/12/2026", "HH:mm:ss"},
        {"ja_JP", "23:40", "23時40分05秒", "2026/12/13", "H時mm分ss秒"},
        // The zone goes with what stood around it.
        {"fa_IR", nullptr, nullptr, nullptr, "H:mm:ss"},
        {"zh_CN", "23:40", "23:40:05", "2026/12/13", "HH:mm:ss"},
    };
    const QTime time(23, 40, 5);
    const QDate date(2026, 12, 13);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        const ScopedLocale scoped(locale);
        EXPECT_EQ(spaced(shownTimeWithSecondsFormat()), QString::fromUtf8(c.timeFormat));
        EXPECT_EQ(longTimeFormat(locale), shownTimeWithSecondsFormat(locale));
        // Rejects a date format whose year has only two digits: yy may appear only as part of
        // yyyy.
        EXPECT_FALSE(shownDateFormat().contains(QLatin1String("yy")) &&
                     !shownDateFormat().contains(QLatin1String("yyyy")))
            << shownDateFormat().toStdString();
        if (c.time == nullptr) {
            continue;  // digits of its own: the format alone is checked
        }
        EXPECT_EQ(spaced(shownTime(time)), QString::fromUtf8(c.time));
        EXPECT_EQ(spaced(shownTimeWithSeconds(time)), QString::fromUtf8(c.withSeconds));
        EXPECT_EQ(shownDate(date), QString::fromUtf8(c.date));
        // What a picker shows in these formats reads back as the same moment.
        EXPECT_EQ(locale.toTime(shownTimeWithSeconds(time), shownTimeWithSecondsFormat()), time);
        EXPECT_EQ(locale.toDate(shownDate(date), shownDateFormat()), date);
    }
}

// Now is 22:00 on 13 Dec 2026. A moment on that date shows as a time only, even one earlier that
// day. Any other date, before or after, is prefixed in the locale's short form. Seconds are
// dropped, so 06:30:59 shows as 06:30.
TEST(ShownTime, AMomentOfAnotherDayNamesItsDate) {
    const ScopedLocale scoped(QLocale(QStringLiteral("de_DE")));
    const QDateTime now(QDate(2026, 12, 13), QTime(22, 0));
    const std::pair<QDateTime, const char*> cases[] = {
        {QDateTime(QDate(2026, 12, 13), QTime(23, 40)), "23:40"},
        {QDateTime(QDate(2026, 12, 13), QTime(0, 5)), "00:05"},  // earlier the same day
        {QDateTime(QDate(2026, 12, 14), QTime(0, 5)), "14.12.2026 00:05"},
        {QDateTime(QDate(2027, 1, 2), QTime(6, 30, 59)), "02.01.2027 06:30"},
        {QDateTime(QDate(2026, 12, 12), QTime(23, 59)), "12.12.2026 23:59"},
    };
    for (const auto& [moment, text] : cases) {
        EXPECT_EQ(shownMoment(moment, now), QString::fromLatin1(text)) << text;
    }
    // A second ScopedLocale inside the first switches to en_US for the last check, giving the
    // American date and a 12-hour time.
    const ScopedLocale american(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(spaced(shownMoment(QDateTime(QDate(2026, 12, 14), QTime(23, 40)), now)),
              QStringLiteral("12/14/2026 11:40 PM"));
}

}  // namespace
}  // namespace halvane
