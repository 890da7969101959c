// The "CPU Timer" tab and the status bar through the main window: its controls, Start and
// Stop, Timer1 driven by the load that Timer4 measured.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/main_window.h"
#include "schedulers/cpu_usage_sampler.h"
#include "support/fake_performance_data.h"
#include "support/fake_power.h"
#include "support/perf_block_builder.h"

namespace halvane {
namespace {

using testing::BuildPerfBlock;
using testing::FakeMessageBox;
using testing::FakePerformanceData;
using testing::FakePower;
using testing::kSampleTime;
using testing::ProcessorObject;
using testing::secondsLater;

constexpr std::int64_t kSecond = 10'000'000;

class CountingSettings : public FormSettings {
  public:
    int savesOnStart = 0;
    void loadBeforeDriveLists(MainWindow& w) override { w.show(); }
    void loadAfterDriveLists(MainWindow&) override {}
    void ApplySettings(MainWindow&) override {}
    void SaveOnTimerStart(MainWindow&) override { ++savesOnStart; }
    void ReloadSettings(MainWindow&) override {}
    void SaveWindowState(MainWindow&) override {}
};

struct CpuTabFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    CountingSettings settings;
    FakePerformanceData data;
    CpuUsageSampler sampler{data, 2};
    MainWindow window{executor, &settings, nullptr, &sampler};
    MainFormControls& ui = window.controls();

    // Two status-bar ticks over snapshots one second apart in which the total (the last
    // instance) is `busy` busy.
    void loadOf(double busy) {
        data.blocks = {
            BuildPerfBlock({ProcessorObject({0, 0})}, kSampleTime).bytes,
            BuildPerfBlock(
                {ProcessorObject({0, static_cast<std::int64_t>((1.0 - busy) * kSecond)})},
                secondsLater(1))
                .bytes};
        window.Timer4Timer();
        window.Timer4Timer();
    }
};

TEST_F(CpuTabFixture, ControlsOfTheTab) {
    const std::tuple<QSpinBox*, const char*, int> edits[] = {
        {ui.ProcessEditMinute, "Time of minimal CPU using (minutes)", 1},
        {ui.ProcessEditProcMin, "Maximal use of CPU (%)", 10},
    };
    for (const auto& [edit, caption, value] : edits) {
        EXPECT_EQ(edit->value(), value);
        EXPECT_EQ(edit->minimum(), 1);
        EXPECT_EQ(edit->maximum(), 100);
        EXPECT_EQ(edit->singleStep(), 1);
        QLabel* label = nullptr;
        for (auto* l : window.findChildren<QLabel*>()) {
            if (l->buddy() == edit) {
                label = l;
            }
        }
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_EQ(label->text(), QString::fromLatin1(caption));
    }
    EXPECT_EQ(ui.PageControl1->tabText(2), QStringLiteral("CPU Timer"));
    EXPECT_EQ(ui.BitBtn5->text(), QStringLiteral("Help"));
    EXPECT_FALSE(ui.Timer1->isActive());
    EXPECT_EQ(ui.Timer1->interval(), 1000);
}

TEST_F(CpuTabFixture, TheStatusBarRunsFromCreationAlsoWhileHidden) {
    EXPECT_TRUE(ui.Timer4->isActive());
    EXPECT_EQ(ui.Timer4->interval(), 1000);
    window.hide();
    loadOf(0.25);
    EXPECT_TRUE(ui.Timer4->isActive());
    // Hidden, the load is measured for the CPU-idle timer; the panels catch up when shown.
    EXPECT_EQ(window.statusBarUpdater().CurrentCpuLoad(), 25);
    window.show();
    EXPECT_EQ(ui.StatusPanel[1]->text(), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_FALSE(ui.StatusPanel[3]->text().isEmpty());
    EXPECT_EQ(ui.StatusPanel[5]->text(), QStringLiteral("25%"));
    EXPECT_TRUE(ui.CpuLoadNote->isHidden()) << "the load is read";
}

TEST_F(CpuTabFixture, StartTicksAndFiresOnTheSixtiethLowTick) {
    ui.CountButtonStart->click();  // a running countdown ends
    loadOf(0.10);
    ui.SpeedButton3->click();
    EXPECT_TRUE(ui.SpeedButton3->isChecked());
    EXPECT_FALSE(ui.SpeedButton4->isChecked());
    EXPECT_FALSE(ui.CountDownTimer->isActive());
    EXPECT_TRUE(ui.Timer1->isActive());
    EXPECT_EQ(settings.savesOnStart, 2);
    for (int tick = 1; tick < 60; ++tick) {
        window.Timer1Timer();
    }
    EXPECT_EQ(ui.StatusPanel[6]->text(), QStringLiteral("Power off in"));
    EXPECT_EQ(ui.StatusPanel[7]->text(), QStringLiteral("00:00:01"));
    EXPECT_TRUE(power.effects().isEmpty());
    window.Timer1Timer();
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("ExitWindowsEx(12,0)")});
    EXPECT_FALSE(ui.Timer1->isActive());
    EXPECT_TRUE(ui.StatusPanel[7]->text().isEmpty());
}

TEST_F(CpuTabFixture, NoLoadMeasuredYetRaisesNoBoxAndNeverFires) {
    data.failWith = platform::kErrorFileNotFound;
    EXPECT_TRUE(ui.CpuLoadNote->isHidden());
    ui.SpeedButton3->click();
    for (int tick = 0; tick < 200; ++tick) {
        window.Timer4Timer();
        window.Timer1Timer();
    }
    // The system gives no load: the panel and the tab say so.
    EXPECT_EQ(ui.StatusPanel[5]->text(), QStringLiteral("n/a"));
    EXPECT_FALSE(ui.CpuLoadNote->isHidden());
    EXPECT_EQ(ui.StatusPanel[7]->text(), QStringLiteral("00:01:00"));
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(CpuTabFixture, StopOnAnyTabAndTheCountdownsStartEndIt) {
    for (QPushButton* stop :
         {ui.CountButtonStop, ui.SpeedButton2, ui.SpeedButton4, ui.CountButtonStart}) {
        ui.SpeedButton3->click();
        window.Timer1Timer();
        stop->click();
        EXPECT_FALSE(ui.Timer1->isActive()) << stop->objectName().toStdString();
        ui.CountDownTimer->stop();
        ui.Timer6->stop();
    }
    // Starting the date timer leaves it running.
    ui.SpeedButton3->click();
    ui.DateTimePicker1->setDate(QDate::currentDate().addDays(1));
    ui.SpeedButton1->click();
    EXPECT_TRUE(ui.Timer1->isActive());
    EXPECT_TRUE(ui.DateBasedTimer->isActive());
}

}  // namespace
}  // namespace halvane
