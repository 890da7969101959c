// The main window's Starts where the system refuses the selected action: nothing starts, the
// tab's Stop stays pressed, a running trigger runs on, and a message box says why.
#include <gtest/gtest.h>

#include <QDateTime>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "app/trigger_doors.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using platform::PowerRefusal;
using platform::PowerRequest;

// Fixture in which the fake power layer refuses hibernation as not supported. The tests tick the
// fifth action button of a tab and expect a "cannot hibernate" message, so they rely on that
// button selecting hibernate.
struct RefusingSystem : ::testing::Test {
    testing::FakePower power = [] {
        testing::FakePower p;
        p.verdicts[PowerRequest::Hibernate] = {PowerRefusal::NotSupported, {}};
        return p;
    }();
    testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    MainWindow window{engine, nullptr, nullptr};
    MainWindowControls& ui = window.controls();

    // The trigger doors get the same fake message box as the executor, so every refusal, from
    // either path, lands in the one `shown` list that the tests count.
    RefusingSystem() { window.triggerDoors().setMessageBox(&messages); }
    // Nothing started exactly when the engine reports no armed triggers.
    bool anyTriggerRuns() const { return !engine.armedTriggers().empty(); }
};

TEST_F(RefusingSystem, EveryStartOfARefusedActionStartsNothingAndSaysWhy) {
    ui.dateTimerTab->date->setDate(QDate::currentDate().addDays(1));
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"countdown",
         [this] {
             ui.countdownTab->actions[4]->setChecked(true);
             ui.countdownTab->start->click();
         }},
        {"date",
         [this] {
             ui.dateTimerTab->actions[4]->setChecked(true);
             ui.dateTimerTab->start->click();
         }},
        {"cpu",
         [this] {
             ui.cpuTimerTab->actions[4]->setChecked(true);
             ui.cpuTimerTab->start->click();
         }},
        {"preset", [this] { ui.sideBar->quickStartLinks[0]->click(); }},
    };
    const QTime duration = ui.countdownTab->duration->time();
    for (const auto& [name, start] : starts) {
        // Cleared before each start, so each start must show exactly one message of its own.
        messages.shown.clear();
        start();
        EXPECT_FALSE(anyTriggerRuns()) << name;
        ASSERT_EQ(messages.shown.size(), 1) << name;
        EXPECT_TRUE(messages.shown[0].contains(QLatin1String("cannot hibernate"))) << name;
        // Every tab's Stop stays pressed: a refused start leaves no tab looking started.
        EXPECT_TRUE(ui.countdownTab->stop->isChecked()) << name;
        EXPECT_TRUE(ui.dateTimerTab->stop->isChecked()) << name;
        EXPECT_TRUE(ui.cpuTimerTab->stop->isChecked()) << name;
    }
    EXPECT_EQ(ui.countdownTab->duration->time(), duration)
        << "a refused preset changed the duration";
    // No power request was carried out at all.
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(RefusingSystem, ARefusedStartLeavesARunningTriggerAlone) {
    ui.countdownTab->actions[3]->setChecked(true);  // suspend: allowed
    ui.countdownTab->start->click();
    ASSERT_TRUE(engine.isArmed(TriggerKind::Countdown));
    // Then a refused start on another tab, while the countdown runs.
    ui.cpuTimerTab->actions[4]->setChecked(true);
    ui.cpuTimerTab->start->click();
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_FALSE(engine.isArmed(TriggerKind::CpuIdle));
    EXPECT_TRUE(ui.countdownTab->start->isChecked());
    // Only the refused start spoke; the running countdown produced no message.
    EXPECT_EQ(messages.shown.size(), 1);
}

}  // namespace
}  // namespace halvane
