/*
 * Splits a second count into hours, minutes and seconds and pads each to two digits, with hours
 * going past 99 unchanged.
 */
#include "schedulers/time_left_text.h"

namespace halvane {

QString formatTimeLeft(int seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    const int hours = seconds / 3600;
    const int minutes = (seconds % 3600) / 60;
    const int secs = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(secs, 2, 10, QLatin1Char('0'));
}

}  // namespace halvane
