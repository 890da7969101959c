#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace halvane {

// Moments as the person reads them, in one form across the windows: the formats of the default
// locale (QLocale(), the system's unless a default was set). Stored forms (the settings file)
// and forms fixed by the program's own conventions (the status bar's "dd.MM.yyyy", a time left
// as "HH:mm:ss") do not come from here.

// The locale's short time: "23:40", "11:40 PM".
QString shownTime(QTime time);
// The locale's long time without its time zone, for where seconds matter: "23:40:05",
// "11:40:05 PM".
QString shownTimeWithSeconds(QTime time);
// The locale's short date, always with the full year: "13.12.2026", "12/13/2026".
QString shownDate(QDate date);
// A moment in a sentence ("A power off is planned for 23:40."): its short time, after its date
// (a space between) when it does not fall on the day of `now`.
QString shownMoment(const QDateTime& moment, const QDateTime& now = QDateTime::currentDateTime());

// The display formats of date and time pickers that show what the functions above write.
QString shownDateFormat(const QLocale& locale = QLocale());
QString shownTimeWithSecondsFormat(const QLocale& locale = QLocale());

// The locale's long time format without the time zone, which no window has room for (and a
// picker could not read back).
QString longTimeFormat(const QLocale& locale);

}  // namespace halvane
