// What the engine does for every trigger: the verdict once per arming, which trigger is shown,
// the news it tells, the moves, the instant actions and the end of the run.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace halvane {
namespace {

using testing::EngineFixture;

// Combines gtest's Test with EngineFixture, which supplies the engine, carrier, clocks, warning,
// the seen counters and the tick helpers.
struct TriggerEngineTest : ::testing::Test, EngineFixture {};

TEST_F(TriggerEngineTest, TheSystemIsAskedOnceWhenArmingAndOnceWhenFiring) {
    // The date arming captures this so that it reads the clock when it is called, making its
    // deadline 2 s after that moment.
    const std::function<Arming()> armings[] = {
        [] { return Arming::countdown(2, ActionKind::Suspend); },
        [this] { return Arming::at(clocks.wall.ms + 2'000, ActionKind::Reboot); },
        [] {
            return Arming::cpuIdle({1, 10}, ActionKind::Hibernate);
        },
    };
    for (const auto& make : armings) {
        const Arming arming = make();
        // Cleared each round so that the count belongs to this arming alone.
        carrier.asked.clear();
        ASSERT_FALSE(engine.arm(arming));
        EXPECT_EQ(carrier.asked, QList<ActionKind>{*arming.action}) << int(arming.kind);
        tickUntilStopped(arming.kind, 100);
        // Firing does not query the carrier again through the engine: asked stays at one entry.
        EXPECT_EQ(carrier.asked.size(), 1) << "the carrier asks itself as it carries it out";
        EXPECT_EQ(carrier.executed.size(), 1);
        // Cleared so that the next round's single execution is counted alone.
        carrier.executed.clear();
    }
}

TEST_F(TriggerEngineTest, ARefusedActionArmsNothingAndSaysWhy) {
    // A countdown is armed first so the test can show that refused armings leave it running.
    ASSERT_FALSE(engine.arm(Arming::countdown(600, ActionKind::Reboot)));
    const int changes = seen.changes;
    int arming = 0;
    QObject::connect(&engine, &TriggerEngine::triggerArming, [&] { ++arming; });
    // Hibernate is refused as not supported, and the loop tries it with each of the three trigger
    // kinds.
    carrier.refusals[ActionKind::Hibernate] = {platform::PowerRefusal::NotSupported, {}};
    for (const Arming& refused :
         {Arming::countdown(60, ActionKind::Hibernate), Arming::cpuIdle({}, ActionKind::Hibernate),
          Arming::at(clocks.wall.ms + 60'000, ActionKind::Hibernate)}) {
        // A non-empty result means refused. It carries the reason, the action and a readable
        // message.
        const auto refusal = engine.arm(refused);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->reason, ArmRefusal::Reason::ActionRefused);
        EXPECT_EQ(refusal->action, ActionKind::Hibernate);
        EXPECT_TRUE(refusal->message().startsWith(QStringLiteral("Halvane cannot hibernate")))
            << refusal->message().toStdString();
    }
    // triggerArming never fires and the change count is unchanged, so a refusal is decided before
    // any state is touched.
    EXPECT_EQ(arming, 0);
    EXPECT_EQ(seen.changes, changes);
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown)) << "what ran goes on";
    EXPECT_FALSE(engine.isArmed(TriggerKind::Date));
}

TEST_F(TriggerEngineTest, ArmingIsToldBeforeAnythingChangesThenArmedAndChanged) {
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Suspend)));
    QStringList order;
    // The handler checks that the CPU trigger is still armed when triggerArming arrives, which
    // shows the signal comes before anything is stopped.
    QObject::connect(&engine, &TriggerEngine::triggerArming, [&](const Arming& arming) {
        order << QStringLiteral("arming %1, cpu still armed: %2")
                     .arg(arming.seconds)
                     .arg(engine.isArmed(TriggerKind::CpuIdle));
    });
    QObject::connect(&engine, &TriggerEngine::triggerArmed,
                     [&](TriggerKind kind) { order << QStringLiteral("armed %1").arg(int(kind)); });
    QObject::connect(&engine, &TriggerEngine::triggersChanged, [&] { order << "changed"; });
    // The order is arming (90 seconds, CPU still armed), then armed for the countdown, then a
    // single changed signal.
    ASSERT_FALSE(engine.arm(Arming::countdown(90, ActionKind::Reboot, Arming::Origin::Script)));
    EXPECT_EQ(order, (QStringList{"arming 90, cpu still armed: 1", "armed 1", "changed"}));
}

TEST_F(TriggerEngineTest, AWakeUpMakesTheClockDrivenTriggersTickAtOnce) {
    ASSERT_FALSE(engine.arm(Arming::countdown(600, ActionKind::Reboot)));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 3'600'000, ActionKind::Suspend)));
    // The engine's checkNow makes each clock-driven timer tick at once, as the board does.
    engine.checkNow();
    EXPECT_EQ(timer(TriggerKind::Countdown).interval(), 0);
    EXPECT_EQ(timer(TriggerKind::Date).interval(), 0);

    // Ends the other two; counts ticks of low load, not time.
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Hibernate)));
    const int interval = timer(TriggerKind::CpuIdle).interval();
    engine.checkNow();
    EXPECT_EQ(timer(TriggerKind::CpuIdle).interval(), interval);
    EXPECT_FALSE(armed(TriggerKind::Countdown)) << "a stopped timer stays stopped";
    EXPECT_FALSE(armed(TriggerKind::Date));
}

TEST_F(TriggerEngineTest, StartsStopsFiringsMovesAndActionsAreNewsTheTicksAreNot) {
    // The changes counted here are arm 1, a changed action 2, firing 3, the CPU arm 4 and stopAll
    // 5. Ticks and no-op setAction calls add nothing.
    ASSERT_FALSE(engine.arm(Arming::countdown(2, ActionKind::Reboot)));
    EXPECT_EQ(seen.changes, 1);
    tick(TriggerKind::Countdown);
    EXPECT_EQ(seen.changes, 1);
    // setAction returns false when the action is already the same, and then emits no change.
    EXPECT_FALSE(engine.setAction(TriggerKind::Countdown, ActionKind::Reboot)) << "the same";
    EXPECT_TRUE(engine.setAction(TriggerKind::Countdown, ActionKind::Suspend));
    EXPECT_EQ(seen.changes, 2);
    tick(TriggerKind::Countdown);  // fires
    EXPECT_EQ(seen.changes, 3);
    // After firing, the countdown is no longer armed, so setAction has nothing to change.
    EXPECT_FALSE(engine.setAction(TriggerKind::Countdown, ActionKind::Reboot)) << "not armed";
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Hibernate)));
    engine.stopAll();
    EXPECT_EQ(seen.changes, 5);
}

TEST_F(TriggerEngineTest, TheTriggerDueFirstIsShownTiesGoToTheEarlierTab) {
    // The countdown stops the date trigger, so the date is armed again with the same 5 s deadline,
    // which ties with the countdown.
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 5'000, ActionKind::Suspend)));
    ASSERT_FALSE(engine.arm(Arming::countdown(5, ActionKind::Reboot)));  // ends the date timer
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 5'000, ActionKind::Suspend)));
    EXPECT_TRUE(engine.dueFirst(TriggerKind::Countdown));
    EXPECT_FALSE(engine.dueFirst(TriggerKind::Date));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 4'000, ActionKind::Suspend)));
    EXPECT_FALSE(engine.dueFirst(TriggerKind::Countdown));
    EXPECT_TRUE(engine.dueFirst(TriggerKind::Date));
    // armedTriggers lists triggers in tab order, not by due time. Each entry has its action,
    // seconds left and wall deadline.
    const std::vector<ArmedTrigger> armedNow = engine.armedTriggers();
    ASSERT_EQ(armedNow.size(), 2u);
    EXPECT_EQ(armedNow[0].kind, TriggerKind::Countdown);  // in tab order
    EXPECT_EQ(armedNow[1].kind, TriggerKind::Date);
    EXPECT_EQ(armedNow[1].action, ActionKind::Suspend);
    EXPECT_EQ(armedNow[1].secondsLeft, 4);
    EXPECT_EQ(armedNow[1].deadlineMs, clocks.wall.ms + 4'000);
}

TEST_F(TriggerEngineTest, PostponeMovesAMomentAndNotAConditionsWait) {
    // A 40 s countdown postponed by 5 minutes has 40 + 300 = 340 s left, and its deadline moves by
    // 300,000 ms.
    ASSERT_FALSE(engine.arm(Arming::countdown(40, ActionKind::Reboot)));
    const qint64 deadline = engine.countdown().wallDeadlineMs();
    const int changes = seen.changes;
    EXPECT_TRUE(engine.postpone(TriggerKind::Countdown, 5 * 60'000));
    EXPECT_EQ(seen.changes, changes + 1);
    EXPECT_EQ(engine.countdown().secondsLeft(), 340);
    EXPECT_EQ(engine.countdown().wallDeadlineMs(), deadline + 5 * 60'000);
    EXPECT_FALSE(engine.postpone(TriggerKind::Date, 60'000)) << "not armed";
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Suspend)));
    // A CPU-idle trigger waits for a condition, so postpone has no moment to move and returns
    // false.
    EXPECT_FALSE(engine.postpone(TriggerKind::CpuIdle, 60'000)) << "no moment to move";

    // Moved while the warning is open: the warning goes and comes back at 30 seconds.
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 31'000, ActionKind::Suspend)));
    warning.whileOpen = [this] {
        engine.postpone(TriggerKind::Date, 60'000);
        tick(TriggerKind::Date);
    };
    tick(TriggerKind::Date);  // 30: opens
    EXPECT_EQ(warning.closes, 1);
    warning.whileOpen = nullptr;
    EXPECT_EQ(tickUntilStopped(TriggerKind::Date, 100), 89);
    EXPECT_EQ(warning.opened, 2);
    // Each executed entry is the action's number and the force flag: PowerOff forced shows as 0:1
    // below, so 3:1 is Suspend forced.
    EXPECT_EQ(carrier.executed, QStringList{"3:1"});
}

TEST_F(TriggerEngineTest, PostponingWhatIsArmedMovesEveryMomentAndClosesTheWarningAtOnce) {
    QList<TriggerKind> moved;
    QObject::connect(&engine, &TriggerEngine::triggerMoved,
                     [&](TriggerKind kind) { moved << kind; });
    // postponeArmed reports false when there is nothing to move, and again when only a condition
    // is armed.
    EXPECT_FALSE(engine.postponeArmed(60'000)) << "nothing armed";
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Suspend)));
    EXPECT_FALSE(engine.postponeArmed(60'000)) << "a condition has no moment";

    // A countdown at its longest goes past 23:59:59 of total time: the limit is the tab's.
    ASSERT_FALSE(engine.arm(Arming::countdown(86'399, ActionKind::Reboot)));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 7'200'000, ActionKind::Hibernate)));
    const qint64 dateDeadline = engine.date().wallDeadlineMs();
    EXPECT_TRUE(engine.postponeArmed(3'600'000));
    EXPECT_EQ(engine.countdown().secondsLeft(), 86'399 + 3'600);
    EXPECT_EQ(engine.date().wallDeadlineMs(), dateDeadline + 3'600'000);
    // triggerMoved is emitted once per moved trigger, in tab order.
    EXPECT_EQ(moved, (QList<TriggerKind>{TriggerKind::Countdown, TriggerKind::Date}));

    // The warning closes when its trigger is postponed, before any tick; the trigger counts on
    // from the new moment and fires then, not before. (The countdown ends the date timer: it is
    // armed again after it.)
    ASSERT_FALSE(engine.arm(Arming::countdown(31, ActionKind::Reboot)));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 7'200'000, ActionKind::Hibernate)));
    bool closedByThePostpone = false;
    warning.whileOpen = [&] {
        // postponeArmed is called while the warning is open, and the warning must already be
        // closed when it returns.
        EXPECT_TRUE(engine.postponeArmed(15 * 60'000));
        closedByThePostpone = !warning.open;
    };
    tick(TriggerKind::Countdown);  // 30: opens
    warning.whileOpen = nullptr;
    EXPECT_TRUE(closedByThePostpone);
    // 15 minutes plus the remaining 30 s is 930 s. Exactly that many ticks pass before firing, and
    // the warning opens a second time at 30 s.
    EXPECT_EQ(engine.countdown().secondsLeft(), 15 * 60 + 30);
    EXPECT_EQ(tickUntilStopped(TriggerKind::Countdown, 2000), 15 * 60 + 30);
    EXPECT_EQ(warning.opened, 2);
    EXPECT_EQ(carrier.executed, QStringList{"1:1"});
    // 930 s is far short of the date trigger's two hours, which were moved by 15 minutes as well.
    EXPECT_TRUE(armed(TriggerKind::Date)) << "the date timer is still two hours ahead";
}

TEST_F(TriggerEngineTest, InstantActionsTakeTheForceFlagAsItIsNow) {
    engine.performNow(ActionKind::PowerOff);
    // The options' second field is the force flag. The first call used the default, forced (0:1);
    // LogOff now runs unforced (2:0).
    engine.setOptions({true, false, false});
    engine.performNow(ActionKind::LogOff);
    EXPECT_EQ(carrier.executed, (QStringList{"0:1", "2:0"}));
    // Instant actions skip the arming check, so asked stays empty.
    EXPECT_TRUE(carrier.asked.isEmpty()) << "the carrier asks as it carries out";
    EXPECT_EQ(seen.changes, 0) << "nothing armed changed";
}

TEST_F(TriggerEngineTest, TheEndOfTheRunFiresNothingAndTellsNobody) {
    ASSERT_FALSE(engine.arm(Arming::countdown(31, ActionKind::Reboot)));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 60'000, ActionKind::Suspend)));
    // endAll runs while the warning is open. It closes the warning, reports neither a change nor a
    // stop, and a tick that was already queued afterwards fires nothing.
    warning.whileOpen = [this] {
        const int changes = seen.changes;
        engine.endAll();
        EXPECT_FALSE(warning.open);
        EXPECT_EQ(seen.changes, changes);
        EXPECT_TRUE(seen.stops.isEmpty());
        engine.tick(TriggerKind::Countdown);  // a tick already queued
    };
    tick(TriggerKind::Countdown);
    // The warning opened only once, and neither trigger is left armed.
    EXPECT_EQ(warning.opened, 1);
    EXPECT_FALSE(armed(TriggerKind::Countdown));
    EXPECT_FALSE(armed(TriggerKind::Date));
    EXPECT_TRUE(carrier.executed.isEmpty());
}

TEST_F(TriggerEngineTest, TheTimersThatFireActionsArePrecise) {
    // Every trigger kind's timer must be Qt::PreciseTimer, so firing moments do not drift by a
    // coarse timer's slack.
    for (TriggerKind kind : kAllTriggers) {
        EXPECT_EQ(timer(kind).timerType(), Qt::PreciseTimer) << int(kind);
    }
}

}  // namespace
}  // namespace halvane
