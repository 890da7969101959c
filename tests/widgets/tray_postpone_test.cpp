// The tray menu's "Postpone by 15 minutes": shown while a timer counts towards a moment, it
// moves every armed moment and says nothing else.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "app/tray_postpone.h"
#include "support/engine_fixture.h"

namespace halvane {
namespace {

// The Stop action must be added before the postpone helper is built, because fields initialise in
// declaration order; the first test expects the helper's item to sit directly above that action.
struct TrayPostponeTest : ::testing::Test, testing::EngineFixture {
    QMenu menu;
    QAction* stop = menu.addAction(QStringLiteral("Stop timer"));
    TrayPostpone postpone{engine, menu, stop};
};

TEST_F(TrayPostponeTest, IsInTheMenuAboveStopTimerOnlyWhileAMomentIsArmed) {
    EXPECT_EQ(postpone.menuAction()->text(), QStringLiteral("Postpone &by 15 minutes"));
    EXPECT_FALSE(postpone.shown());
    // Every arming in these tests expects a false result from arm, the outcome they treat as an
    // arming that took.
    ASSERT_FALSE(engine.arm(Arming::cpuIdle({}, ActionKind::Suspend)));
    EXPECT_FALSE(postpone.shown()) << "a condition has no moment";
    ASSERT_FALSE(engine.arm(Arming::countdown(600, ActionKind::PowerOff)));
    // The menu now holds exactly two actions, with the postpone item first and Stop timer after
    // it.
    EXPECT_EQ(menu.actions(), (QList<QAction*>{postpone.menuAction(), stop}));
    engine.stopAll();
    EXPECT_FALSE(postpone.shown());
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 60'000, ActionKind::Reboot)));
    EXPECT_TRUE(postpone.shown());
    // Once the date trigger has fired and stopped, no moment is armed, so the item hides again.
    tickUntilStopped(TriggerKind::Date, 200);
    EXPECT_FALSE(postpone.shown()) << "fired";
}

TEST_F(TrayPostponeTest, MovesEveryArmedMomentByFifteenMinutes) {
    ASSERT_FALSE(engine.arm(Arming::countdown(600, ActionKind::PowerOff)));
    ASSERT_FALSE(engine.arm(Arming::at(clocks.wall.ms + 60'000, ActionKind::Reboot)));
    const qint64 date = engine.date().wallDeadlineMs();
    postpone.menuAction()->trigger();
    // The fake clocks have not moved, so the countdown reads its 600 seconds plus 900, which is
    // 1500.
    EXPECT_EQ(engine.countdown().secondsLeft(), 600 + 15 * 60);
    // The deadline that was 60,000 ms ahead moves 900,000 ms later, to 960,000 ms past the fake
    // wall time.
    EXPECT_EQ(engine.date().wallDeadlineMs(), date + 15 * 60'000);
}

}  // namespace
}  // namespace halvane
