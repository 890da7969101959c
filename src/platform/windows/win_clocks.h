#pragma once

#include "platform/clocks.h"

namespace halvane::platform {

// The system time (GetSystemTimePreciseAsFileTime) as Unix milliseconds.
class WinWallClock final : public WallClock {
  public:
    qint64 nowMs() const override;
};

// GetTickCount64: milliseconds since the start of Windows, sleep and hibernation included
// (unlike QueryUnbiasedInterruptTime, which leaves them out).
class WinBootClock final : public BootClock {
  public:
    qint64 nowMs() const override;
};

}  // namespace halvane::platform
