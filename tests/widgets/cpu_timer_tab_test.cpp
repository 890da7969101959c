// The "CPU Timer" tab and the status bar through the main window: its controls, Start and
// Stop, the CPU-idle ticks driven by the load that the status timer measured.
#include <gtest/gtest.h>

#include <QLabel>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "platform/performance_snapshot.h"
#include "schedulers/cpu_usage_sampler.h"
#include "support/fake_performance_data.h"
#include "support/fake_power.h"
#include "support/perf_block_builder.h"
#include "support/recording_settings.h"

namespace halvane {
namespace {

using testing::BuildPerfBlock;
using testing::FakeMessageBox;
using testing::FakePerformanceData;
using testing::FakePower;
using testing::kSampleTime;
using testing::ProcessorObject;
using testing::secondsLater;

// One second in the units of the snapshots' counters: 10,000,000 per second, so an idle counter
// that grows by kSecond was idle for the whole second.
constexpr std::int64_t kSecond = 10'000'000;

// Settings that can tell how many times the window saved at a Start.
class CountingSettings : public testing::RecordingSettings {
  public:
    // Counts the recorded calls named "saveOnStart".
    int savesOnStart() const {
        return static_cast<int>(calls.count(QStringLiteral("saveOnStart")));
    }
};

// Members are built in declaration order, each from those above it: the sampler reads load from
// the fake performance data, and the window gets the engine, the counting settings and that
// sampler.
struct CpuTabFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    CountingSettings settings;
    FakePerformanceData data;
    platform::PerformanceSnapshotTimes times{data};
    CpuUsageSampler sampler{times};
    MainWindow window{engine, &settings, nullptr, &sampler};
    MainWindowControls& ui = window.controls();

    // Two status-bar ticks over snapshots one second apart in which the total (the last
    // instance) is `busy` busy.
    void loadOf(double busy) {
        // With busy 0.10 the second block's idle counter is (1 − 0.10) × 10,000,000 = 9,000,000 of
        // the 10,000,000 that passed, so the total instance was 10 % busy between the two
        // snapshots.
        data.blocks = {
            BuildPerfBlock({ProcessorObject({0, 0})}, kSampleTime).bytes,
            BuildPerfBlock(
                {ProcessorObject({0, static_cast<std::int64_t>((1.0 - busy) * kSecond)})},
                secondsLater(1))
                .bytes};
        window.onStatusTick();
        window.onStatusTick();
    }
};

// Both spin boxes range from 1 to 100 in steps of 1 and start at 1 minute and 10 %. Each one is
// found through the label whose buddy it is.
TEST_F(CpuTabFixture, ControlsOfTheTab) {
    const std::tuple<QSpinBox*, const char*, int> edits[] = {
        {ui.cpuTimerTab->idleMinutes, "Time of minimal CPU using (minutes)", 1},
        {ui.cpuTimerTab->loadPercent, "Maximal use of CPU (%)", 10},
    };
    for (const auto& [edit, caption, value] : edits) {
        EXPECT_EQ(edit->value(), value);
        EXPECT_EQ(edit->minimum(), 1);
        EXPECT_EQ(edit->maximum(), 100);
        EXPECT_EQ(edit->singleStep(), 1);
        QLabel* label = nullptr;
        // Scans every label in the window; if several have this buddy, the last one found is kept.
        for (auto* l : window.findChildren<QLabel*>()) {
            if (l->buddy() == edit) {
                label = l;
            }
        }
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_EQ(label->text(), QString::fromLatin1(caption));
    }
    EXPECT_EQ(ui.tabs->tabText(2), QStringLiteral("CPU Timer"));
    EXPECT_EQ(ui.cpuTimerTab->help->text(), QStringLiteral("Help"));
    EXPECT_FALSE(engine.isArmed(TriggerKind::CpuIdle));
    // The CPU-idle trigger is not armed yet and ticks every 1000 ms, so the default 1 minute takes
    // sixty ticks.
    EXPECT_EQ(engine.trigger(TriggerKind::CpuIdle).timer().interval(), 1000);
}

TEST_F(CpuTabFixture, TheStatusBarRunsWhileShownAndTheCpuTimerMeasuresWhileHidden) {
    EXPECT_TRUE(ui.statusTimer->isActive());
    EXPECT_EQ(ui.statusTimer->interval(), 1000);
    window.hide();
    EXPECT_FALSE(ui.statusTimer->isActive()) << "hidden and idle, nothing wakes the program";

    // Snapshots a second apart, the total a quarter busy.
    data.blocks.clear();
    // The idle counter grows by 0.75 × 10,000,000 each second, e.g. 7,500,000 at second 1, so any
    // two neighbouring blocks give 25 % busy.
    for (int second = 0; second < 4; ++second) {
        data.blocks.push_back(
            BuildPerfBlock(
                {ProcessorObject({0, static_cast<std::int64_t>(second * 0.75 * kSecond)})},
                secondsLater(second))
                .bytes);
    }
    // Kept to show that ticks while hidden do not write the load panel.
    const QString shownBefore = ui.statusBar->panels[5]->text();
    ui.cpuTimerTab->start->click();
    engine.tick(TriggerKind::CpuIdle);  // hidden: the CPU-idle timer's ticks measure for themselves
    engine.tick(TriggerKind::CpuIdle);
    // Two CPU-idle ticks read the first two blocks, which is enough for one measured load of 25.
    EXPECT_EQ(window.statusBarUpdater().currentCpuLoad(), 25);
    EXPECT_EQ(ui.statusBar->panels[5]->text(), shownBefore) << "nothing is written while hidden";
    EXPECT_FALSE(ui.statusTimer->isActive());

    // Shown, the status bar measures and writes at once, then once a second.
    window.show();
    EXPECT_TRUE(ui.statusTimer->isActive());
    EXPECT_EQ(ui.statusBar->panels[1]->text(), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_FALSE(ui.statusBar->panels[3]->text().isEmpty());
    EXPECT_EQ(ui.statusBar->panels[5]->text(), QStringLiteral("25%"));
    EXPECT_TRUE(ui.cpuTimerTab->loadUnreadableNote->isHidden()) << "the load is read";
    // Stop disarms the CPU-idle trigger before the fixture is torn down.
    ui.cpuTimerTab->stop->click();
}

TEST_F(CpuTabFixture, StartTicksAndFiresOnTheSixtiethLowTick) {
    ui.countdownTab->start->click();  // a running countdown ends
    // A measured load of 10 % meets the default maximum of 10 % and so counts as low.
    loadOf(0.10);
    ui.cpuTimerTab->start->click();
    EXPECT_TRUE(ui.cpuTimerTab->start->isChecked());
    EXPECT_FALSE(ui.cpuTimerTab->stop->isChecked());
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_TRUE(engine.isArmed(TriggerKind::CpuIdle));
    EXPECT_EQ(settings.savesOnStart(), 2);
    // Ticks 1 to 59: one minute at one tick a second leaves one second, which panel 7 shows as
    // 00:00:01.
    for (int tick = 1; tick < 60; ++tick) {
        engine.tick(TriggerKind::CpuIdle);
    }
    EXPECT_EQ(ui.statusBar->panels[6]->text(), QStringLiteral("Power off in"));
    EXPECT_EQ(ui.statusBar->panels[7]->text(), QStringLiteral("00:00:01"));
    EXPECT_TRUE(power.effects().isEmpty());
    // The sixtieth low tick powers off (forced), disarms the trigger and empties the countdown
    // panel.
    engine.tick(TriggerKind::CpuIdle);
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("PowerOff forced")});
    EXPECT_FALSE(engine.isArmed(TriggerKind::CpuIdle));
    EXPECT_TRUE(ui.statusBar->panels[7]->text().isEmpty());
}

TEST_F(CpuTabFixture, NoLoadMeasuredYetRaisesNoBoxAndNeverFires) {
    // Every read of performance data fails with file-not-found, so no load is ever measured.
    data.failWith = platform::kErrorFileNotFound;
    EXPECT_TRUE(ui.cpuTimerTab->loadUnreadableNote->isHidden());
    ui.cpuTimerTab->start->click();
    // 200 rounds of both timers is far more than the sixty ticks a minute needs, yet with no load
    // measured no tick counts as low.
    for (int tick = 0; tick < 200; ++tick) {
        window.onStatusTick();
        engine.tick(TriggerKind::CpuIdle);
    }
    // The system gives no load: the panel and the tab say so.
    EXPECT_EQ(ui.statusBar->panels[5]->text(), QStringLiteral("n/a"));
    EXPECT_FALSE(ui.cpuTimerTab->loadUnreadableNote->isHidden());
    // The countdown still shows the full minute.
    EXPECT_EQ(ui.statusBar->panels[7]->text(), QStringLiteral("00:01:00"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(power.effects().isEmpty());
}

// Each of the three Stop buttons, and the countdown's Start, disarms a running CPU timer after one
// tick.
TEST_F(CpuTabFixture, StopOnAnyTabAndTheCountdownsStartEndIt) {
    for (QPushButton* stop : {ui.countdownTab->stop, ui.dateTimerTab->stop, ui.cpuTimerTab->stop,
                              ui.countdownTab->start}) {
        ui.cpuTimerTab->start->click();
        engine.tick(TriggerKind::CpuIdle);
        stop->click();
        EXPECT_FALSE(engine.isArmed(TriggerKind::CpuIdle)) << stop->objectName().toStdString();
        // Stops the countdown the last button started, so it is not running in the next round.
        engine.trigger(TriggerKind::Countdown).stop();
    }
    // Starting the date timer leaves it running.
    ui.cpuTimerTab->start->click();
    // A date a day ahead gives the date timer a future moment to arm on.
    ui.dateTimerTab->date->setDate(QDate::currentDate().addDays(1));
    ui.dateTimerTab->start->click();
    EXPECT_TRUE(engine.isArmed(TriggerKind::CpuIdle));
    EXPECT_TRUE(engine.isArmed(TriggerKind::Date));
}

}  // namespace
}  // namespace halvane
