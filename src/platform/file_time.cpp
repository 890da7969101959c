/*
 * Converts calendar times to and from counts of 100-ns ticks since 1601-01-01. Both directions
 * pass through days since 1970 from the civil-calendar helpers, shifted by the days from 1601 to
 * 1970, then through milliseconds. The helpers do no checking of their own, so
 * fileTimeFromSystemTime validates every field before calling them.
 */
#include "platform/file_time.h"

namespace halvane::platform {

namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
constexpr std::int64_t kDaysFrom1601To1970 = 134'774;

// Days since 1970-01-01 of a date, and back (H. Hinnant's civil calendar algorithms).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // January and February count as the end of the year before, so the leap day is the last day of
    // the shifted year and the month offset needs no leap test.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

CivilDate civilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400;
    return {month <= 2 ? year + 1 : year, month, day};
}

bool leapYear(unsigned year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Month must be 1 to 12, or days[] is read out of range.
unsigned daysInMonth(unsigned year, unsigned month) {
    static const unsigned days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

}  // namespace

std::optional<std::int64_t> fileTimeFromSystemTime(const SystemTime& time) {
    // The month is tested before daysInMonth runs, since || stops at the first true test. The year
    // cap keeps the largest result, late 30827, just inside std::int64_t.
    if (time.year < 1601 || time.year > 30827 || time.month < 1 || time.month > 12 ||
        time.day < 1 || time.day > daysInMonth(time.year, time.month) || time.hour > 23 ||
        time.minute > 59 || time.second > 59 || time.milliseconds > 999) {
        return std::nullopt;
    }
    // For 1970-01-01 this gives 0 + 134774 days, which is 11644473600000 ms or 116444736000000000
    // ticks.
    const std::int64_t days = daysFromCivil(time.year, time.month, time.day) + kDaysFrom1601To1970;
    const std::int64_t milliseconds =
        days * kMillisecondsPerDay +
        ((time.hour * 60 + time.minute) * 60 + time.second) * std::int64_t{1000} +
        time.milliseconds;
    return milliseconds * kTicksPerMillisecond;
}

SystemTime systemTimeFromFileTime(std::int64_t fileTime) {
    // Dividing first drops the sub-millisecond ticks, so the time is rounded toward zero.
    const std::int64_t milliseconds = fileTime > 0 ? fileTime / kTicksPerMillisecond : 0;
    const std::int64_t days = milliseconds / kMillisecondsPerDay;
    std::int64_t rest = milliseconds % kMillisecondsPerDay;
    const CivilDate date = civilFromDays(days - kDaysFrom1601To1970);
    SystemTime time;
    time.year = static_cast<std::uint16_t>(date.year);
    time.month = static_cast<std::uint16_t>(date.month);
    time.day = static_cast<std::uint16_t>(date.day);
    // Day 0 gives 1, which puts Sunday at 0. For 1970-01-01 the days are 134774, and 134775 % 7 =
    // 4, a Thursday.
    time.dayOfWeek = static_cast<std::uint16_t>((days + 1) % 7);  // 1601-01-01 was a Monday
    time.milliseconds = static_cast<std::uint16_t>(rest % 1000);
    rest /= 1000;
    time.second = static_cast<std::uint16_t>(rest % 60);
    rest /= 60;
    time.minute = static_cast<std::uint16_t>(rest % 60);
    time.hour = static_cast<std::uint16_t>(rest / 60);
    return time;
}

}  // namespace halvane::platform
