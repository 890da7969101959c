/*
 * Reads the two Windows clocks: system time converted from FILETIME to Unix milliseconds, and the
 * tick count since boot.
 */
#include "platform/windows/win_clocks.h"

#include <windows.h>

namespace halvane::platform {

namespace {
// 100-ns intervals between 1601-01-01 and 1970-01-01.
constexpr qint64 kUnixEpochFileTime = 116444736000000000LL;
}  // namespace

qint64 WinWallClock::nowMs() const {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const qint64 ticks =
        (static_cast<qint64>(now.dwHighDateTime) << 32) | static_cast<qint64>(now.dwLowDateTime);
    // Shifts the epoch, then divides by 10000 because one millisecond is 10000 ticks of 100 ns;
    // for example, 116444736000000000 + 25000 ticks give 2 ms.
    return (ticks - kUnixEpochFileTime) / 10000;
}

qint64 WinBootClock::nowMs() const {
    return static_cast<qint64>(GetTickCount64());
}

}  // namespace halvane::platform
