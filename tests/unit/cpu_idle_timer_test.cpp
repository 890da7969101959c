// The CPU-idle trigger, through the engine.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace halvane {
namespace {

using testing::EngineFixture;

constexpr TriggerKind kCpu = TriggerKind::CpuIdle;

struct CpuIdleFixture : ::testing::Test, EngineFixture {
    std::optional<ActionKind> action = ActionKind::PowerOff;
    CpuIdleCondition condition{1, 10};

    std::optional<ArmRefusal> start() { return engine.arm(Arming::cpuIdle(condition, action)); }
    void tick() { engine.tick(kCpu); }
    int tickUntilStopped(int limit) {
        int ticks = 0;
        while (armed(kCpu) && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
    int secondsLeft() const { return engine.cpuIdle().secondsLeft(); }
};

TEST_F(CpuIdleFixture, StartEndsTheOtherTriggersAndCountsFromMMinutes) {
    ASSERT_FALSE(engine.arm(Arming::countdown(600, ActionKind::Reboot)));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 60'000, ActionKind::Reboot)));
    condition.minutes = 3;
    ASSERT_FALSE(start());
    EXPECT_FALSE(armed(TriggerKind::Countdown));
    EXPECT_FALSE(armed(TriggerKind::Date));
    EXPECT_TRUE(armed(kCpu));
    EXPECT_EQ(secondsLeft(), 180);

    tick();
    start();  // again: starts over
    EXPECT_EQ(secondsLeft(), 180);
}

TEST_F(CpuIdleFixture, LowLoadFiresOnTheSixtiethTickWithoutWarning) {
    start();
    tick();
    EXPECT_EQ(seen.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:59"));
    EXPECT_EQ(seen.drawn, QStringList{"00:00:59"});
    EXPECT_EQ(tickUntilStopped(100), 59);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_EQ(warning.opened, 0);  // the CPU-idle trigger never warns
    EXPECT_TRUE(seen.panel6.isEmpty());
    EXPECT_TRUE(seen.panel7.isEmpty());
    EXPECT_EQ(seen.drawn.last(), QStringLiteral("00:00:00"));  // the window keeps the last time
}

TEST_F(CpuIdleFixture, ALoadEqualToPNeverResets) {
    load.load = condition.percent;
    start();
    EXPECT_EQ(tickUntilStopped(100), 60);
    EXPECT_EQ(carrier.executed.size(), 1);
}

TEST_F(CpuIdleFixture, HighOrUnknownLoadNeverFiresAndShowsOneMinute) {
    for (const std::optional<int> reading :
         {std::optional<int>(11), std::optional<int>(100), std::optional<int>()}) {
        load.load = reading;
        start();
        tick();
        EXPECT_EQ(seen.panel7, QStringLiteral("00:00:59"));
        const int changes = seen.changes;
        for (int tick = 2; tick <= 500; ++tick) {
            this->tick();
            ASSERT_EQ(seen.panel7, QStringLiteral("00:01:00")) << tick;
        }
        EXPECT_EQ(seen.changes, changes) << "while the load stays high the wait only slides";
        EXPECT_TRUE(armed(kCpu));
        EXPECT_TRUE(carrier.executed.isEmpty());
    }
}

TEST_F(CpuIdleFixture, OneHighTickStartsTheWaitOverEvenOnTheLastTick) {
    start();
    for (int tick = 1; tick < 60; ++tick) {
        this->tick();
    }
    load.load = 50;  // on the tick that would have reached 0
    const int changes = seen.changes;
    tick();
    EXPECT_EQ(seen.changes, changes + 1) << "the wait starts over: news";
    EXPECT_TRUE(carrier.executed.isEmpty());
    load.load = 0;
    // M x 60 + 1 low ticks after the last high one.
    EXPECT_EQ(tickUntilStopped(100), 61);
    EXPECT_EQ(carrier.executed.size(), 1);
}

TEST_F(CpuIdleFixture, ConditionChangesTakeEffectWhileArmed) {
    start();
    tick();
    engine.setCpuIdleCondition({2, 10});  // the minutes count at the next start over only
    tick();
    EXPECT_EQ(secondsLeft(), 58);
    load.load = 30;
    engine.setCpuIdleCondition({2, 40});  // the percentage at every tick: 30 is low now
    tick();
    EXPECT_EQ(secondsLeft(), 57);
    engine.setCpuIdleCondition({2, 20});
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:56"));  // shown before the start over
    EXPECT_EQ(secondsLeft(), 56) << "scripts read what the window shows";
    EXPECT_EQ(engine.cpuIdle().wallDeadlineMs(), clocks.wall.ms + 121'000)
        << "the wait starts over";
    load.load = 5;
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("00:02:00"));
    EXPECT_EQ(secondsLeft(), 120);
}

TEST_F(CpuIdleFixture, TheActionAndForceAreReadAtFiring) {
    start();
    tickUntilStopped(59);
    engine.setAction(kCpu, ActionKind::Hibernate);
    engine.setOptions({true, false, false});
    tick();
    EXPECT_EQ(carrier.executed, QStringList{"4:0"});

    action = std::nullopt;  // nothing selected: nothing runs, the panels still clear
    start();
    EXPECT_EQ(tickUntilStopped(100), 60);
    EXPECT_EQ(carrier.executed.size(), 1);
    EXPECT_TRUE(seen.panel7.isEmpty());
}

TEST_F(CpuIdleFixture, WithoutALoadSourceTheWaitNeverEnds) {
    engine.cpuIdle().setLoadSource(nullptr);
    start();
    EXPECT_EQ(tickUntilStopped(200), 200);
    EXPECT_TRUE(carrier.executed.isEmpty());
}

}  // namespace
}  // namespace halvane
