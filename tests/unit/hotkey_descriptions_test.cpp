// What desktops that list the program's keys are told about each row: a power row's key runs its
// own action through the command line's --now, under the caption of that action.
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "actions/hotkey_rows.h"
#include "actions/hotkeys.h"
#include "app/script_commands.h"
#include "support/engine_fixture.h"
#include "support/fake_devices.h"

namespace halvane {
namespace {

TEST(HotkeyDescriptions, PowerRowsRunTheirOwnActionAndDoorRowsNone) {
    testing::RecordingCarrier carrier;
    TriggerEngine engine{carrier};
    testing::FakeHotkeys keys;
    const Hotkeys hotkeys{&keys, nullptr, engine};

    const ActionKind rowActions[] = {ActionKind::PowerOff, ActionKind::Reboot, ActionKind::LogOff,
                                     ActionKind::Suspend, ActionKind::Hibernate};
    ASSERT_EQ(keys.descriptions.size(), static_cast<std::size_t>(kHotkeyRows));
    for (int row = 0; row < kHotkeyRows; ++row) {
        SCOPED_TRACE(row);
        const auto& [caption, actionName] = keys.descriptions.at(hotkeyIdOfRow(row));
        EXPECT_FALSE(caption.isEmpty());
        if (row < 5) {
            EXPECT_EQ(scriptAction(actionName), rowActions[row]);
            EXPECT_EQ(caption, radioCaption(rowActions[row]));
        } else {
            EXPECT_TRUE(actionName.isEmpty()) << "the door is no action of --now";
        }
    }
}

// The rows made from kActionTable: the screen's order, the ids they have always registered under
// (the CD door's open row 8, close row 7) and a first start's keys.
TEST(HotkeyRows, MadeFromTheActionTableWithTheirIdsAndFirstStartKeys) {
    const struct {
        const char* caption;
        int id;
        std::optional<ActionKind> action;
        const char* firstStartKeys;
    } expected[] = {
        {"Power off HotKey", 1, ActionKind::PowerOff, "Ctrl+Shift+P"},
        {"Rebot HotKey", 2, ActionKind::Reboot, "Ctrl+Shift+R"},
        {"Log off HotKey", 3, ActionKind::LogOff, "Ctrl+Shift+L"},
        {"Suspend HotKey", 4, ActionKind::Suspend, "Ctrl+Shift+S"},
        {"Hibernate HotKey", 5, ActionKind::Hibernate, "Ctrl+Shift+H"},
        {"Open CDROM", 8, std::nullopt, "None"},
        {"Close CDROM", 7, std::nullopt, "None"},
    };
    ASSERT_EQ(std::size(expected), kHotkeyRowTable.size());
    for (std::size_t row = 0; row < kHotkeyRowTable.size(); ++row) {
        SCOPED_TRACE(row);
        const HotkeyRow& made = kHotkeyRowTable[row];
        EXPECT_STREQ(made.caption, expected[row].caption);
        EXPECT_EQ(made.id, expected[row].id);
        EXPECT_EQ(hotkeyRowOfId(made.id), static_cast<int>(row));
        EXPECT_EQ(made.action, expected[row].action);
        EXPECT_EQ(hotkeyText(made.firstStartKeys),
                  QString::fromLatin1(expected[row].firstStartKeys));
    }
    EXPECT_EQ(kHotkeyRowTable[kOpenDoorRow].caption, std::string_view("Open CDROM"));
    EXPECT_EQ(kHotkeyRowTable[kCloseDoorRow].caption, std::string_view("Close CDROM"));
}

}  // namespace
}  // namespace halvane
