#include "platform/linux/posix_clocks.h"

#include <time.h>

namespace halvane::platform {

namespace {

qint64 readMs(clockid_t clock) {
    timespec now{};
    // Both clocks exist on every kernel the program runs on; the call cannot fail for them.
    clock_gettime(clock, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace

qint64 PosixWallClock::nowMs() const {
    return readMs(CLOCK_REALTIME);
}

qint64 PosixBootClock::nowMs() const {
    return readMs(CLOCK_BOOTTIME);
}

}  // namespace halvane::platform
