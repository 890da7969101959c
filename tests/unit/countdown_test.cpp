// The countdown trigger, through the engine that arms, ticks and fires it.
#include <gtest/gtest.h>

#include "schedulers/time_left_text.h"
#include "support/engine_fixture.h"

namespace halvane {
namespace {

using testing::EngineFixture;

constexpr TriggerKind kCountdown = TriggerKind::Countdown;

TEST(FormatTimeLeft, TwoDigitFieldsAndUnboundedHours) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},      {59, "00:00:59"},      {60, "00:01:00"},
        {3725, "01:02:05"},   {36000, "10:00:00"},   {86399, "23:59:59"},
        {259200, "72:00:00"}, {450000, "125:00:00"}, {-1, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(formatTimeLeft(seconds), QString::fromLatin1(text)) << seconds;
    }
}

struct CountdownFixture : ::testing::Test, EngineFixture {
    std::optional<ActionKind> action = ActionKind::PowerOff;
    int arming = 0;

    CountdownFixture() {
        QObject::connect(&engine, &TriggerEngine::triggerArming, [this] { ++arming; });
    }
    std::optional<ArmRefusal> start(int seconds) {
        return engine.arm(Arming::countdown(seconds, action));
    }
    void tick() { EngineFixture::tick(kCountdown); }
    int tickUntilStopped(int limit) { return EngineFixture::tickUntilStopped(kCountdown, limit); }
    int secondsLeft() const { return engine.countdown().secondsLeft(); }
};

// 00:00:00 would act at once without a warning (a power off a second after Start): it is
// refused and changes nothing, not even a countdown that runs.
TEST_F(CountdownFixture, ZeroDurationIsRefusedAndChangesNothing) {
    ASSERT_FALSE(start(600));
    const int left = secondsLeft();
    arming = 0;
    carrier.asked.clear();
    const auto refused = start(0);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, ArmRefusal::Reason::ZeroDuration);
    EXPECT_EQ(refused->message(), CountdownTrigger::zeroMessage());
    EXPECT_TRUE(CountdownTrigger::zeroMessage().contains(QLatin1String("00:00:00")));
    EXPECT_TRUE(armed(kCountdown));
    EXPECT_EQ(secondsLeft(), left);
    EXPECT_EQ(arming, 0) << "nothing is saved";
    EXPECT_TRUE(carrier.asked.isEmpty()) << "the system is not asked";
    EXPECT_EQ(tickUntilStopped(5), 5);
    EXPECT_TRUE(carrier.executed.isEmpty());
}

// The shortest countdown, one second, fires on the first tick without a warning.
TEST_F(CountdownFixture, OneSecondFiresOnTheFirstTickWithoutWarning) {
    ASSERT_FALSE(start(1));
    EXPECT_EQ(tickUntilStopped(5), 1);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_EQ(warning.opened, 0);
    EXPECT_TRUE(seen.panel6.isEmpty());
    EXPECT_TRUE(seen.panel7.isEmpty());
}

TEST_F(CountdownFixture, OneHourShowsFiftyNineFiftyNineAfterOneTick) {
    start(3600);
    EXPECT_EQ(arming, 1);
    tick();
    EXPECT_EQ(seen.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(seen.panel7, QStringLiteral("00:59:59"));
    EXPECT_EQ(seen.drawn, QStringList{"00:59:59"});
    EXPECT_TRUE(carrier.executed.isEmpty());
}

TEST_F(CountdownFixture, FiresOnTheNthTickWithTheLiveActionAndForce) {
    start(3);
    tick();
    engine.setAction(kCountdown, ActionKind::Reboot);  // the tab's selection changed
    TriggerOptions options = engine.options();
    options.forceClose = false;
    engine.setOptions(options);
    tick();
    EXPECT_EQ(seen.panel6, QStringLiteral("Reboot in"));
    EXPECT_TRUE(carrier.executed.isEmpty());
    tick();
    EXPECT_EQ(carrier.executed, QStringList{"1:0"});
    EXPECT_EQ(seen.fired, QStringList{"1:1"});
    EXPECT_FALSE(armed(kCountdown));
}

TEST_F(CountdownFixture, WarningOpensOnlyAtExactlyThirtySecondsLeft) {
    const std::tuple<int, bool, int> cases[] = {
        {30, true, 0},  // never reaches 30 after a tick
        {31, true, 1},  // opens on the first tick
        {60, true, 1},
        {60, false, 0},  // option off
    };
    for (const auto& [seconds, warnings, opened] : cases) {
        warning.opened = 0;
        carrier.executed.clear();
        engine.setOptions({warnings, true, false});
        start(seconds);
        tickUntilStopped(100);
        EXPECT_EQ(warning.opened, opened) << seconds;
        EXPECT_EQ(carrier.executed.size(), 1);
    }
}

TEST_F(CountdownFixture, NestedTicksInsideTheWarningFireOnceAndTheOpenerStops) {
    // The window stays open: the modal loop delivers the remaining 30 ticks nested.
    warning.whileOpen = [this] {
        for (int i = 0; i < 40 && armed(kCountdown); ++i) {
            tick();
        }
    };
    start(31);
    tick();  // n = 30: opens the window; the nested ticks run down to 0
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(warning.closes, 1) << "the firing closes it";
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_FALSE(armed(kCountdown));
    EXPECT_TRUE(seen.panel7.isEmpty());
}

TEST_F(CountdownFixture, ClosingTheWarningEarlyDoesNotStopTheAction) {
    warning.whileOpen = [this] {
        tick();  // 29, then the user closes the window
        tick();  // 28
    };
    start(31);
    tick();
    EXPECT_TRUE(carrier.executed.isEmpty());
    EXPECT_EQ(secondsLeft(), 28);
    EXPECT_EQ(warning.seconds, (QList<int>{29, 28}));
    EXPECT_EQ(tickUntilStopped(100), 28);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
}

TEST_F(CountdownFixture, RunNowFiresAtTheNextTickAndIsConsumed) {
    start(600);
    for (int i = 0; i < 569; ++i) {
        tick();
    }
    warning.whileOpen = [this] {
        engine.requestRunNow();  // "Run now"
        tick();
    };
    tick();  // 30: the warning opens
    EXPECT_EQ(carrier.executed.size(), 1);
    EXPECT_FALSE(armed(kCountdown));
    // A request with no warning open asks nothing of anybody.
    start(600);
    engine.requestRunNow();
    tick();
    EXPECT_TRUE(armed(kCountdown));
}

TEST_F(CountdownFixture, StartOverAndStopFromAnyTab) {
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 60'000, ActionKind::Suspend)));
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Suspend)));  // ends the date timer
    start(10);
    EXPECT_FALSE(armed(TriggerKind::Date));  // starting the countdown ends the other triggers
    EXPECT_FALSE(armed(TriggerKind::CpuIdle));
    tick();
    tick();
    start(10);  // starts over from the tab
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:09"));

    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 60'000, ActionKind::Suspend)));
    engine.stopAll();
    EXPECT_FALSE(armed(kCountdown));
    EXPECT_FALSE(armed(TriggerKind::Date));
    EXPECT_TRUE(seen.panel6.isEmpty());
    EXPECT_EQ(seen.stops, QList<bool>{true});
    EXPECT_TRUE(carrier.executed.isEmpty());
}

TEST_F(CountdownFixture, NoSelectedActionFiresNothing) {
    action = std::nullopt;
    start(1);
    EXPECT_TRUE(carrier.asked.isEmpty()) << "no action: nothing to ask the system";
    tick();
    EXPECT_TRUE(carrier.executed.isEmpty());
    EXPECT_TRUE(seen.fired.isEmpty());
    EXPECT_FALSE(armed(kCountdown));
}

TEST_F(CountdownFixture, LastsItsDurationOfRealTimeWhateverTheWallClockDoes) {
    engine.setOptions({false, true, false});
    start(60);
    tick();
    clocks.stepWall(3'600'000);  // set an hour ahead
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:58"));
    clocks.stepWall(-7'200'000);  // two hours back
    EXPECT_EQ(tickUntilStopped(100), 58);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
}

TEST_F(CountdownFixture, APauseDoesNotLengthenIt) {
    // The program is stopped 40 s into a minute's countdown (SIGSTOP, a suspend): the first
    // tick after it shows the real time left and warns with it.
    int warnedWith = -1;
    warning.whileOpen = [&] { warnedWith = secondsLeft(); };
    start(60);
    for (int i = 0; i < 10; ++i) {
        tick();
    }
    clocks.pass(40'000);
    engine.tick(kCountdown);
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:10"));
    EXPECT_EQ(warnedWith, 10);
    EXPECT_EQ(tickUntilStopped(100), 10);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_EQ(warning.opened, 1);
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
        warning.opened = 0;
        carrier.executed.clear();
        engine.setOptions({c.warnings, true, false});
        int warnedWith = -1;
        warning.whileOpen = [&] { warnedWith = secondsLeft(); };
        start(60);
        for (int i = 0; i < c.secondsBeforeSleep; ++i) {
            tick();
        }
        const int changes = seen.changes;
        clocks.pass(3'600'000);  // asleep for an hour
        engine.tick(kCountdown);
        if (c.warnings && c.secondsBeforeSleep < 30) {
            EXPECT_GT(seen.changes, changes) << "the moment moved: " << c.what;
        }
        const int ticks = 1 + tickUntilStopped(100);
        EXPECT_EQ(ticks, c.ticksAfterWaking) << c.what;
        EXPECT_EQ(warning.opened, c.warningsOpened) << c.what;
        if (c.warnings && c.secondsBeforeSleep < 30) {
            EXPECT_EQ(warnedWith, 30) << c.what;
        }
        EXPECT_EQ(carrier.executed, QStringList{"0:1"}) << c.what;
        // Never twice: more looks at the clock after the firing run nothing.
        clocks.pass(3'600'000);
        engine.tick(kCountdown);
        EXPECT_EQ(carrier.executed.size(), 1) << c.what;
    }
}

TEST_F(CountdownFixture, EachWaitEndsOnAWholeSecondBeforeTheMoment) {
    QTimer& ticker = timer(kCountdown);
    start(5);
    EXPECT_EQ(ticker.interval(), 1000);
    clocks.pass(1013);  // the tick came 13 ms late
    engine.tick(kCountdown);
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:04"));
    EXPECT_EQ(ticker.interval(), 987);
    clocks.pass(2982);  // the next one much later, 5 ms after a whole second
    engine.tick(kCountdown);
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:01"));
    EXPECT_EQ(ticker.interval(), 1005);  // not 5 ms: the last wait ends on the moment
    clocks.pass(1004);
    engine.tick(kCountdown);
    EXPECT_TRUE(carrier.executed.isEmpty());  // a millisecond early fires nothing
    EXPECT_EQ(ticker.interval(), 1);
    clocks.pass(1);
    engine.tick(kCountdown);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
}

}  // namespace
}  // namespace halvane
