// The date and time trigger, through the engine; beside a countdown.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/scoped_time_zone.h"

namespace halvane {
namespace {

using testing::EngineFixture;

constexpr TriggerKind kDate = TriggerKind::Date;
constexpr TriggerKind kCountdown = TriggerKind::Countdown;

qint64 localMs(const QDate& date, const QTime& time) {
    return QDateTime(date, time).toMSecsSinceEpoch();
}

struct DateTimerFixture : ::testing::Test, EngineFixture {
    std::optional<ActionKind> action = ActionKind::PowerOff;

    DateTimerFixture() { clocks.wall.ms = localMs(QDate(2024, 3, 10), QTime(14, 0, 0)); }

    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(clocks.wall.ms); }
    // The tab's Start for a local date and time.
    std::optional<ArmRefusal> start(const QDate& date, const QTime& time) {
        const auto moment = DateTrigger::momentOf(date, time);
        if (!moment) {
            return ArmRefusal{ArmRefusal::Reason::MomentSkipped, ActionKind::PowerOff, {}, {}};
        }
        return engine.arm(Arming::at(*moment, action));
    }
    bool startIn(int seconds) {
        const QDateTime target = now().addSecs(seconds);
        return !start(target.date(), target.time());
    }
    void tick() { EngineFixture::tick(kDate); }
    int tickUntilStopped(int limit) { return EngineFixture::tickUntilStopped(kDate, limit); }
    int secondsLeft() const { return engine.date().secondsLeft(); }
};

TEST_F(DateTimerFixture, CountIsTheDistanceToTheTargetMoment) {
    // The target's fraction of a second drops out; now keeps its milliseconds.
    const std::tuple<QDateTime, QDateTime, int> cases[] = {
        {QDateTime(QDate(2024, 3, 10), QTime(14, 0, 0, 250)),
         QDateTime(QDate(2024, 3, 10), QTime(15, 0, 0, 999)), 3600},
        {QDateTime(QDate(2024, 3, 10), QTime(14, 0, 0, 600)),  // 59.4 s: shown as 59
         QDateTime(QDate(2024, 3, 10), QTime(14, 1, 0)), 59},
        {QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59)),
         QDateTime(QDate(2024, 3, 13), QTime(23, 59, 59)), 259200},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 0)), QDateTime(QDate(2025, 1, 1), QTime(1, 0)),
         7200},
    };
    for (const auto& [present, target, count] : cases) {
        clocks.wall.ms = present.toMSecsSinceEpoch();
        ASSERT_FALSE(start(target.date(), target.time()));
        EXPECT_EQ(secondsLeft(), count) << target.toString().toStdString();
    }
}

TEST_F(DateTimerFixture, TargetNotInTheFutureIsRefusedAndStartsNothing) {
    engine.setOptions({true, true, true});
    for (int offset : {0, -1, -86400}) {
        const QDateTime target = now().addSecs(offset);
        const auto refused = start(target.date(), target.time());
        ASSERT_TRUE(refused) << offset;
        EXPECT_EQ(refused->message(),
                  QStringLiteral("The chosen date and time have already passed."));
        EXPECT_FALSE(armed(kDate));
    }
    EXPECT_EQ(seen.armed, 0);
    EXPECT_TRUE(carrier.asked.isEmpty());
    EXPECT_TRUE(carrier.executed.isEmpty());
}

TEST_F(DateTimerFixture, PastTargetLeavesARunningDateTimerAlone) {
    ASSERT_TRUE(startIn(100));
    EXPECT_FALSE(startIn(-5));
    EXPECT_TRUE(armed(kDate));
    EXPECT_EQ(secondsLeft(), 100);
}

TEST_F(DateTimerFixture, TicksShowTheTimeAndFireOnce) {
    ASSERT_TRUE(startIn(3));
    tick();
    EXPECT_EQ(seen.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:02"));
    EXPECT_EQ(seen.drawn, QStringList{"00:00:02"});

    engine.setAction(kDate, ActionKind::Hibernate);  // the tab's selection, read at every tick
    engine.setOptions({true, false, false});
    tick();
    EXPECT_EQ(seen.panel6, QStringLiteral("Hibernate in"));
    EXPECT_TRUE(carrier.executed.isEmpty());
    tick();
    EXPECT_EQ(carrier.executed, QStringList{"4:0"});
    EXPECT_FALSE(armed(kDate));
    EXPECT_TRUE(seen.panel6.isEmpty());
    EXPECT_TRUE(seen.panel7.isEmpty());
    EXPECT_EQ(seen.drawn.last(), QStringLiteral("00:00:00"));  // the window keeps 00:00:00
}

TEST_F(DateTimerFixture, HoursAreNotLimited) {
    ASSERT_TRUE(startIn(3 * 86400 + 1));
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("72:00:00"));
}

TEST_F(DateTimerFixture, FiresOnTheNthTickAndWarnsThirtySecondsBefore) {
    const std::tuple<int, bool, int> cases[] = {
        {1, true, 0}, {30, true, 0}, {31, true, 1}, {45, true, 1}, {45, false, 0},
    };
    for (const auto& [seconds, warnings, opened] : cases) {
        warning.opened = 0;
        carrier.executed.clear();
        engine.setOptions({warnings, true, false});
        ASSERT_TRUE(startIn(seconds));
        EXPECT_EQ(tickUntilStopped(1000), seconds) << seconds;
        EXPECT_EQ(warning.opened, opened) << seconds;
        EXPECT_EQ(carrier.executed, QStringList{"0:1"}) << seconds;
    }
}

TEST_F(DateTimerFixture, NestedTicksInsideTheWarningFireExactlyOnce) {
    warning.whileOpen = [this] {
        for (int i = 0; i < 40 && armed(kDate); ++i) {
            tick();
        }
    };
    ASSERT_TRUE(startIn(31));
    tick();  // 30: opens the window; the nested ticks reach 0 and fire
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_FALSE(armed(kDate));
    EXPECT_EQ(warning.closes, 1);
    // The opening tick takes no step after the window has closed.
    EXPECT_EQ(tickUntilStopped(5), 0);
    EXPECT_EQ(carrier.executed.size(), 1);
}

TEST_F(DateTimerFixture, ClosingTheWarningEarlyDoesNotStopTheAction) {
    warning.whileOpen = [this] { tick(); };  // 29, then the user closes it
    ASSERT_TRUE(startIn(31));
    tick();
    EXPECT_TRUE(carrier.executed.isEmpty());
    EXPECT_EQ(secondsLeft(), 29);
    EXPECT_EQ(tickUntilStopped(100), 29);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_EQ(warning.opened, 1);
}

TEST_F(DateTimerFixture, RunNowFiresAtTheNextTick) {
    ASSERT_TRUE(startIn(31));
    warning.whileOpen = [this] {
        engine.requestRunNow();
        tick();
    };
    tick();
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_FALSE(armed(kDate));
}

TEST_F(DateTimerFixture, TicksFallOnWholeSecondsBeforeTheTargetSoTheLastComesOnIt) {
    const struct {
        int nowMs;
        int count;
        int firstTickMs;
    } cases[] = {{250, 10, 750}, {750, 9, 250}, {0, 10, 1000}, {500, 10, 500}, {990, 9, 1010}};
    QTimer& ticker = timer(kDate);
    for (const auto& c : cases) {
        clocks.wall.ms = localMs(QDate(2024, 3, 10), QTime(14, 0, 0, c.nowMs));
        ASSERT_FALSE(start(QDate(2024, 3, 10), QTime(14, 0, 10))) << c.nowMs;
        EXPECT_EQ(secondsLeft(), c.count) << c.nowMs;
        EXPECT_EQ(ticker.interval(), c.firstTickMs) << c.nowMs;
        tick();
        EXPECT_EQ(ticker.interval(), 1000) << c.nowMs;
        // A tick that comes a few milliseconds late is made up for by the next wait.
        clocks.pass(7);
        engine.tick(kDate);
        EXPECT_EQ(ticker.interval(), 993) << c.nowMs;
    }
}

TEST_F(DateTimerFixture, DaylightSavingChangesInTheZoneOfTheTarget) {
    // Started at 12:00 local time the day before a change, the target 12:00 the day after:
    // 47 real hours in spring, 49 in autumn. The action runs at that moment, not an hour off.
    const struct {
        const char* zone;
        QDate startDay;
        qint64 targetUtcMs;
        int hours;
    } cases[] = {
        {"Europe/Berlin", QDate(2026, 3, 28), 1774864800000, 47},      // 03-30 10:00Z
        {"Europe/Berlin", QDate(2026, 10, 24), 1793012400000, 49},     // 10-26 11:00Z
        {"America/New_York", QDate(2026, 3, 7), 1773072000000, 47},    // 03-09 16:00Z
        {"America/New_York", QDate(2026, 10, 31), 1793638800000, 49},  // 11-02 17:00Z
    };
    engine.setOptions({false, true, false});
    for (const auto& c : cases) {
        const testing::ScopedTimeZone zone(c.zone);
        if (!zone.applied(QDate(2026, 7, 1), c.zone[0] == 'E' ? 7200 : -14400)) {
            GTEST_SKIP() << "the C library does not know " << c.zone;
        }
        clocks.wall.ms = localMs(c.startDay, QTime(12, 0));
        ASSERT_FALSE(start(c.startDay.addDays(2), QTime(12, 0))) << c.zone;
        EXPECT_EQ(secondsLeft(), c.hours * 3600) << c.zone << " " << c.startDay.month();
        EXPECT_EQ(engine.date().wallDeadlineMs(), c.targetUtcMs) << c.zone;
        clocks.wall.ms = c.targetUtcMs - 1;
        engine.tick(kDate);
        EXPECT_TRUE(carrier.executed.isEmpty()) << c.zone;
        clocks.wall.ms = c.targetUtcMs;
        engine.tick(kDate);
        EXPECT_EQ(carrier.executed, QStringList{"0:1"}) << c.zone;
        carrier.executed.clear();
    }
}

TEST_F(DateTimerFixture, TimesTheClocksSkipAreRefusedAndRepeatedTimesMeanTheFirst) {
    const struct {
        const char* zone;
        QDate date;
        QTime time;
        qint64 utcMs;  // 0: refused
    } cases[] = {
        {"Europe/Berlin", QDate(2026, 3, 29), QTime(2, 30), 0},
        {"Europe/Berlin", QDate(2026, 10, 25), QTime(2, 30), 1792888200000},  // 00:30Z (CEST)
        {"America/New_York", QDate(2026, 3, 8), QTime(2, 30), 0},
        {"America/New_York", QDate(2026, 11, 1), QTime(1, 30), 1793511000000},  // 05:30Z (EDT)
    };
    for (const auto& c : cases) {
        const testing::ScopedTimeZone zone(c.zone);
        if (!zone.applied(QDate(2026, 7, 1), c.zone[0] == 'E' ? 7200 : -14400)) {
            GTEST_SKIP() << "the C library does not know " << c.zone;
        }
        clocks.wall.ms = localMs(c.date.addDays(-1), QTime(12, 0));
        engine.stopAll();
        const auto refused = start(c.date, c.time);
        EXPECT_EQ(!refused, c.utcMs != 0) << c.zone;
        if (c.utcMs == 0) {
            EXPECT_EQ(refused->message(), DateTrigger::skippedTimeMessage()) << c.zone;
            EXPECT_FALSE(armed(kDate));
        } else {
            EXPECT_EQ(engine.date().wallDeadlineMs(), c.utcMs) << c.zone;
        }
    }
}

TEST_F(DateTimerFixture, ClockStepsBothWaysMoveTheTimeLeftNotTheMoment) {
    engine.setOptions({false, true, false});
    ASSERT_TRUE(startIn(180));
    const qint64 target = engine.date().wallDeadlineMs();
    tick();
    clocks.stepWall(120'000);  // the clock is set two minutes ahead
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:58"));
    clocks.stepWall(-3'600'000);  // an hour back
    tick();
    EXPECT_EQ(seen.panel7, QStringLiteral("01:00:57"));
    EXPECT_EQ(engine.date().wallDeadlineMs(), target);
    EXPECT_TRUE(carrier.executed.isEmpty());
    clocks.wall.ms = target;
    engine.tick(kDate);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
}

TEST_F(DateTimerFixture, AJumpPastThirtySecondsOpensTheWarningWithTheTimeLeft) {
    int warnedWith = -1;
    warning.whileOpen = [&] { warnedWith = secondsLeft(); };
    ASSERT_TRUE(startIn(120));
    tick();
    clocks.pass(100'000);  // paused for 100 s
    engine.tick(kDate);
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(warnedWith, 19);
    EXPECT_EQ(tickUntilStopped(100), 19);
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
}

// The clock set back an hour while the warning is open: the warning goes (the main window is
// usable again) and comes back when 30 seconds are left; the action runs once, at its moment.
TEST_F(DateTimerFixture, TheWarningFollowsTheTimeLeftAndGoesWhenTheClockIsSetBack) {
    ASSERT_TRUE(startIn(40));
    const qint64 target = engine.date().wallDeadlineMs();
    int opened = 0;
    QList<int> stillOpenAfterStepBack;
    warning.whileOpen = [&] {
        if (++opened > 1) {
            return;  // the second warning: left alone, the outer loop ticks on
        }
        tick();
        tick();
        clocks.stepWall(-3'600'000);
        tick();
        stillOpenAfterStepBack << (warning.open ? 1 : 0);
    };
    for (int i = 0; i < 10; ++i) {
        tick();  // 39 .. 30: the warning opens at 30
    }
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(warning.seconds, (QList<int>{29, 28}));  // what it showed meanwhile
    EXPECT_EQ(stillOpenAfterStepBack, QList<int>{0});
    EXPECT_EQ(warning.closes, 1);
    EXPECT_EQ(seen.panel7, QStringLiteral("01:00:27"));
    EXPECT_TRUE(carrier.executed.isEmpty());

    // An hour later, 30 seconds ahead of the moment, it opens again.
    while (armed(kDate) && warning.opened < 2) {
        tick();
    }
    EXPECT_EQ(warning.opened, 2);
    EXPECT_EQ(seen.panel7, QStringLiteral("00:00:30"));
    EXPECT_EQ(tickUntilStopped(100), 30);
    EXPECT_EQ(clocks.wall.ms, target);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
}

TEST_F(DateTimerFixture, AStartOverWhileTheWarningIsOpenTakesItAway) {
    ASSERT_TRUE(startIn(31));
    warning.whileOpen = [&] {
        ASSERT_TRUE(startIn(600));  // a script's new target while the warning is open
        EXPECT_FALSE(warning.open);
        tick();
    };
    tick();
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(warning.closes, 1);
    EXPECT_EQ(secondsLeft(), 599);
}

TEST_F(DateTimerFixture, StartAgainTakesTheNewTarget) {
    ASSERT_TRUE(startIn(100));
    tick();
    ASSERT_TRUE(startIn(50));
    EXPECT_TRUE(armed(kDate));
    tick();
    EXPECT_EQ(secondsLeft(), 49);
}

TEST_F(DateTimerFixture, SharedStopEndsItAndClearsThePanels) {
    ASSERT_TRUE(startIn(100));
    tick();
    engine.stopAll();
    EXPECT_FALSE(armed(kDate));
    EXPECT_TRUE(seen.panel6.isEmpty());
    EXPECT_TRUE(seen.panel7.isEmpty());
    EXPECT_EQ(seen.stops, QList<bool>{true});
    engine.stopAll();
    EXPECT_EQ(seen.stops, (QList<bool>{true, false})) << "nothing was armed the second time";
}

// --- beside a countdown -------------------------------------------------------------------------

struct TwoTriggersFixture : DateTimerFixture {
    std::optional<ActionKind> countdownAction = ActionKind::Reboot;

    void startCountdown(int seconds) {
        ASSERT_FALSE(engine.arm(Arming::countdown(seconds, countdownAction)));
    }
    // One second goes by; each armed trigger ticks, the countdown first.
    void second() {
        clocks.pass(1000);
        for (TriggerKind kind : {kCountdown, kDate}) {
            if (armed(kind)) {
                engine.tick(kind);
            }
        }
    }
};

TEST_F(TwoTriggersFixture, RunsBesideACountdownAndEachFiresOnItsOwn) {
    startCountdown(2);
    ASSERT_TRUE(startIn(4));
    EXPECT_TRUE(armed(kCountdown));  // the date timer's Start ends nothing
    EXPECT_TRUE(armed(kDate));
    for (int i = 0; i < 4; ++i) {
        second();
    }
    EXPECT_EQ(carrier.executed, (QStringList{"1:1", "0:1"}));
    EXPECT_FALSE(armed(kCountdown));
    EXPECT_FALSE(armed(kDate));
}

TEST_F(TwoTriggersFixture, TheStatusShowsTheTriggerDueFirstWhicheverTicks) {
    startCountdown(600);
    ASSERT_TRUE(startIn(300));
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        second();
        shown << seen.panel6 + QLatin1Char(' ') + seen.panel7;
    }
    EXPECT_EQ(shown, (QStringList{"Power off in 00:04:59", "Power off in 00:04:58",
                                  "Power off in 00:04:57"}));
    engine.trigger(kDate).stop();  // the date timer ends: the countdown takes the panels over
    second();
    EXPECT_EQ(seen.panel6 + QLatin1Char(' ') + seen.panel7, QStringLiteral("Reboot in 00:09:56"));
}

TEST_F(TwoTriggersFixture, RunNowFiresOnlyTheTriggerThatOpenedTheWarning) {
    // A countdown of ten minutes and a date target 31 s ahead; the date timer's warning opens
    // and the user presses "Run now" in it.
    countdownAction = ActionKind::Hibernate;
    startCountdown(600);
    ASSERT_TRUE(startIn(31));
    warning.whileOpen = [&] {
        engine.requestRunNow();  // "Run now"
        clocks.pass(1000);
        engine.tick(kCountdown);  // the countdown ticks first: it must go on
        EXPECT_TRUE(carrier.executed.isEmpty());
        engine.tick(kDate);  // the date timer fires
    };
    second();  // 30 left: the date timer opens the warning
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_FALSE(armed(kDate));
    EXPECT_TRUE(armed(kCountdown));
    // The countdown keeps its own pace and fires only at its end.
    warning.whileOpen = nullptr;
    engine.setOptions({false, true, false});
    int seconds = 0;
    while (armed(kCountdown) && seconds < 1000) {
        second();
        ++seconds;
    }
    EXPECT_EQ(seconds, 600 - 2);
    EXPECT_EQ(carrier.executed, (QStringList{"0:1", "4:1"}));
}

TEST_F(TwoTriggersFixture, ATriggerFollowsOnlyTheWarningItOpened) {
    // The date timer's warning is open; the countdown, ten minutes from its moment, ticks
    // beside it and neither takes the warning away nor writes its time into it.
    startCountdown(600);
    ASSERT_TRUE(startIn(31));
    warning.whileOpen = [&] {
        second();
        second();
    };
    second();
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(warning.closes, 0);
    EXPECT_EQ(warning.seconds, (QList<int>{29, 28}));
}

TEST_F(TwoTriggersFixture, CountdownStartEndsTheDateTimer) {
    ASSERT_TRUE(startIn(100));
    startCountdown(60);
    EXPECT_FALSE(armed(kDate));
}

}  // namespace
}  // namespace halvane
