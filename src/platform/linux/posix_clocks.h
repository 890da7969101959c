#pragma once

#include "platform/clocks.h"

namespace halvane::platform {

// CLOCK_REALTIME.
class PosixWallClock final : public WallClock {
  public:
    qint64 nowMs() const override;
};

// CLOCK_BOOTTIME: CLOCK_MONOTONIC plus the time spent suspended.
class PosixBootClock final : public BootClock {
  public:
    qint64 nowMs() const override;
};

}  // namespace halvane::platform
