#pragma once

#include <QString>

namespace halvane {

// "hh:mm:ss" with at least two digits each and unbounded hours: 3725 -> "01:02:05",
// 450000 -> "125:00:00". A negative count (a trigger that is already due) reads "00:00:00".
QString formatTimeLeft(int seconds);

}  // namespace halvane
