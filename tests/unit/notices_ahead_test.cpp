// Notices ahead of a timer's moment: which leads show and when, their text, the buttons, and
// their withdrawal.
#include <gtest/gtest.h>

#include "app/notices_ahead.h"
#include "support/engine_fixture.h"
#include "support/fake_notices.h"
#include "support/scoped_locale.h"

namespace halvane {
namespace {

using platform::NoticeChoice;

// The parsed list is sorted largest first with duplicates removed. Zero, 1441 and a number too
// long to fit are dropped, while 1440 stays.
TEST(NoticeLeadMinutes, NumbersApartByCommasOrBlanksLargestFirstEachOnce) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"10, 1", {10, 1}},
        {"1,10", {10, 1}},
        {" 5  15 ", {15, 5}},
        {"", {}},
        {"0", {}},
        {"5, 5, 5", {5}},
        {"1441, 1440", {1440}},
        {",,, 3 ,", {3}},
        {"99999999999999", {}},
    };
    for (const auto& [text, minutes] : cases) {
        EXPECT_EQ(noticeLeadMinutes(QLatin1String(text)), minutes) << text;
    }
}

// The en_GB locale keeps the notice times in the 24-hour form "23:12". The wall clock starts at
// 23:00 with leads of 10 and 1 minutes.
struct NoticesAheadTest : ::testing::Test, testing::EngineFixture {
    testing::ScopedLocale locale{QLocale(QStringLiteral("en_GB"))};
    testing::FakeNotices notices;
    NoticesAhead ahead{engine, &notices};

    NoticesAheadTest() {
        clocks.wall.ms = QDateTime(QDate(2030, 1, 1), QTime(23, 0)).toMSecsSinceEpoch();
        ahead.setLeadMinutes({10, 1});
    }
    // Ticks the countdown until `secondsLeft` are left.
    void countdownTo(int secondsLeft) {
        // The loop also stops once the countdown fires and is disarmed, so a target below zero
        // cannot tick forever.
        while (engine.isArmed(TriggerKind::Countdown) &&
               engine.countdown().secondsLeft() > secondsLeft) {
            tick(TriggerKind::Countdown);
        }
    }
};

// The timer is armed at 23:00 for 720 seconds, so the moment is 23:12. Nothing shows at 601
// seconds left, the 10-minute notice shows by 540, and the 1-minute notice shows once between 60
// and 50. Firing then withdraws it, making three calls in all.
TEST_F(NoticesAheadTest, ATwelveMinuteCountdownGetsEachNoticeOnceThenTheyGoAtTheFiring) {
    ASSERT_FALSE(engine.arm(Arming::countdown(12 * 60, ActionKind::PowerOff)));
    countdownTo(601);
    EXPECT_TRUE(notices.calls.isEmpty());
    countdownTo(540);
    EXPECT_EQ(notices.calls,
              QStringList{"show Halvane|Halvane will power off this computer at 23:12, in 10 "
                          "minutes."});
    countdownTo(60);
    countdownTo(50);
    ASSERT_EQ(notices.calls.size(), 2);
    EXPECT_EQ(notices.calls[1],
              "show Halvane|Halvane will power off this computer at 23:12, in 1 minute.");
    tickUntilStopped(TriggerKind::Countdown, 100);
    EXPECT_EQ(notices.calls.last(), "withdraw");
    EXPECT_EQ(notices.calls.size(), 3);
}

// A 300-second countdown starts inside the 10-minute lead, so only the 1-minute notice ever shows.
TEST_F(NoticesAheadTest, ALeadAlreadyPassedWhenArmedIsNotShown) {
    ASSERT_FALSE(engine.arm(Arming::countdown(5 * 60, ActionKind::Reboot)));
    countdownTo(61);
    EXPECT_TRUE(notices.calls.isEmpty());
    countdownTo(60);
    EXPECT_EQ(notices.calls.size(), 1);
}

// Postponing adds 900 seconds, giving 600 + 900 = 1500 left and a moment of 23:27. The 10-minute
// lead shows again when 600 seconds are left.
TEST_F(NoticesAheadTest, PostponeFromTheNoticeMovesTheMomentAndTheLeadsComeAgain) {
    ASSERT_FALSE(engine.arm(Arming::countdown(12 * 60, ActionKind::PowerOff)));
    countdownTo(600);
    ASSERT_EQ(notices.calls.size(), 1);
    notices.choose(NoticeChoice::Postpone);
    EXPECT_EQ(engine.countdown().secondsLeft(), 600 + 15 * 60);
    EXPECT_EQ(notices.calls.last(), "withdraw") << "it named the old moment";
    countdownTo(600);
    EXPECT_EQ(notices.calls.last(),
              "show Halvane|Halvane will power off this computer at 23:27, in 10 minutes.");
}

// Open calls the callback and leaves the timer armed, while Cancel disarms it and withdraws the
// notice with no action run.
TEST_F(NoticesAheadTest, CancelStopsTheTimerAndOpenAsksForTheWindow) {
    int opened = 0;
    ahead.setOpenWindow([&] { ++opened; });
    ASSERT_FALSE(engine.arm(Arming::countdown(11 * 60, ActionKind::Hibernate)));
    countdownTo(600);
    notices.choose(NoticeChoice::Open);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
    notices.choose(NoticeChoice::Cancel);
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_EQ(notices.calls.last(), "withdraw");
    EXPECT_TRUE(carrier.executed.isEmpty());
}

// The alarm clock, the CPU idle timer and an empty lead list each run past both leads without
// showing anything.
TEST_F(NoticesAheadTest, NoneForTheAlarmClockTheCpuTimerOrAnEmptyList) {
    ASSERT_FALSE(engine.arm(Arming::countdown(11 * 60, ActionKind::AlarmClock)));
    countdownTo(30);
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({11, 100}, ActionKind::PowerOff)));
    for (int i = 0; i < 11 * 60 - 30; ++i) {
        tick(TriggerKind::CpuIdle);
    }
    ahead.setLeadMinutes({});
    ASSERT_FALSE(engine.arm(Arming::countdown(11 * 60, ActionKind::PowerOff)));
    countdownTo(30);
    EXPECT_TRUE(notices.calls.isEmpty()) << notices.calls.join(u'\n').toStdString();
}

}  // namespace
}  // namespace halvane
