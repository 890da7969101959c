#include <gtest/gtest.h>

#include "schedulers/countdown.h"
#include "schedulers/time_left_text.h"
#include "support/recording_trigger_host.h"

namespace halvane {
namespace {

using testing::RecordingTriggerHost;
using testing::TestTimers;

TEST(FormatTimeLeft, TwoDigitFieldsAndUnboundedHours) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},      {59, "00:00:59"},      {60, "00:01:00"},
        {3725, "01:02:05"},   {36000, "10:00:00"},   {86399, "23:59:59"},
        {259200, "72:00:00"}, {450000, "125:00:00"}, {-1, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatTimeLeft(seconds), QString::fromLatin1(text)) << seconds;
    }
}

struct CountdownFixture : ::testing::Test {
    RecordingTriggerHost host;
    TestTimers t;
    std::optional<ActionKind> selected = ActionKind::PowerOff;
    int saves = 0;
    Countdown countdown{host, t.timers, [this] { return selected; }, [this] { ++saves; }};
    RunNowRequest& runNow = countdown.runNowRequest();

    // Ticks until the timer stops or `limit` ticks have run; returns the ticks run.
    int tickUntilStopped(int limit) {
        int ticks = 0;
        while (t.countdown.isActive() && ticks < limit) {
            countdown.tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(CountdownFixture, ZeroDurationFiresOnTheFirstTickWithoutWarning) {
    countdown.start(QTime(0, 0, 0));
    EXPECT_TRUE(t.countdown.isActive());
    EXPECT_EQ(tickUntilStopped(5), 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_EQ(host.warningsOpened, 0);
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
}

TEST_F(CountdownFixture, OneHourShowsFiftyNineFiftyNineAfterOneTick) {
    countdown.start(QTime(1, 0, 0));
    EXPECT_EQ(saves, 1);
    countdown.tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(host.panel7, QStringLiteral("00:59:59"));
    // The time-left window gets blanks first, then the time.
    EXPECT_EQ(host.drawn, (QStringList{QString(45, QLatin1Char(' ')), "00:59:59"}));
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(CountdownFixture, FiresOnTheNthTickWithTheLiveSelectionAndForce) {
    countdown.start(QTime(0, 0, 3));
    countdown.tick();
    selected = ActionKind::Reboot;  // read at every tick
    host.force = false;
    countdown.tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Reboot in"));
    EXPECT_TRUE(host.executed.isEmpty());
    countdown.tick();
    EXPECT_EQ(host.executed, QStringList{"1:0"});
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_GE(host.warningCloses, 1);  // firing closes a warning that might be open
}

TEST_F(CountdownFixture, WarningOpensOnlyAtExactlyThirtySecondsLeft) {
    const std::tuple<QTime, bool, int> cases[] = {
        {QTime(0, 0, 30), true, 0},  // never reaches 30 after a tick
        {QTime(0, 0, 31), true, 1},  // opens on the first tick
        {QTime(0, 1, 0), true, 1},
        {QTime(0, 1, 0), false, 0},  // option off
    };
    for (const auto& [duration, warning, opened] : cases) {
        host = RecordingTriggerHost{};
        host.warning = warning;
        countdown.start(duration);
        tickUntilStopped(100);
        EXPECT_EQ(host.warningsOpened, opened) << duration.toString().toStdString();
        EXPECT_EQ(host.executed.size(), 1);
    }
}

TEST_F(CountdownFixture, NestedTicksInsideTheWarningFireOnceAndTheOpenerStops) {
    // The window stays open: the modal loop delivers the remaining 30 ticks nested.
    host.whileWarningOpen = [this] {
        for (int i = 0; i < 40 && t.countdown.isActive(); ++i) {
            countdown.tick();
        }
    };
    countdown.start(QTime(0, 0, 31));
    countdown.tick();  // n = 30: opens the window; the nested ticks run down to 0
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_TRUE(host.panel7.isEmpty());
}

TEST_F(CountdownFixture, ClosingTheWarningEarlyDoesNotStopTheAction) {
    host.whileWarningOpen = [this] {
        countdown.tick();  // 29, then the user closes the window
        countdown.tick();  // 28
    };
    countdown.start(QTime(0, 0, 31));
    countdown.tick();
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_EQ(countdown.secondsLeft(), 28);
    EXPECT_EQ(tickUntilStopped(100), 28);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

TEST_F(CountdownFixture, RunNowFiresAtTheNextTickAndIsConsumed) {
    countdown.start(QTime(0, 10, 0));
    countdown.tick();
    runNow.requested = true;
    countdown.tick();
    EXPECT_EQ(host.executed.size(), 1);
    EXPECT_FALSE(runNow.requested);
    EXPECT_FALSE(t.countdown.isActive());
}

TEST_F(CountdownFixture, StartSoonAfterStopKeepsTheTimeLeftWindow) {
    host.timeLeftOption = true;
    countdown.start(QTime(0, 10, 0));
    StopAllTriggers(host, t.timers);
    ASSERT_TRUE(t.closeTimeLeft.isActive());  // would close the window 1.5 s after the Stop
    runNow.requested = true;                  // and an unused "Run now" from before the Stop
    countdown.start(QTime(0, 10, 0));
    EXPECT_FALSE(t.closeTimeLeft.isActive());
    EXPECT_EQ(host.timeLeftShown, 2);
    countdown.tick();
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(CountdownFixture, StartOverAndStopFromAnyTab) {
    t.date.start();
    t.cpu.start();
    countdown.start(QTime(0, 0, 10));
    EXPECT_FALSE(t.date.isActive());  // starting the countdown ends the other triggers
    EXPECT_FALSE(t.cpu.isActive());
    countdown.tick();
    countdown.tick();
    countdown.start(QTime(0, 0, 10));  // starts over from the picker
    countdown.tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:09"));

    t.date.start();
    StopAllTriggers(host, t.timers);
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_FALSE(t.date.isActive());
    EXPECT_FALSE(t.cpu.isActive());
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(t.closeTimeLeft.isActive());  // the time-left window closes a moment later
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(CountdownFixture, TimeLeftWindowIsShownAtStartOnlyWithItsOption) {
    countdown.start(QTime(0, 0, 5));
    EXPECT_EQ(host.timeLeftShown, 0);
    host.timeLeftOption = true;
    countdown.start(QTime(0, 0, 5));
    EXPECT_EQ(host.timeLeftShown, 1);
}

TEST_F(CountdownFixture, NoSelectedActionFiresNothing) {
    selected = std::nullopt;
    countdown.start(QTime(0, 0, 1));
    countdown.tick();
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_FALSE(t.countdown.isActive());
}

}  // namespace
}  // namespace halvane
