// The "When done" tab on its own: what its controls ask for, how an arming from elsewhere shows,
// and the readings it shows while a trigger waits.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/when_done_tab.h"

namespace halvane {
namespace {

// The fixture lists two programs, one with a window title and one without, so both text formats
// can be checked.
struct WhenDoneTabTest : ::testing::Test {
    WhenDoneTab tab;

    WhenDoneTabTest() {
        tab.listPrograms({{41, QStringLiteral("render"), QStringLiteral("Scene 1")},
                          {42, QStringLiteral("wget"), {}}});
    }
};

TEST_F(WhenDoneTabTest, TheProgramIsAPickedProcessATypedIdOrEveryProcessOfAName) {
    // A listed program reads as "name (pid) - title", and the title part is dropped when the title
    // is empty.
    EXPECT_EQ(tab.program->itemText(0), QStringLiteral("render (41) - Scene 1"));
    EXPECT_EQ(tab.program->itemText(1), QStringLiteral("wget (42)"));
    // The program condition counts only while its box is ticked.
    tab.programBox->setChecked(true);
    // Picking a listed entry gives its pid, and bare digits are trimmed and read as a pid, so "
    // 4242 " gives 4242; any other text becomes a program name with no pid.
    const struct {
        QString typed;
        std::optional<qint64> pid;
        const char* program;
    } cases[] = {
        {QStringLiteral("render (41) - Scene 1"), 41, ""},
        {QStringLiteral(" 4242 "), 4242, ""},
        {QStringLiteral("ffmpeg"), std::nullopt, "ffmpeg"},
    };
    for (const auto& c : cases) {
        tab.program->setEditText(c.typed);
        const WhenDoneConditions conditions = tab.conditions();
        EXPECT_EQ(conditions.pid, c.pid) << c.typed.toStdString();
        EXPECT_EQ(conditions.program, QLatin1String(c.program)) << c.typed.toStdString();
    }
    tab.programBox->setChecked(false);
    // With the box unticked, no program is watched, whatever text is still typed.
    EXPECT_FALSE(tab.conditions().watchesProgram());
}

TEST_F(WhenDoneTabTest, AnArmingShowsAndReadsBackTheSame) {
    WhenDoneConditions armed;
    armed.pid = 42;
    armed.diskMbps = 3;
    armed.cpuPercent = 15;
    armed.holdMinutes = 4;
    tab.showConditions(armed);
    // A pid that is in the list shows as that program's entry text.
    EXPECT_EQ(tab.program->currentText(), QStringLiteral("wget (42)"));
    // Reading back must give the same conditions that were shown, field for field.
    EXPECT_EQ(tab.conditions(), armed);
    // A condition the system cannot tell is off, with the reason shown.
    tab.awayBox->setChecked(true);
    tab.setAwayUnavailable(QStringLiteral("No idle source."));
    // The box stays ticked, but the away condition reads as unset once it is marked unavailable.
    EXPECT_FALSE(tab.conditions().awayMinutes);
    EXPECT_EQ(tab.unavailableNote->text(), QStringLiteral("No idle source."));
}

TEST_F(WhenDoneTabTest, ReadingsShowForTheTickedConditionsWhileArmed) {
    tab.networkBox->setChecked(true);
    tab.cpuBox->setChecked(true);
    WhenDoneReadings readings;
    readings.networkKbps = 12.34;
    readings.heldSeconds = 75;
    tab.showReadings(readings, true);
    // 12.34 KB/s is shown with one decimal place, so it reads 12.3.
    EXPECT_EQ(tab.networkReading->text(), QStringLiteral("12.3 KB/s"));
    // A ticked condition with no reading yet shows "...".
    EXPECT_EQ(tab.cpuReading->text(), QStringLiteral("..."));  // ticked, not read yet
    EXPECT_EQ(tab.diskReading->text(), QString());             // not ticked
    // 75 held seconds are shown as hours, minutes and seconds: 00:01:15.
    EXPECT_EQ(tab.heldReading->text(), QStringLiteral("held 00:01:15"));
    // When not armed, every reading is cleared.
    tab.showReadings({}, false);
    EXPECT_EQ(tab.networkReading->text(), QString());
    EXPECT_EQ(tab.heldReading->text(), QString());
}

}  // namespace
}  // namespace halvane
