#include <gtest/gtest.h>

#include <iomanip>

#include "schedulers/countdown.h"
#include "schedulers/date_timer.h"
#include "support/recording_trigger_host.h"

namespace halvane {
namespace {

using testing::RecordingTriggerHost;
using testing::TestTimers;

TEST(DayCount, LocalDateAndTimeAsDaysSince1899) {
    EXPECT_EQ(DayCount(QDate(1899, 12, 30), QTime(0, 0)), 0.0);
    EXPECT_EQ(DayCount(QDate(1970, 1, 1), QTime(0, 0)), 25569.0);
    EXPECT_EQ(DayCount(QDate(2024, 1, 1), QTime(12, 0)), 45292.5);
    EXPECT_EQ(DayCount(QDate(2024, 1, 1), QTime(6, 0)), 45292.25);
}

TEST(UnixSeconds, RoundsToTheNearestSecondWithHalvesToEven) {
    // Day counts of the form 25569 + m/256 are exact in binary and give m x 337.5 seconds,
    // so the odd m land exactly on a half.
    const std::pair<double, qint64> cases[] = {
        {25569.0, 0},
        {25568.0, -86400},
        {45292.5, 1704110400},         // 2024-01-01 12:00
        {25569.0 + 1.0 / 256, 338},    // 337.5 -> 338
        {25569.0 + 3.0 / 256, 1012},   // 1012.5 -> 1012
        {25569.0 + 5.0 / 256, 1688},   // 1687.5 -> 1688
        {25569.0 + 7.0 / 256, 2362},   // 2362.5 -> 2362
        {25569.0 - 1.0 / 256, -338},   // -337.5 -> -338
        {25569.0 - 3.0 / 256, -1012},  // -1012.5 -> -1012
        {25569.0 + 0.4 / 86400, 0},    // 0.4 s
        {25569.0 + 0.6 / 86400, 1},    // 0.6 s
        {25569.0 + 1.2 / 86400, 1},
    };
    for (const auto& [dayCount, seconds] : cases) {
        EXPECT_EQ(UnixSeconds(dayCount), seconds) << std::setprecision(17) << dayCount;
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, double> cases[] = {
        {0.5, 0.0},   {1.5, 2.0},   {2.5, 2.0},       {3.5, 4.0},  {-0.5, 0.0},
        {-1.5, -2.0}, {-2.5, -2.0}, {2.49, 2.0},      {2.51, 3.0}, {-2.51, -3.0},
        {7.0, 7.0},   {-7.0, -7.0}, {1e9 + 0.5, 1e9},
    };
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    }
}

struct DateTimerFixture : ::testing::Test {
    RecordingTriggerHost host;
    TestTimers t;
    std::optional<ActionKind> selected = ActionKind::PowerOff;
    QStringList errors;
    QDateTime now{QDate(2024, 3, 10), QTime(14, 0, 0, 250)};
    DateTimer timer{host, t.timers, [this] { return selected; },
                    [this](const QString& text) { errors << text; }, [this] { return now; }};
    RunNowRequest& runNow = timer.runNowRequest();

    bool startIn(int seconds) {
        const QDateTime target = now.addSecs(seconds);
        return timer.start(target.date(), target.time());
    }
    int tickUntilStopped(int limit) {
        int ticks = 0;
        while (t.date.isActive() && ticks < limit) {
            timer.tick();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(DateTimerFixture, CountIsTheDifferenceOfTheTwoReadings) {
    // The target's fraction of a second drops out; now keeps its milliseconds.
    const std::tuple<QDateTime, QDateTime, int> cases[] = {
        {QDateTime(QDate(2024, 3, 10), QTime(14, 0, 0, 250)),
         QDateTime(QDate(2024, 3, 10), QTime(15, 0, 0, 999)), 3600},
        {QDateTime(QDate(2024, 3, 10), QTime(14, 0, 0, 600)),  // now rounds up to 14:00:01
         QDateTime(QDate(2024, 3, 10), QTime(14, 1, 0)), 59},
        {QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59)),
         QDateTime(QDate(2024, 3, 13), QTime(23, 59, 59)), 259200},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 0)), QDateTime(QDate(2025, 1, 1), QTime(1, 0)),
         7200},
    };
    for (const auto& [present, target, count] : cases) {
        now = present;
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
    timer.tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Power off in"));
    EXPECT_EQ(host.panel7, QStringLiteral("00:00:02"));
    // The time followed by 45 blanks erases the previous text, then the time alone.
    EXPECT_EQ(host.drawn, (QStringList{"00:00:02" + QString(45, QLatin1Char(' ')), "00:00:02"}));

    selected = ActionKind::Hibernate;  // the selection is read at every tick
    host.force = false;
    timer.tick();
    EXPECT_EQ(host.panel6, QStringLiteral("Hibernate in"));
    EXPECT_TRUE(host.executed.isEmpty());
    timer.tick();
    EXPECT_EQ(host.executed, QStringList{"4:0"});
    EXPECT_FALSE(t.date.isActive());
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
    EXPECT_EQ(host.drawn.last(), QStringLiteral("00:00:00"));  // the window keeps 00:00:00
}

TEST_F(DateTimerFixture, HoursAreNotLimited) {
    ASSERT_TRUE(startIn(3 * 86400 + 1));
    timer.tick();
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
            timer.tick();
        }
    };
    ASSERT_TRUE(startIn(31));
    timer.tick();  // 30: opens the window; the nested ticks reach 0 and fire
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(t.date.isActive());
    EXPECT_GE(host.warningCloses, 1);
    // The opening tick takes no step after the window has closed.
    EXPECT_EQ(tickUntilStopped(5), 0);
    EXPECT_EQ(host.executed.size(), 1);
}

TEST_F(DateTimerFixture, ClosingTheWarningEarlyDoesNotStopTheAction) {
    host.whileWarningOpen = [this] { timer.tick(); };  // 29, then the user closes it
    ASSERT_TRUE(startIn(31));
    timer.tick();
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_EQ(timer.secondsLeft(), 29);
    EXPECT_EQ(tickUntilStopped(100), 29);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
}

TEST_F(DateTimerFixture, RunNowFiresAtTheNextTick) {
    ASSERT_TRUE(startIn(600));
    timer.tick();
    runNow.requested = true;
    timer.tick();
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(runNow.requested);
    EXPECT_FALSE(t.date.isActive());
}

TEST_F(DateTimerFixture, TicksFallOnWholeSecondsSoTheLastComesAtTheChosenSecond) {
    // The count rounds the part of a second away; the first tick makes up for it.
    const struct {
        int nowMs;
        int count;
        int firstTickMs;
    } cases[] = {{250, 10, 750}, {750, 9, 1250}, {0, 10, 1000}, {500, 10, 500}};
    for (const auto& c : cases) {
        now = QDateTime(QDate(2024, 3, 10), QTime(14, 0, 0, c.nowMs));
        ASSERT_TRUE(timer.start(QDate(2024, 3, 10), QTime(14, 0, 10))) << c.nowMs;
        EXPECT_EQ(timer.secondsLeft(), c.count) << c.nowMs;
        EXPECT_EQ(t.date.interval(), c.firstTickMs) << c.nowMs;
        // first tick + (count - 1) seconds = the time from now to the target
        EXPECT_EQ(c.firstTickMs + (c.count - 1) * 1000, 10000 - c.nowMs);
        timer.tick();
        EXPECT_EQ(t.date.interval(), 1000) << c.nowMs;
        EXPECT_TRUE(t.date.isActive());
    }
}

TEST_F(DateTimerFixture, RunNowFiresOnlyTheTriggerThatOpenedTheWarning) {
    // A countdown of ten minutes and a date target 31 s ahead; the date timer's warning opens
    // and the user presses "Run now" in it.
    Countdown countdown{host, t.timers, [] { return ActionKind::Hibernate; }, [] {}};
    countdown.start(QTime(0, 10, 0));
    ASSERT_TRUE(startIn(31));
    host.whileWarningOpen = [&] {
        ASSERT_EQ(host.warningRequester, &timer.runNowRequest());
        host.warningRequester->requested = true;  // "Run now"
        countdown.tick();                         // the countdown ticks first: it must go on
        EXPECT_TRUE(host.executed.isEmpty());
        timer.tick();  // the date timer fires
    };
    countdown.tick();
    timer.tick();  // 30 left: opens the warning
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(t.date.isActive());
    EXPECT_TRUE(t.countdown.isActive());
    EXPECT_FALSE(countdown.runNowRequest().requested);
    // The countdown keeps its own pace and fires only at its end.
    host.whileWarningOpen = nullptr;
    host.warning = false;
    int ticks = 0;
    while (t.countdown.isActive() && ticks < 1000) {
        countdown.tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 600 - 2);
    EXPECT_EQ(host.executed, (QStringList{"0:1", "4:1"}));
}

TEST_F(DateTimerFixture, StartForgetsAnOldRunNowAndCancelsAPendingClose) {
    ASSERT_TRUE(startIn(100));
    runNow.requested = true;  // left over from a warning closed by Stop
    StopAllTriggers(host, t.timers);
    ASSERT_TRUE(t.closeTimeLeft.isActive());
    ASSERT_TRUE(startIn(100));
    EXPECT_FALSE(t.closeTimeLeft.isActive());  // the time-left window stays
    timer.tick();
    EXPECT_TRUE(host.executed.isEmpty());
}

TEST_F(DateTimerFixture, RunsBesideACountdownAndEachFiresOnItsOwn) {
    Countdown countdown{host, t.timers, [] { return ActionKind::Reboot; }, [] {}};
    countdown.start(QTime(0, 0, 2));
    ASSERT_TRUE(startIn(4));
    EXPECT_TRUE(t.countdown.isActive());  // the date timer's Start ends nothing
    EXPECT_TRUE(t.date.isActive());
    for (int i = 0; i < 4; ++i) {
        if (t.countdown.isActive()) {
            countdown.tick();
        }
        if (t.date.isActive()) {
            timer.tick();
        }
    }
    EXPECT_EQ(host.executed, (QStringList{"1:1", "0:1"}));
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_FALSE(t.date.isActive());
}

TEST_F(DateTimerFixture, CountdownStartEndsTheDateTimer) {
    ASSERT_TRUE(startIn(100));
    Countdown countdown{host, t.timers, [] { return ActionKind::Reboot; }, [] {}};
    countdown.start(QTime(0, 1, 0));
    EXPECT_FALSE(t.date.isActive());
}

TEST_F(DateTimerFixture, StartAgainTakesTheNewCount) {
    ASSERT_TRUE(startIn(100));
    timer.tick();
    ASSERT_TRUE(startIn(50));
    EXPECT_TRUE(t.date.isActive());
    timer.tick();
    EXPECT_EQ(timer.secondsLeft(), 49);
}

TEST_F(DateTimerFixture, SharedStopEndsItAndClearsThePanels) {
    ASSERT_TRUE(startIn(100));
    timer.tick();
    t.countdown.start();
    StopAllTriggers(host, t.timers);
    EXPECT_FALSE(t.date.isActive());
    EXPECT_FALSE(t.countdown.isActive());
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(host.panel7.isEmpty());
    EXPECT_TRUE(t.closeTimeLeft.isActive());
    EXPECT_EQ(timer.secondsLeft(), 99);  // the count stays as it was
}

}  // namespace
}  // namespace halvane
