#include "widgets/shown_time.h"

#include <QCoreApplication>

namespace halvane {

namespace {

// Calls `visit(c, quoted)` for each character of a date or time format, telling whether it
// stands inside quotes (literal text).
template <typename Visit>
void walkFormat(const QString& format, Visit visit) {
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            visit(c, true);
            continue;
        }
        visit(c, quoted);
    }
}

}  // namespace

QString longTimeFormat(const QLocale& locale) {
    QString result;
    walkFormat(locale.timeFormat(QLocale::LongFormat), [&result](QChar c, bool quoted) {
        if (quoted || c != QLatin1Char('t')) {
            result += c;
        }
    });
    // What stood around the zone goes with it: "H:mm:ss (t)" becomes "H:mm:ss".
    result.remove(QStringLiteral("()"));
    return result.simplified();
}

QString shownDateFormat(const QLocale& locale) {
    // A year of two digits would leave the century to a guess: the picker shows all four.
    QString result;
    int years = 0;
    const auto flushYears = [&result, &years] {
        result += QString(years == 2 ? 4 : years, QLatin1Char('y'));
        years = 0;
    };
    walkFormat(locale.dateFormat(QLocale::ShortFormat), [&](QChar c, bool quoted) {
        if (!quoted && c == QLatin1Char('y')) {
            ++years;
            return;
        }
        flushYears();
        result += c;
    });
    flushYears();
    return result;
}

QString shownTimeWithSecondsFormat(const QLocale& locale) {
    return longTimeFormat(locale);
}

QString shownTime(QTime time) {
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString shownTimeWithSeconds(QTime time) {
    const QLocale locale;
    return locale.toString(time, longTimeFormat(locale));
}

QString shownDate(QDate date) {
    const QLocale locale;
    return locale.toString(date, shownDateFormat(locale));
}

QString shownMoment(const QDateTime& moment, const QDateTime& now) {
    const QDateTime local = moment.toLocalTime();
    const QString time = shownTime(local.time());
    if (local.date() == now.toLocalTime().date()) {
        return time;
    }
    return QCoreApplication::translate("Moments", "%1 %2",
                                       "a moment not today: its date (%1), then its time (%2)")
        .arg(shownDate(local.date()), time);
}

}  // namespace halvane
