// Keeping the machine awake while a trigger is armed: which actions, the reason, and the
// release before the action.
#include <gtest/gtest.h>

#include "app/stay_awake.h"
#include "support/engine_fixture.h"
#include "support/fake_sleep_inhibitor.h"
#include "support/scoped_locale.h"

namespace halvane {
namespace {

// Fixture members are built in declaration order after the EngineFixture base, so the engine and
// the inhibitor already exist when StayAwake is given a reference to one and a pointer to the
// other.
struct StayAwakeTest : ::testing::Test, testing::EngineFixture {
    // The locale is pinned so that the times inside the reason text come out in a predictable
    // form, such as the expected "23:40".
    testing::ScopedLocale locale{QLocale(QStringLiteral("en_GB"))};
    testing::FakeSleepInhibitor inhibitor;
    StayAwake awake{engine, &inhibitor};

    StayAwakeTest() {
        // The wall clock starts at 23:00, so a 40-minute countdown is due at 23:40 and a 15-minute
        // postpone moves it to 23:55.
        clocks.wall.ms = QDateTime(QDate(2030, 1, 1), QTime(23, 0)).toMSecsSinceEpoch();
    }
};

TEST_F(StayAwakeTest, HeldWhileAnActionThatNeedsTheMachineAwakeIsArmed) {
    // Each case pairs an action with whether arming it should take the hold. Suspend and
    // monitor-off expect no hold.
    const std::pair<ActionKind, bool> cases[] = {
        {ActionKind::PowerOff, true},    {ActionKind::Reboot, true},
        {ActionKind::LogOff, true},      {ActionKind::Hibernate, true},
        {ActionKind::AlarmClock, true},  {ActionKind::Suspend, false},
        {ActionKind::MonitorOff, false},
    };
    for (const auto& [action, held] : cases) {
        // arm returns something that is false when nothing was refused, hence ASSERT_FALSE. 40 *
        // 60 is 2,400 seconds.
        ASSERT_FALSE(engine.arm(Arming::countdown(40 * 60, action)));
        EXPECT_EQ(inhibitor.held, held) << int(action);
        // Stopping every trigger must drop the hold. Each case checks this, so the next case
        // starts released.
        engine.stopAll();
        EXPECT_FALSE(inhibitor.held) << int(action);
    }
}

TEST_F(StayAwakeTest, TheReasonNamesTheActionAndTheMomentAndFollowsAPostpone) {
    ASSERT_FALSE(engine.arm(Arming::countdown(40 * 60, ActionKind::PowerOff)));
    // Joining every call with '|' and comparing the result to one entry proves that exactly one
    // hold call has been made so far.
    EXPECT_EQ(inhibitor.calls.join(u'|').toStdString(),
              "hold Halvane will power off this computer at 23:40");
    // postponeArmed takes milliseconds: 15 * 60'000 is 900,000 ms, or 15 minutes, which moves
    // 23:40 to 23:55.
    engine.postponeArmed(15 * 60'000);
    EXPECT_EQ(inhibitor.calls.last().toStdString(),
              "hold Halvane will power off this computer at 23:55");
    // A CPU-idle trigger has no moment, so its reason names the condition instead of a time.
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({5, 10}, ActionKind::Hibernate)));
    EXPECT_EQ(inhibitor.calls.last(),
              "hold Halvane will hibernate this computer once the processor is idle");
    // A suspend beside an alarm: the alarm's moment is what the machine is kept awake for.
    ASSERT_FALSE(engine.arm(Arming::countdown(10 * 60, ActionKind::Suspend)));
    // 1,800,000 ms is 30 minutes, so the alarm is due at 23:30. The suspend armed just before
    // holds nothing by itself.
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 1'800'000, ActionKind::AlarmClock)));
    EXPECT_EQ(inhibitor.calls.last().toStdString(),
              "hold Halvane will ring the alarm clock at 23:30");
}

TEST_F(StayAwakeTest, LetGoAsTheTriggerFiresBeforeTheActionIsCarriedOut) {
    QStringList seenAtFiring;
    // Connected after StayAwake: runs after it, still before the carrier has the action.
    QObject::connect(&engine, &TriggerEngine::triggerFired, [&] {
        seenAtFiring << QStringLiteral("held %1, executed %2")
                            .arg(inhibitor.held)
                            .arg(carrier.executed.size());
    });
    // This is a 2-second countdown. tickUntilStopped gives it at most 50 ticks.
    ASSERT_FALSE(engine.arm(Arming::countdown(2, ActionKind::PowerOff)));
    tickUntilStopped(TriggerKind::Countdown, 50);
    // "held 0, executed 0" shows that the release happened before the carrier received the action.
    EXPECT_EQ(seenAtFiring, QStringList{"held 0, executed 0"});
    EXPECT_EQ(carrier.executed.size(), 1);
    EXPECT_EQ(inhibitor.calls.last().toStdString(), "release");
}

TEST_F(StayAwakeTest, TheOptionTurnsItOffAndOnWhileArmed) {
    ASSERT_FALSE(engine.arm(Arming::countdown(600, ActionKind::Reboot)));
    // Disabling the option while a trigger is armed releases the hold at once.
    awake.setEnabled(false);
    EXPECT_FALSE(inhibitor.held);
    // Arming again while the option is disabled must not take the hold back.
    ASSERT_FALSE(engine.arm(Arming::countdown(900, ActionKind::Reboot)));
    EXPECT_FALSE(inhibitor.held) << "off stays off";
    // Enabling the option again while the Reboot countdown is still armed takes the hold
    // immediately.
    awake.setEnabled(true);
    EXPECT_TRUE(inhibitor.held);
}

}  // namespace
}  // namespace halvane
