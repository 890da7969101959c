#include <gtest/gtest.h>

#include "schedulers/countdown.h"
#include "schedulers/cpu_idle_timer.h"
#include "support/fake_clocks.h"
#include "support/recording_trigger_host.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::RecordingTriggerHost;
using testing::TestTimers;

struct CpuIdleFixture : ::testing::Test {
    RecordingTriggerHost host;
    TestTimers t;
    FakeClocks clocks;
    std::optional<ActionKind> selected = ActionKind::PowerOff;
    int saves = 0;
    int minutes = 1;
    int percent = 10;
    std::optional<int> load = 5;
    CpuIdleTimer timer{
        host,
        t.timers,
        clocks.board,
        [this] { return selected; },
        [this] { ++saves; },
        {[this] { return minutes; }, [this] { return percent; }, [this] { return load; }}};

    // Ticks until the timer stops or `limit` ticks have run; returns the ticks run.
    int tickUntilStopped(int limit) {
        int ticks = 0;
        while (t.cpu.isActive() && ticks < limit) {
            timer.tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(CpuIdleFixture, StartSavesEndsTheOtherTriggersAndCountsFromMMinutes) {
    t.countdown.start();
    t.date.start();
    minutes = 3;
    timer.start();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_FALSE(t.date.isActive());
    EXPECT_TRUE(t.cpu.isActive());
    EXPECT_EQ(timer.secondsLeft(), 180);
    EXPECT_EQ(host.timeLeftShown, 0);

    host.timeLeftOption = true;
    timer.tick();
    timer.start();  // again: starts over
    EXPECT_EQ(timer.secondsLeft(), 180);
    EXPECT_EQ(host.timeLeftShown, 1);
}

TEST_F(CpuIdleFixture, StartSoonAfterStopKeepsTheTimeLeftWindow) {
    host.timeLeftOption = true;
    timer.start();
    StopAllTriggers(host, t.timers, clocks.board);
    ASSERT_TRUE(t.closeTimeLeft.isActive());
    timer.start();
    EXPECT_FALSE(t.closeTimeLeft.isActive());
}

TEST_F(CpuIdleFixture, LowLoadFiresOnTheSixtiethTickWithoutWarning) {
    host.warning = true;  // the CPU-idle timer never warns
    timer.start();
    timer.tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:59"));
    EXPECT_EQ(host.drawn, (QStringList{QString(34, QLatin1Char(' ')), "00:00:59"}));
    EXPECT_EQ(tickUntilStopped(100), 59);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_EQ(host.warningsOpened, 0);
    EXPECT_EQ(host.warningCloses, 0);
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
    EXPECT_EQ(host.drawn.last(), QStringLiteral("00:00:00"));  // the window keeps the last time
}

TEST_F(CpuIdleFixture, ALoadEqualToPNeverResets) {
    load = percent;
    timer.start();
    EXPECT_EQ(tickUntilStopped(100), 60);
    EXPECT_EQ(host.executed.size(), 1);
}

TEST_F(CpuIdleFixture, HighOrUnknownLoadNeverFiresAndShowsOneMinute) {
    for (const std::optional<int> reading :
         {std::optional<int>(11), std::optional<int>(100), std::optional<int>()}) {
        load = reading;
        host.drawn.clear();
        timer.start();
        timer.tick();
        EXPECT_EQ(host.panel7, QStringLiteral("00:00:59"));
        for (int tick = 2; tick <= 500; ++tick) {
            timer.tick();
            ASSERT_EQ(host.panel7, QStringLiteral("00:01:00")) << tick;
        }
        EXPECT_TRUE(t.cpu.isActive());
        EXPECT_TRUE(host.executed.isEmpty());
    }
}

TEST_F(CpuIdleFixture, OneHighTickStartsTheWaitOverEvenOnTheLastTick) {
    timer.start();
    for (int tick = 1; tick < 60; ++tick) {
        timer.tick();
    }
    load = 50;  // on the tick that would have reached 0
    timer.tick();
    EXPECT_TRUE(host.executed.isEmpty());
    load = 0;
    // M x 60 + 1 low ticks after the last high one.
    EXPECT_EQ(tickUntilStopped(100), 61);
    EXPECT_EQ(host.executed.size(), 1);
}

TEST_F(CpuIdleFixture, EditsTakeEffectWhileRunning) {
    timer.start();
    timer.tick();
    minutes = 2;  // read at the next reset only
    timer.tick();
    EXPECT_EQ(timer.secondsLeft(), 58);
    load = 30;
    percent = 40;  // read at every tick: 30 is low now
    timer.tick();
    EXPECT_EQ(timer.secondsLeft(), 57);
    percent = 20;
    timer.tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:56"));  // shown before the reset
    EXPECT_EQ(timer.secondsLeft(), 56) << "scripts read what the window shows";
    EXPECT_EQ(timer.wallDeadlineMs(), clocks.wall.ms + 121'000) << "the wait starts over";
    load = 5;
    timer.tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:02:00"));
    EXPECT_EQ(timer.secondsLeft(), 120);
}

TEST_F(CpuIdleFixture, TheActionAndForceAreReadAtFiring) {
    timer.start();
    tickUntilStopped(59);
    selected = ActionKind::Hibernate;
    host.force = false;
    timer.tick();
    EXPECT_EQ(host.executed, QStringList{"4:0"});

    selected = std::nullopt;  // nothing selected: nothing runs, the panels still clear
    timer.start();
    EXPECT_EQ(tickUntilStopped(100), 60);
    EXPECT_EQ(host.executed.size(), 1);
    EXPECT_TRUE(host.panel7.isEmpty());
}

}  // namespace
}  // namespace halvane
