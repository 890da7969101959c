#include <gtest/gtest.h>

#include "schedulers/countdown.h"
#include "schedulers/time_left_text.h"
#include "support/fake_clocks.h"
#include "support/recording_trigger_host.h"

namespace halvane {
namespace {

using testing::FakeClocks;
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
    FakeClocks clocks;
    std::optional<ActionKind> selected = ActionKind::PowerOff;
    int saves = 0;
    QStringList errors;
    Countdown countdown{host,
                        t.timers,
                        clocks.board,
                        [this] { return selected; },
                        [this] { ++saves; },
                        [this](const QString& text) { errors << text; }};
    RunNowRequest& runNow = countdown.runNowRequest();

    // The timer's wait goes by on time, then it ticks.
    void tick() {
        clocks.passTimer(t.countdown);
        countdown.tick();
    }

    // Ticks until the timer stops or `limit` ticks have run; returns the ticks run.
    int tickUntilStopped(int limit) {
        int ticks = 0;
        while (t.countdown.isActive() && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
};

// 00:00:00 would act at once without a warning (a power off a second after Start): it is
// refused with a message and changes nothing, not even a countdown that runs.
TEST_F(CountdownFixture, ZeroDurationIsRefusedAndChangesNothing) {
    ASSERT_TRUE(countdown.start(QTime(0, 10, 0)));
    const int left = countdown.secondsLeft();
    saves = 0;
    for (const QTime& zero : {QTime(0, 0, 0), QTime()}) {
        errors.clear();
        EXPECT_FALSE(countdown.start(zero));
        EXPECT_EQ(errors, QStringList{Countdown::zeroMessage()});
        EXPECT_TRUE(t.countdown.isActive());
        EXPECT_EQ(countdown.secondsLeft(), left);
    }
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Countdown::zeroMessage().contains(QLatin1String("00:00:00")));
    EXPECT_EQ(tickUntilStopped(5), 5);
    EXPECT_TRUE(host.executed.isEmpty());
}

// The shortest countdown, one second, fires on the first tick without a warning.
TEST_F(CountdownFixture, OneSecondFiresOnTheFirstTickWithoutWarning) {
    ASSERT_TRUE(countdown.start(QTime(0, 0, 1)));
    EXPECT_EQ(tickUntilStopped(5), 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_EQ(host.warningsOpened, 0);
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
}

TEST_F(CountdownFixture, OneHourShowsFiftyNineFiftyNineAfterOneTick) {
    countdown.start(QTime(1, 0, 0));
    EXPECT_EQ(saves, 1);
    tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(host.panel7, QStringLiteral("00:59:59"));
    // The time-left window gets blanks first, then the time.
    EXPECT_EQ(host.drawn, (QStringList{QString(45, QLatin1Char(' ')), "00:59:59"}));
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(CountdownFixture, FiresOnTheNthTickWithTheLiveSelectionAndForce) {
    countdown.start(QTime(0, 0, 3));
    tick();
    selected = ActionKind::Reboot;  // read at every tick
    host.force = false;
    tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Reboot in"));
    EXPECT_TRUE(host.executed.isEmpty());
    tick();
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
            tick();
        }
    };
    countdown.start(QTime(0, 0, 31));
    tick();  // n = 30: opens the window; the nested ticks run down to 0
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_TRUE(host.panel7.isEmpty());
}

TEST_F(CountdownFixture, ClosingTheWarningEarlyDoesNotStopTheAction) {
    host.whileWarningOpen = [this] {
        tick();  // 29, then the user closes the window
        tick();  // 28
    };
    countdown.start(QTime(0, 0, 31));
    tick();
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_EQ(countdown.secondsLeft(), 28);
    EXPECT_EQ(tickUntilStopped(100), 28);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

TEST_F(CountdownFixture, RunNowFiresAtTheNextTickAndIsConsumed) {
    countdown.start(QTime(0, 10, 0));
    tick();
    runNow.requested = true;
    tick();
    EXPECT_EQ(host.executed.size(), 1);
    EXPECT_FALSE(runNow.requested);
    EXPECT_FALSE(t.countdown.isActive());
}

TEST_F(CountdownFixture, StartSoonAfterStopKeepsTheTimeLeftWindow) {
    host.timeLeftOption = true;
    countdown.start(QTime(0, 10, 0));
    StopAllTriggers(host, t.timers, clocks.board);
    ASSERT_TRUE(t.closeTimeLeft.isActive());  // would close the window 1.5 s after the Stop
    runNow.requested = true;                  // and an unused "Run now" from before the Stop
    countdown.start(QTime(0, 10, 0));
    EXPECT_FALSE(t.closeTimeLeft.isActive());
    EXPECT_EQ(host.timeLeftShown, 2);
    tick();
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(CountdownFixture, StartOverAndStopFromAnyTab) {
    t.date.start();
    t.cpu.start();
    countdown.start(QTime(0, 0, 10));
    EXPECT_FALSE(t.date.isActive());  // starting the countdown ends the other triggers
    EXPECT_FALSE(t.cpu.isActive());
    tick();
    tick();
    countdown.start(QTime(0, 0, 10));  // starts over from the picker
    tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:09"));

    t.date.start();
    StopAllTriggers(host, t.timers, clocks.board);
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
    tick();
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_FALSE(t.countdown.isActive());
}

TEST_F(CountdownFixture, LastsItsDurationOfRealTimeWhateverTheWallClockDoes) {
    host.warning = false;
    countdown.start(QTime(0, 1, 0));
    tick();
    clocks.stepWall(3'600'000);  // set an hour ahead
    tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:58"));
    clocks.stepWall(-7'200'000);  // two hours back
    EXPECT_EQ(tickUntilStopped(100), 58);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

TEST_F(CountdownFixture, APauseDoesNotLengthenIt) {
    // The program is stopped 40 s into a minute's countdown (SIGSTOP, a suspend): the first
    // tick after it shows the real time left and warns with it.
    int warnedWith = -1;
    host.whileWarningOpen = [&] { warnedWith = countdown.secondsLeft(); };
    countdown.start(QTime(0, 1, 0));
    for (int i = 0; i < 10; ++i) {
        tick();
    }
    clocks.pass(40'000);
    countdown.tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:10"));
    EXPECT_EQ(warnedWith, 10);
    EXPECT_EQ(tickUntilStopped(100), 10);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_EQ(host.warningsOpened, 1);
}

TEST_F(CountdownFixture, AnOverdueMomentFiresOnceThroughTheWarningWhenItWasNotShown) {
    const struct {
        const char* what;
        bool warnings;
        int secondsBeforeSleep;  // ticks before the machine sleeps past the moment
        int warningsOpened;
        int ticksAfterWaking;  // until it fired
    } cases[] = {
        {"warnings on, not shown yet", true, 10, 1, 31},
        {"warnings off", false, 10, 0, 1},
        {"warning shown before", true, 35, 1, 1},
    };
    for (const auto& c : cases) {
        host = RecordingTriggerHost{};
        host.warning = c.warnings;
        int warnedWith = -1;
        host.whileWarningOpen = [&] { warnedWith = countdown.secondsLeft(); };
        countdown.start(QTime(0, 1, 0));
        for (int i = 0; i < c.secondsBeforeSleep; ++i) {
            tick();
        }
        host.whileWarningOpen = [&] { warnedWith = countdown.secondsLeft(); };
        clocks.pass(3'600'000);  // asleep for an hour
        countdown.tick();
        const int ticks = 1 + tickUntilStopped(100);
        EXPECT_EQ(ticks, c.ticksAfterWaking) << c.what;
        EXPECT_EQ(host.warningsOpened, c.warningsOpened) << c.what;
        if (c.warnings && c.secondsBeforeSleep < 30) {
            EXPECT_EQ(warnedWith, 30) << c.what;
        }
        EXPECT_EQ(host.executed, QStringList{"0:1"}) << c.what;
        // Never twice: more looks at the clock after the firing run nothing.
        clocks.pass(3'600'000);
        countdown.tick();
        EXPECT_EQ(host.executed.size(), 1) << c.what;
    }
}

TEST_F(CountdownFixture, EachWaitEndsOnAWholeSecondBeforeTheMoment) {
    countdown.start(QTime(0, 0, 5));
    EXPECT_EQ(t.countdown.interval(), 1000);
    clocks.pass(1013);  // the tick came 13 ms late
    countdown.tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:04"));
    EXPECT_EQ(t.countdown.interval(), 987);
    clocks.pass(2982);  // the next one much later, 5 ms after a whole second
    countdown.tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:01"));
    EXPECT_EQ(t.countdown.interval(), 1005);  // not 5 ms: the last wait ends on the moment
    clocks.pass(1004);
    countdown.tick();
    EXPECT_TRUE(host.executed.isEmpty());  // a millisecond early fires nothing
    EXPECT_EQ(t.countdown.interval(), 1);
    clocks.pass(1);
    countdown.tick();
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

}  // namespace
}  // namespace halvane
