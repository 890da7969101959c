// What desktops that list the program's keys are told about each row: a power row's key runs its
// own action through the command line's --now, under the caption of that action.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace halvane
