// What the triggers share: which one the status shows, the news of changes, and the look at the
// clocks at once after a wake-up.
#include <gtest/gtest.h>

#include "schedulers/countdown.h"
#include "schedulers/cpu_idle_timer.h"
#include "schedulers/date_timer.h"
#include "support/fake_clocks.h"
#include "support/recording_trigger_host.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::RecordingTriggerHost;
using testing::TestTimers;

// The three schedulers share one host, one set of test timers and clocks.board. Each is given a
// fixed action through a lambda. The CPU timer also gets three constant providers.
struct BoardFixture : ::testing::Test {
    RecordingTriggerHost host;
    TestTimers t;
    FakeClocks clocks;
    Countdown countdown{host, t.timers, clocks.board, [] { return ActionKind::Reboot; }, [] {}};
    DateTimer date{host, t.timers, clocks.board, [] { return ActionKind::Suspend; }, {}};
    CpuIdleTimer cpu{
        host,         t.timers,
        clocks.board, [] { return ActionKind::Hibernate; },
        [] {},        {[] { return 1; }, [] { return 10; }, [] { return std::optional<int>(5); }}};
    // Counts the board's change notifications. The constructor body subscribes once.
    int changes = 0;

    BoardFixture() {
        clocks.board.onChange([this] { ++changes; });
    }
};

TEST_F(BoardFixture, AWakeUpMakesTheClockDrivenTimersTickAtOnce) {
    // A 10-minute countdown and a date one hour ahead are both armed, so both are clock-driven.
    countdown.start(QTime(0, 10, 0));
    ASSERT_TRUE(date.startAt(clocks.wall.ms + 3'600'000));
    // checkNow sets each clock-driven timer's interval to 0 so that it ticks on the next event
    // loop pass.
    clocks.board.checkNow();
    EXPECT_EQ(t.countdown.interval(), 0);
    EXPECT_EQ(t.date.interval(), 0);

    // Starting the CPU timer stops the other two. Because it counts low-load ticks, checkNow
    // leaves its interval unchanged.
    cpu.start();  // ends the other two; counts ticks of low load, not time
    const int interval = t.cpu.interval();
    clocks.board.checkNow();
    EXPECT_EQ(t.cpu.interval(), interval);
    EXPECT_FALSE(t.countdown.isActive()) << "a stopped timer stays stopped";
    EXPECT_FALSE(t.date.isActive());
}

TEST_F(BoardFixture, StartsStopsAndFiringsAreNewsTheTicksAreNot) {
    countdown.start(QTime(0, 0, 2));
    // The start is the first change. The tick after one passed second adds none.
    EXPECT_EQ(changes, 1);
    clocks.pass(1000);
    countdown.tick();
    EXPECT_EQ(changes, 1);
    clocks.pass(1000);
    countdown.tick();  // fires
    // Firing is the second change. The CPU start and the stop-all then add one each, giving 4.
    EXPECT_EQ(changes, 2);
    cpu.start();
    StopAllTriggers(host, t.timers, clocks.board);
    EXPECT_EQ(changes, 4);
}

TEST_F(BoardFixture, TheTriggerDueFirstIsShownTiesGoToTheEarlierTab) {
    // The date is armed 5 s ahead. The countdown, started next, stops it, so the date is armed
    // again with the same deadline to create a tie.
    ASSERT_TRUE(date.startAt(clocks.wall.ms + 5'000));
    countdown.start(QTime(0, 0, 5));  // ends the date timer
    ASSERT_TRUE(date.startAt(clocks.wall.ms + 5'000));
    // When both are due together the countdown wins, because its tab comes earlier.
    EXPECT_TRUE(countdown.count().dueFirst());
    EXPECT_FALSE(date.count().dueFirst());
    // A deadline 4 s ahead is now strictly earlier, so the date is shown.
    ASSERT_TRUE(date.startAt(clocks.wall.ms + 4'000));
    EXPECT_FALSE(countdown.count().dueFirst());
    EXPECT_TRUE(date.count().dueFirst());
}

}  // namespace
}  // namespace halvane
