#pragma once

#include <QTimer>

#include "engine/trigger_engine.h"
#include "platform/clocks.h"

namespace halvane::testing {

// Clocks that move only when a test moves them.
class FakeWallClock final : public platform::WallClock {
  public:
    qint64 ms = 1'780'000'000'000;  // 2026-05-28
    qint64 nowMs() const override { return ms; }
};

class FakeBootClock final : public platform::BootClock {
  public:
    qint64 ms = 86'400'000;
    qint64 nowMs() const override { return ms; }
};

// Both clocks, as the engine takes them. Time passes on both; a clock step moves the wall clock
// alone.
struct FakeClocks {
    FakeWallClock wall;
    FakeBootClock boot;

    TriggerClocks triggerClocks() { return {&wall, &boot}; }

    void pass(qint64 ms) {
        wall.ms += ms;
        boot.ms += ms;
    }
    void stepWall(qint64 ms) { wall.ms += ms; }
    // The wait `timer` was last started with goes by, as if it had fired on time.
    void passTimer(const QTimer& timer) { pass(timer.interval()); }
};

}  // namespace halvane::testing
