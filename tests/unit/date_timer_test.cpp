#include <gtest/gtest.h>

#include "schedulers/countdown.h"
#include "schedulers/date_timer.h"
#include "support/fake_clocks.h"
#include "support/recording_trigger_host.h"
#include "support/scoped_time_zone.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::RecordingTriggerHost;
using testing::TestTimers;

qint64 localMs(const QDate& date, const QTime& time) {
    return QDateTime(date, time).toMSecsSinceEpoch();
}

struct DateTimerFixture : ::testing::Test {
    RecordingTriggerHost host;
    TestTimers t;
    FakeClocks clocks;
    std::optional<ActionKind> selected = ActionKind::PowerOff;
    QStringList errors;
    DateTimer timer{host, t.timers, clocks.board, [this] { return selected; },
                    [this](const QString& text) { errors << text; }};
    RunNowRequest& runNow = timer.runNowRequest();

    DateTimerFixture() { clocks.wall.ms = localMs(QDate(2024, 3, 10), QTime(14, 0, 0)); }

    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(clocks.wall.ms); }
    bool startIn(int seconds) {
        const QDateTime target = now().addSecs(seconds);
        return timer.start(target.date(), target.time());
    }
    // The timer's wait goes by on time, then it ticks.
    void tick() {
        clocks.passTimer(t.date);
        timer.tick();
    }
    int tickUntilStopped(int limit) {
        int ticks = 0;
        while (t.date.isActive() && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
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
        ASSERT_TRUE(timer.start(target.date(), target.time()));
        EXPECT_EQ(timer.secondsLeft(), count) << target.toString().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DateTimerFixture, TargetNotInTheFutureShowsAnErrorAndStartsNothing) {
    host.timeLeftOption = true;
    for (int offset : {0, -1, -86400}) {
        errors.clear();
        EXPECT_FALSE(startIn(offset)) << offset;
        EXPECT_EQ(errors, QStringList{"The chosen date and time have already passed."});
        EXPECT_FALSE(t.date.isActive());
        EXPECT_EQ(host.timeLeftShown, 0);
    }
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(DateTimerFixture, PastTargetLeavesARunningDateTimerAlone) {
    ASSERT_TRUE(startIn(100));
    EXPECT_FALSE(startIn(-5));
    EXPECT_TRUE(t.date.isActive());
    EXPECT_EQ(timer.secondsLeft(), 100);
}

TEST_F(DateTimerFixture, TicksShowTheTimeWithItsOwnEraserAndFireOnce) {
    host.timeLeftOption = true;
    ASSERT_TRUE(startIn(3));
    EXPECT_EQ(host.timeLeftShown, 1);
    tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:02"));
    // The time followed by 45 blanks erases the previous text, then the time alone.
    EXPECT_EQ(host.drawn, (QStringList{"00:00:02" + QString(45, QLatin1Char(' ')), "00:00:02"}));

    selected = ActionKind::Hibernate;  // the selection is read at every tick
    host.force = false;
    tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Hibernate in"));
    EXPECT_TRUE(host.executed.isEmpty());
    tick();
    EXPECT_EQ(host.executed, QStringList{"4:0"});
    EXPECT_FALSE(t.date.isActive());
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
    EXPECT_EQ(host.drawn.last(), QStringLiteral("00:00:00"));  // the window keeps 00:00:00
}

TEST_F(DateTimerFixture, HoursAreNotLimited) {
    ASSERT_TRUE(startIn(3 * 86400 + 1));
    tick();
    EXPECT_EQ(host.panel7, QStringLiteral("72:00:00"));
}

TEST_F(DateTimerFixture, FiresOnTheNthTickAndWarnsThirtySecondsBefore) {
    const std::tuple<int, bool, int> cases[] = {
        {1, true, 0}, {30, true, 0}, {31, true, 1}, {45, true, 1}, {45, false, 0},
    };
    for (const auto& [seconds, warning, warnings] : cases) {
        host = RecordingTriggerHost{};
        host.warning = warning;
        ASSERT_TRUE(startIn(seconds));
        EXPECT_EQ(tickUntilStopped(1000), seconds) << seconds;
        EXPECT_EQ(host.warningsOpened, warnings) << seconds;
        EXPECT_EQ(host.executed, QStringList{"0:1"}) << seconds;
    }
}

TEST_F(DateTimerFixture, NestedTicksInsideTheWarningFireExactlyOnce) {
    host.whileWarningOpen = [this] {
        for (int i = 0; i < 40 && t.date.isActive(); ++i) {
            tick();
        }
    };
    ASSERT_TRUE(startIn(31));
    tick();  // 30: opens the window; the nested ticks reach 0 and fire
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(t.date.isActive());
    EXPECT_GE(host.warningCloses, 1);
    // The opening tick takes no step after the window has closed.
    EXPECT_EQ(tickUntilStopped(5), 0);
    EXPECT_EQ(host.executed.size(), 1);
}

TEST_F(DateTimerFixture, ClosingTheWarningEarlyDoesNotStopTheAction) {
    host.whileWarningOpen = [this] { tick(); };  // 29, then the user closes it
    ASSERT_TRUE(startIn(31));
    tick();
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_EQ(timer.secondsLeft(), 29);
    EXPECT_EQ(tickUntilStopped(100), 29);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_EQ(host.warningsOpened, 1);
}

TEST_F(DateTimerFixture, RunNowFiresAtTheNextTick) {
    ASSERT_TRUE(startIn(600));
    tick();
    runNow.requested = true;
    tick();
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(runNow.requested);
    EXPECT_FALSE(t.date.isActive());
}

TEST_F(DateTimerFixture, TicksFallOnWholeSecondsBeforeTheTargetSoTheLastComesOnIt) {
    const struct {
        int nowMs;
        int count;
        int firstTickMs;
    } cases[] = {{250, 10, 750}, {750, 9, 250}, {0, 10, 1000}, {500, 10, 500}, {990, 9, 1010}};
    for (const auto& c : cases) {
        clocks.wall.ms = localMs(QDate(2024, 3, 10), QTime(14, 0, 0, c.nowMs));
        ASSERT_TRUE(timer.start(QDate(2024, 3, 10), QTime(14, 0, 10))) << c.nowMs;
        EXPECT_EQ(timer.secondsLeft(), c.count) << c.nowMs;
        EXPECT_EQ(t.date.interval(), c.firstTickMs) << c.nowMs;
        tick();
        EXPECT_EQ(t.date.interval(), 1000) << c.nowMs;
        // A tick that comes a few milliseconds late is made up for by the next wait.
        clocks.pass(7);
        timer.tick();
        EXPECT_EQ(t.date.interval(), 993) << c.nowMs;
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
    host.warning = false;
    for (const auto& c : cases) {
        const testing::ScopedTimeZone zone(c.zone);
        if (!zone.applied(QDate(2026, 7, 1), c.zone[0] == 'E' ? 7200 : -14400)) {
            GTEST_SKIP() << "the C library does not know " << c.zone;
        }
        clocks.wall.ms = localMs(c.startDay, QTime(12, 0));
        ASSERT_TRUE(timer.start(c.startDay.addDays(2), QTime(12, 0))) << c.zone;
        EXPECT_EQ(timer.secondsLeft(), c.hours * 3600) << c.zone << " " << c.startDay.month();
        EXPECT_EQ(timer.count().wallDeadlineMs(), c.targetUtcMs) << c.zone;
        clocks.wall.ms = c.targetUtcMs - 1;
        timer.tick();
        EXPECT_TRUE(host.executed.isEmpty()) << c.zone;
        clocks.wall.ms = c.targetUtcMs;
        timer.tick();
        EXPECT_EQ(host.executed, QStringList{"0:1"}) << c.zone;
        host.executed.clear();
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
        errors.clear();
        t.date.stop();
        const bool started = timer.start(c.date, c.time);
        EXPECT_EQ(started, c.utcMs != 0) << c.zone;
        if (c.utcMs == 0) {
            EXPECT_EQ(errors, QStringList{DateTimer::kSkippedTimeMessage}) << c.zone;
            EXPECT_FALSE(t.date.isActive());
        } else {
            EXPECT_EQ(timer.count().wallDeadlineMs(), c.utcMs) << c.zone;
        }
    }
}

TEST_F(DateTimerFixture, ClockStepsBothWaysMoveTheTimeLeftNotTheMoment) {
    host.warning = false;
    ASSERT_TRUE(startIn(180));
    const qint64 target = timer.count().wallDeadlineMs();
    tick();
    clocks.stepWall(120'000);  // the clock is set two minutes ahead
    tick();
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:58"));
    clocks.stepWall(-3'600'000);  // an hour back
    tick();
    EXPECT_EQ(host.panel7, QStringLiteral("01:00:57"));
    EXPECT_EQ(timer.count().wallDeadlineMs(), target);
    EXPECT_TRUE(host.executed.isEmpty());
    clocks.wall.ms = target;
    timer.tick();
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

TEST_F(DateTimerFixture, AJumpPastThirtySecondsOpensTheWarningWithTheTimeLeft) {
    int warnedWith = -1;
    host.whileWarningOpen = [&] { warnedWith = timer.secondsLeft(); };
    ASSERT_TRUE(startIn(120));
    tick();
    clocks.pass(100'000);  // paused for 100 s
    timer.tick();
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(warnedWith, 19);
    EXPECT_EQ(tickUntilStopped(100), 19);
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

// The clock set back an hour while the warning is open: the warning goes (the main window is
// usable again) and comes back when 30 seconds are left; the action runs once, at its moment.
TEST_F(DateTimerFixture, TheWarningFollowsTheTimeLeftAndGoesWhenTheClockIsSetBack) {
    ASSERT_TRUE(startIn(40));
    const qint64 target = timer.count().wallDeadlineMs();
    int opened = 0;
    QList<int> stillOpenAfterStepBack;
    host.whileWarningOpen = [&] {
        if (++opened > 1) {
            return;  // the second warning: left alone, the outer loop ticks on
        }
        tick();
        tick();
        clocks.stepWall(-3'600'000);
        tick();
        stillOpenAfterStepBack << (host.warningOpen ? 1 : 0);
    };
    for (int i = 0; i < 10; ++i) {
        tick();  // 39 .. 30: the warning opens at 30
    }
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.warningSeconds, (QList<int>{29, 28}));  // what it showed meanwhile
    EXPECT_EQ(stillOpenAfterStepBack, QList<int>{0});
    EXPECT_EQ(host.warningsWithdrawn, 1);
    EXPECT_EQ(host.panel7, QStringLiteral("01:00:27"));
    EXPECT_TRUE(host.executed.isEmpty());

    // An hour later, 30 seconds ahead of the moment, it opens again.
    while (t.date.isActive() && host.warningsOpened < 2) {
        tick();
    }
    EXPECT_EQ(host.warningsOpened, 2);
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:30"));
    EXPECT_EQ(tickUntilStopped(100), 30);
    EXPECT_EQ(clocks.wall.ms, target);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

TEST_F(DateTimerFixture, AStartOverWhileTheWarningIsOpenTakesItAway) {
    ASSERT_TRUE(startIn(31));
    host.whileWarningOpen = [&] {
        ASSERT_TRUE(startIn(600));  // a script's new target while the warning is open
        tick();
        EXPECT_FALSE(host.warningOpen);
    };
    tick();
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.warningsWithdrawn, 1);
    EXPECT_EQ(timer.secondsLeft(), 599);
}

TEST_F(DateTimerFixture, StartForgetsAnOldRunNowAndCancelsAPendingClose) {
    ASSERT_TRUE(startIn(100));
    runNow.requested = true;  // left over from a warning closed by Stop
    StopAllTriggers(host, t.timers, clocks.board);
    ASSERT_TRUE(t.closeTimeLeft.isActive());
    ASSERT_TRUE(startIn(100));
    EXPECT_FALSE(t.closeTimeLeft.isActive());  // the time-left window stays
    tick();
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(DateTimerFixture, StartAgainTakesTheNewTarget) {
    ASSERT_TRUE(startIn(100));
    tick();
    ASSERT_TRUE(startIn(50));
    EXPECT_TRUE(t.date.isActive());
    tick();
    EXPECT_EQ(timer.secondsLeft(), 49);
}

TEST_F(DateTimerFixture, SharedStopEndsItAndClearsThePanels) {
    ASSERT_TRUE(startIn(100));
    tick();
    t.countdown.start();
    StopAllTriggers(host, t.timers, clocks.board);
    EXPECT_FALSE(t.date.isActive());
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
    EXPECT_TRUE(t.closeTimeLeft.isActive());
}

// --- beside a countdown -------------------------------------------------------------------------

struct TwoTriggersFixture : DateTimerFixture {
    std::optional<ActionKind> countdownAction = ActionKind::Reboot;
    Countdown countdown{host, t.timers, clocks.board, [this] { return countdownAction; }, [] {}};

    // One second goes by; each running trigger ticks, the countdown first.
    void second() {
        clocks.pass(1000);
        if (t.countdown.isActive()) {
            countdown.tick();
        }
        if (t.date.isActive()) {
            timer.tick();
        }
    }
};

TEST_F(TwoTriggersFixture, RunsBesideACountdownAndEachFiresOnItsOwn) {
    countdown.start(QTime(0, 0, 2));
    ASSERT_TRUE(startIn(4));
    EXPECT_TRUE(t.countdown.isActive());  // the date timer's Start ends nothing
    EXPECT_TRUE(t.date.isActive());
    for (int i = 0; i < 4; ++i) {
        second();
    }
    EXPECT_EQ(host.executed, (QStringList{"1:1", "0:1"}));
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_FALSE(t.date.isActive());
}

TEST_F(TwoTriggersFixture, TheStatusShowsTheTriggerDueFirstWhicheverTicks) {
    countdown.start(QTime(0, 10, 0));
    ASSERT_TRUE(startIn(300));
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        second();
        shown << host.panel6 + QLatin1Char(' ') + host.panel7;
    }
    EXPECT_EQ(shown, (QStringList{"Power off in 00:04:59", "Power off in 00:04:58",
                                  "Power off in 00:04:57"}));
    t.date.stop();  // the date timer ends: the countdown takes the panels over
    second();
    EXPECT_EQ(host.panel6 + QLatin1Char(' ') + host.panel7, QStringLiteral("Reboot in 00:09:56"));
}

TEST_F(TwoTriggersFixture, RunNowFiresOnlyTheTriggerThatOpenedTheWarning) {
    // A countdown of ten minutes and a date target 31 s ahead; the date timer's warning opens
    // and the user presses "Run now" in it.
    countdownAction = ActionKind::Hibernate;
    countdown.start(QTime(0, 10, 0));
    ASSERT_TRUE(startIn(31));
    host.whileWarningOpen = [&] {
        ASSERT_EQ(host.warningRequester, &timer.runNowRequest());
        host.warningRequester->requested = true;  // "Run now"
        clocks.pass(1000);
        countdown.tick();  // the countdown ticks first: it must go on
        EXPECT_TRUE(host.executed.isEmpty());
        timer.tick();  // the date timer fires
    };
    second();  // 30 left: the date timer opens the warning
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(t.date.isActive());
    EXPECT_TRUE(t.countdown.isActive());
    EXPECT_FALSE(countdown.runNowRequest().requested);
    // The countdown keeps its own pace and fires only at its end.
    host.whileWarningOpen = nullptr;
    host.warning = false;
    int seconds = 0;
    while (t.countdown.isActive() && seconds < 1000) {
        second();
        ++seconds;
    }
    EXPECT_EQ(seconds, 600 - 2);
    EXPECT_EQ(host.executed, (QStringList{"0:1", "4:1"}));
}

TEST_F(TwoTriggersFixture, ATriggerFollowsOnlyTheWarningItOpened) {
    // The date timer's warning is open; the countdown, ten minutes from its moment, ticks
    // beside it and neither takes the warning away nor writes its time into it.
    countdown.start(QTime(0, 10, 0));
    ASSERT_TRUE(startIn(31));
    host.whileWarningOpen = [&] {
        second();
        second();
    };
    second();
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.warningsWithdrawn, 0);
    EXPECT_EQ(host.warningSeconds, (QList<int>{29, 28}));
}

TEST_F(TwoTriggersFixture, CountdownStartEndsTheDateTimer) {
    ASSERT_TRUE(startIn(100));
    countdown.start(QTime(0, 1, 0));
    EXPECT_FALSE(t.date.isActive());
}

}  // namespace
}  // namespace halvane
