#pragma once

#include <cstdint>
#include <optional>

#include "platform/performance_data.h"

namespace halvane::platform {

// 100-ns units since 1601-01-01 00:00 of a calendar time, as SystemTimeToFileTime computes them
// (proleptic Gregorian calendar, the day of the week ignored); nothing when a field is out of
// range.
std::optional<std::int64_t> fileTimeFromSystemTime(const SystemTime& time);

// The calendar time of a count of 100-ns units since 1601-01-01, to the millisecond below.
// Negative counts read as 0.
SystemTime systemTimeFromFileTime(std::int64_t fileTime);

}  // namespace halvane::platform
