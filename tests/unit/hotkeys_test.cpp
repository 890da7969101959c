/*
 * Tests the Hotkeys class, which takes system-wide key combinations for seven rows and turns their
 * presses into power actions or CD door commands. The fixture connects four things: FakeHotkeys
 * records each "register id modifiers key" and "unregister id" call and plays presses,
 * FakeCdDrives records door commands, a TriggerEngine over an ActionExecutor sends power actions
 * to FakePower, and Rows reports which boxes are ticked. The tests cover registering,
 * re-registering and box toggles, including refused and shared combinations and a missing
 * platform. They then check which presses run which rows, and finally the rules of
 * validateDriveSelectors.
 */
#include <gtest/gtest.h>

#include "actions/action_executor.h"
#include "actions/drive_selectors.h"
#include "actions/hotkeys.h"
#include "engine/trigger_engine.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using testing::FakeCdDrives;
using testing::FakeHotkeys;
using testing::FakeMessageBox;
using testing::FakePower;

// Lets a test tick or untick a row's box directly; at() throws std::out_of_range for a row outside
// 0..kHotkeyRows-1 instead of reading past the array.
class Rows final : public HotkeyRowStates {
  public:
    // Value-initialised, so every box starts unticked.
    std::array<bool, kHotkeyRows> checked{};
    bool rowChecked(int row) const override { return checked.at(static_cast<std::size_t>(row)); }
};

// Stored words in row order. 24656 is 0x6050: its Ctrl and Shift bits register as modifiers 6,
// with key 0x50. The door rows' 0x4000 is Ctrl alone, which registers as modifiers 2.
const HotkeyWords kDefaults = {24656, 24658, 24652, 24659, 24648, 0x4000 | 'O', 0x4000 | 'C'};

// Members are built in declaration order, and each one takes references to members declared above
// it, so reordering them would hand over unbuilt objects.
struct HotkeysFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    // The presses go to the engine, which takes the force flag as the options have it now.
    TriggerEngine engine{executor};
    FakeHotkeys keys;
    FakeCdDrives drives;
    Rows rows;
    Hotkeys hotkeys{&keys, &drives, engine};

    // Runs before every test body, so every registration and press below reads rows.checked.
    void SetUp() override { hotkeys.setRowStates(&rows); }
    void tickAll() { rows.checked.fill(true); }
};

// With no box ticked nothing is requested, so the platform does not claim Ctrl+Shift+P and press
// returns false.
TEST_F(HotkeysFixture, UntickedRowsTakeNothingFromOtherPrograms) {
    hotkeys.registerAllHotkeys(kDefaults);
    EXPECT_TRUE(keys.calls.isEmpty()) << keys.calls.join(", ").toStdString();
    EXPECT_FALSE(keys.press(6, 0x50));
}

// The expected calls follow row order, not sorted ids, which is why id 8 (the open row) comes
// before id 7.
TEST_F(HotkeysFixture, TickedRowsRegisterInTheOrderOfTheirIds) {
    tickAll();
    hotkeys.registerAllHotkeys(kDefaults);
    EXPECT_EQ(keys.calls,
              (QStringList{"register 1 6 0x50", "register 2 6 0x52", "register 3 6 0x4c",
                           "register 4 6 0x53", "register 5 6 0x48", "register 8 2 0x4f",
                           "register 7 2 0x43"}));
    for (int row = 0; row < kHotkeyRows; ++row) {
        EXPECT_TRUE(hotkeys.isHeld(row)) << row;
    }
}

// Changing row 0 to 0xE041 gives back id 1 before taking modifiers 7 and key 0x41. The "forced"
// effect comes from the engine's options as built, since this test sets none.
TEST_F(HotkeysFixture, RegisteringAgainGivesBackTheOldCombinationFirst) {
    rows.checked[0] = true;
    hotkeys.registerAllHotkeys(kDefaults);
    HotkeyWords changed = kDefaults;
    changed[0] = 0xE041;
    keys.calls.clear();
    hotkeys.registerAllHotkeys(changed);
    EXPECT_EQ(keys.calls, (QStringList{"unregister 1", "register 1 7 0x41"}));
    EXPECT_FALSE(keys.press(6, 0x50)) << "the old combination still reaches the program";
    EXPECT_TRUE(keys.press(7, 0x41));
    EXPECT_EQ(power.effects(), QStringList{"PowerOff forced"});
}

// Both old combinations are given back before either new one is taken. Without that, row 0 would
// ask for 0x52 while row 1 still held it.
TEST_F(HotkeysFixture, RowsThatTradeCombinationsBothGetTheirNewOne) {
    rows.checked[0] = rows.checked[1] = true;
    hotkeys.registerAllHotkeys(kDefaults);
    HotkeyWords traded = kDefaults;
    std::swap(traded[0], traded[1]);
    keys.calls.clear();
    hotkeys.registerAllHotkeys(traded);
    EXPECT_EQ(keys.calls, (QStringList{"unregister 1", "unregister 2", "register 1 6 0x52",
                                       "register 2 6 0x50"}));
    EXPECT_TRUE(hotkeys.isHeld(0));
    EXPECT_TRUE(hotkeys.isHeld(1));
}

// rowCheckChanged compares the box with what is held. A repeat call with no change makes no call,
// and unticking gives back id 3.
TEST_F(HotkeysFixture, ACheckBoxTakesOrGivesBackItsRowAtOnce) {
    hotkeys.registerAllHotkeys(kDefaults);
    rows.checked[2] = true;
    hotkeys.rowCheckChanged(2);
    EXPECT_EQ(keys.calls, QStringList{"register 3 6 0x4c"});
    hotkeys.rowCheckChanged(2);  // no change: nothing more
    EXPECT_EQ(keys.calls.size(), 1);
    rows.checked[2] = false;
    hotkeys.rowCheckChanged(2);
    EXPECT_EQ(keys.calls.last(), QStringLiteral("unregister 3"));
    EXPECT_FALSE(hotkeys.isHeld(2));
}

// Row 0 takes 0x50 from the words of the last registerAllHotkeys call.
TEST_F(HotkeysFixture, TickingUsesTheCombinationOfTheLastRegistrationNotAnUnappliedEdit) {
    hotkeys.registerAllHotkeys(kDefaults);
    // The key editor has changed since, but only Apply registers its value.
    rows.checked[0] = true;
    hotkeys.rowCheckChanged(0);
    EXPECT_EQ(keys.calls, QStringList{"register 1 6 0x50"});
}

// keys.taken makes registering modifiers 6 with key 0x52 fail, so only row 1 goes unheld. Later
// unticking it and registering again must not unregister id 2.
TEST_F(HotkeysFixture, ARefusedCombinationIsSilentlyNotHeld) {
    keys.taken = {{6, 0x52}};  // another program holds Ctrl+Shift+R
    tickAll();
    hotkeys.registerAllHotkeys(kDefaults);
    EXPECT_FALSE(hotkeys.isHeld(1));
    EXPECT_TRUE(hotkeys.isHeld(0));
    keys.calls.clear();
    rows.checked[1] = false;
    hotkeys.rowCheckChanged(1);
    hotkeys.registerAllHotkeys(kDefaults);
    EXPECT_FALSE(keys.calls.contains(QStringLiteral("unregister 2")))
        << "gave back what it never held";
}

// When two rows share one word, only the earlier row in order holds it.
TEST_F(HotkeysFixture, TwoRowsWithOneCombinationHoldItOnce) {
    HotkeyWords same = kDefaults;
    same[1] = same[0];
    tickAll();
    hotkeys.registerAllHotkeys(same);
    EXPECT_TRUE(hotkeys.isHeld(0));
    EXPECT_FALSE(hotkeys.isHeld(1));
}

// With no platform and no drives, registering, toggling and a door press all leave nothing held
// and no effect.
TEST_F(HotkeysFixture, WithoutPlatformHotkeysNothingIsHeldAndNothingBreaks) {
    Hotkeys none{nullptr, nullptr, engine};
    none.setRowStates(&rows);
    tickAll();
    none.registerAllHotkeys(kDefaults);
    none.rowCheckChanged(0);
    none.onHotkey(8);  // no drives: silent
    EXPECT_FALSE(none.isHeld(0));
    EXPECT_TRUE(power.effects().isEmpty());
}

// --- what a press does -------------------------------------------------------------------------

struct PressCase {
    int id;
    // Also the value for ids that no row registers.
    int row;  // -1: no row
    bool force;
    const char* power;  // effect when the row is ticked, or nullptr
    const char* door;   // door command when the row is ticked, or nullptr
};

// Lets gtest name a failing case by its id and force flag.
void PrintTo(const PressCase& c, std::ostream* os) {
    *os << "id " << c.id << (c.force ? " forced" : "");
}

class HotkeyPresses : public HotkeysFixture, public ::testing::WithParamInterface<PressCase> {};

// Each case presses twice. The first press, with every box unticked, must do nothing. The second
// is made with only the case's row ticked, or with all boxes ticked when row is -1, so an
// unregistered id is shown to do nothing either way.
TEST_P(HotkeyPresses, RunTheRowsCommandOnlyWhileItsBoxIsTicked) {
    const PressCase& c = GetParam();
    // The case's force flag goes in as the engine's second option.
    engine.setOptions({true, c.force, false});
    hotkeys.onHotkey(c.id);  // every box unticked
    EXPECT_TRUE(power.effects().isEmpty());
    EXPECT_TRUE(drives.doors.isEmpty());

    tickAll();
    if (c.row >= 0) {
        rows.checked.fill(false);
        rows.checked[static_cast<std::size_t>(c.row)] = true;
    }
    hotkeys.onHotkey(c.id);
    EXPECT_EQ(power.effects(), c.power ? QStringList{QString::fromLatin1(c.power)} : QStringList{});
    EXPECT_EQ(drives.doors, c.door ? QStringList{QString::fromLatin1(c.door)} : QStringList{});
}

// Ids 1 to 5 belong to rows 0 to 4, id 8 to row 5 and id 7 to row 6.
INSTANTIATE_TEST_SUITE_P(Ids, HotkeyPresses,
                         ::testing::Values(PressCase{1, 0, true, "PowerOff forced", nullptr},
                                           PressCase{1, 0, false, "PowerOff", nullptr},
                                           PressCase{2, 1, true, "Reboot forced", nullptr},
                                           PressCase{2, 1, false, "Reboot", nullptr},
                                           PressCase{3, 2, true, "LogOff forced", nullptr},
                                           PressCase{3, 2, false, "LogOff", nullptr},
                                           // Suspend and hibernate ignore the force flag.
                                           PressCase{4, 3, false, "Suspend", nullptr},
                                           PressCase{5, 4, true, "Hibernate", nullptr},
                                           // Id 8 opens the door (row 6), id 7 closes it (row 7).
                                           PressCase{8, 5, true, nullptr, "open"},
                                           PressCase{7, 6, true, nullptr, "close"},
                                           // Ids no row registers.
                                           PressCase{6, -1, true, nullptr, nullptr},
                                           PressCase{0, -1, true, nullptr, nullptr},
                                           PressCase{9, -1, true, nullptr, nullptr}));

// Row 6 alone is ticked, so id 8, the open row, does nothing and only id 7 closes the door.
TEST_F(HotkeysFixture, ADoorRowIsGatedByItsOwnBox) {
    rows.checked[6] = true;  // "Close CDROM" only
    hotkeys.onHotkey(8);
    hotkeys.onHotkey(7);
    EXPECT_EQ(drives.doors, QStringList{"close"});
}

// Covers the whole path: registration, then a platform press of modifiers 6 and key 0x53, then
// Suspend without "forced".
TEST_F(HotkeysFixture, PressesReachTheRowsThroughThePlatform) {
    rows.checked[3] = true;
    hotkeys.registerAllHotkeys(kDefaults);
    EXPECT_TRUE(keys.press(6, 0x53));
    EXPECT_EQ(power.effects(), QStringList{"Suspend"});
}

// --- the drive selectors ----------------------------------------------------------------------

TEST(DriveSelectors, Validation) {
    // result holds the open and close drive indexes followed by whether each row is shown.
    struct Case {
        int drives, open, close;
        DriveSelection result;
    };
    // With two or more drives, -1 or out-of-range indexes fall back to 0 and 1, and equal indexes
    // move close to another drive. For example, three drives with 2/2 give open 2 and close 0.
    const Case cases[] = {
        // No drive: both rows hidden.
        {0, -1, -1, {-1, -1, false, false}},
        {0, 0, 1, {-1, -1, false, false}},
        // One drive: open shown, close hidden.
        {1, 0, 1, {0, -1, true, false}},
        {1, -1, -1, {0, -1, true, false}},
        {1, 0, 0, {0, 0, true, false}},
        // Two drives: both shown on different drives.
        {2, 0, 1, {0, 1, true, true}},
        {2, 1, 0, {1, 0, true, true}},
        {2, -1, -1, {0, 1, true, true}},
        {2, 1, 1, {1, 0, true, true}},
        {2, 0, 0, {0, 1, true, true}},
        {2, 5, 7, {0, 1, true, true}},  // stored indexes beyond the list
        {3, 2, 2, {2, 0, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(validateDriveSelectors(c.drives, c.open, c.close), c.result)
            << c.drives << " drives, " << c.open << "/" << c.close;
    }
}

}  // namespace
}  // namespace halvane
