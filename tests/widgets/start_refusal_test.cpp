// The main window's Starts where the system refuses the selected action: nothing starts, the
// tab's Stop stays pressed, a running trigger runs on, and a message box says why.
#include <gtest/gtest.h>

#include <QDateTime>

#include "app/main_window.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using platform::PowerRefusal;
using platform::PowerRequest;

struct RefusingSystem : ::testing::Test {
    testing::FakePower power = [] {
        testing::FakePower p;
        p.answersVerdicts = true;
        p.verdicts[PowerRequest::Hibernate] = {PowerRefusal::NotSupported, {}};
        return p;
    }();
    testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    MainWindow window{executor, nullptr, nullptr};
    MainFormControls& ui = window.controls();

    bool anyTriggerRuns() const {
        return ui.CountDownTimer->isActive() || ui.DateBasedTimer->isActive() ||
               ui.Timer1->isActive();
    }
};

TEST_F(RefusingSystem, EveryStartOfARefusedActionStartsNothingAndSaysWhy) {
    ui.DateTimePicker1->setDate(QDate::currentDate().addDays(1));
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"countdown",
         [this] {
             ui.RBC[4]->setChecked(true);
             ui.CountButtonStart->click();
         }},
        {"date",
         [this] {
             ui.RadioButton[4]->setChecked(true);
             ui.SpeedButton1->click();
         }},
        {"cpu",
         [this] {
             ui.CpuRadioButton[4]->setChecked(true);
             ui.SpeedButton3->click();
         }},
        {"preset", [this] { ui.LA[0]->click(); }},
    };
    const QTime duration = ui.DateTimePicker2->time();
    for (const auto& [name, start] : starts) {
        messages.shown.clear();
        start();
        EXPECT_FALSE(anyTriggerRuns()) << name;
        ASSERT_EQ(messages.shown.size(), 1) << name;
        EXPECT_TRUE(messages.shown[0].contains(QLatin1String("cannot hibernate"))) << name;
        EXPECT_TRUE(ui.CountButtonStop->isChecked()) << name;
        EXPECT_TRUE(ui.SpeedButton2->isChecked()) << name;
        EXPECT_TRUE(ui.SpeedButton4->isChecked()) << name;
    }
    EXPECT_EQ(ui.DateTimePicker2->time(), duration) << "a refused preset changed the duration";
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(RefusingSystem, ARefusedStartLeavesARunningTriggerAlone) {
    ui.RBC[3]->setChecked(true);  // suspend: allowed
    ui.CountButtonStart->click();
    ASSERT_TRUE(ui.CountDownTimer->isActive());
    ui.CpuRadioButton[4]->setChecked(true);
    ui.SpeedButton3->click();
    EXPECT_TRUE(ui.CountDownTimer->isActive());
    EXPECT_FALSE(ui.Timer1->isActive());
    EXPECT_TRUE(ui.CountButtonStart->isChecked());
    EXPECT_EQ(messages.shown.size(), 1);
}

}  // namespace
}  // namespace halvane
