// The once-a-second timers ride on a running trigger's ticks, so the program wakes once a second
// while counting, and take over again when the trigger ends. Ticks are delivered as the timer
// events Qt would send, never by waiting.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QTimerEvent>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "schedulers/tick_companions.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

// What the event loop does when `timer` is due.
void deliverTick(QTimer& timer) {
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

TEST(TickCompanions, ATriggerTickDoesTheWorkOnceAndPushesTheCompanionOut) {
    QTimer statusTimer;
    statusTimer.setInterval(1000);
    int work = 0;
    TickCompanions companions;
    companions.add(statusTimer, [&work] { ++work; });
    QTimer trigger;
    trigger.setInterval(1000);
    companions.ride(trigger);

    deliverTick(trigger);  // the companion's timer has not started: nothing to go along with
    EXPECT_EQ(work, 0);

    statusTimer.start();
    trigger.start();
    deliverTick(trigger);
    EXPECT_EQ(work, 1);
    EXPECT_TRUE(statusTimer.isActive());
    EXPECT_EQ(statusTimer.interval(), 1500);

    // A second trigger at another phase: the work went with the first a moment ago.
    QTimer otherTrigger;
    otherTrigger.setInterval(1000);
    companions.ride(otherTrigger);
    otherTrigger.start();
    deliverTick(otherTrigger);
    EXPECT_EQ(work, 1);
    EXPECT_EQ(statusTimer.interval(), 1500);

    // The triggers end: the companion's own tick comes and puts it back on its period.
    trigger.stop();
    otherTrigger.stop();
    QObject::connect(&statusTimer, &QTimer::timeout, [&work] { ++work; });
    deliverTick(statusTimer);
    EXPECT_EQ(work, 2);
    EXPECT_TRUE(statusTimer.isActive());
    EXPECT_EQ(statusTimer.interval(), 1000);
}

TEST(TickCompanions, TheCountdownsTickUpdatesTheStatusBarInTheSameWakeUp) {
    testing::FakePower power;
    testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    MainWindow window{engine, nullptr, nullptr};
    window.show();
    const MainWindowControls& ui = window.controls();
    LiveLabel* timePanel = ui.statusBar->panels[StatusBarUpdater::kTimePanel];
    timePanel->clear();
    ASSERT_TRUE(ui.statusTimer->isActive());

    QTimer& countdownTicker = engine.trigger(TriggerKind::Countdown).timer();
    countdownTicker.start();
    deliverTick(countdownTicker);
    EXPECT_FALSE(timePanel->text().isEmpty());
    EXPECT_EQ(ui.statusTimer->interval(), 1500);
    countdownTicker.stop();
}

}  // namespace
}  // namespace halvane
