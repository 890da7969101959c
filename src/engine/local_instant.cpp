#include "engine/local_instant.h"

#include <algorithm>
#include <array>

#include <QDateTime>

namespace halvane {

std::optional<qint64> localInstantMs(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    // The local reading taken as if it were UTC; the true moment lies one of the zone's offsets
    // away. The offsets in force around that day are all the candidates: a change of rules
    // falls between two of these probes.
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 kHourMs = 3600LL * 1000;
    const std::array<qint64, 5> probes = {asUtc - 48 * kHourMs, asUtc - 12 * kHourMs, asUtc,
                                          asUtc + 12 * kHourMs, asUtc + 48 * kHourMs};
    std::optional<qint64> first;
    for (const qint64 probe : probes) {
        const int offset = QDateTime::fromMSecsSinceEpoch(probe, Qt::LocalTime).offsetFromUtc();
        const qint64 candidate = asUtc - static_cast<qint64>(offset) * 1000;
        const QDateTime back = QDateTime::fromMSecsSinceEpoch(candidate, Qt::LocalTime);
        if (back.date() == date && back.time() == time) {
            first = first ? std::min(*first, candidate) : candidate;
        }
    }
    return first;
}

}  // namespace halvane
