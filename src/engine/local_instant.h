#pragma once

#include <optional>

#include <QDate>
#include <QTime>

namespace halvane {

// The moment that a local date and time stand for, by the time-zone rules in force on that
// date, in milliseconds since 1970-01-01 UTC. A time that the clocks skip (the hour lost when
// daylight saving starts) stands for none; a time that they pass twice (the hour repeated when
// it ends) stands for its first occurrence.
std::optional<qint64> localInstantMs(const QDate& date, const QTime& time);

}  // namespace halvane
