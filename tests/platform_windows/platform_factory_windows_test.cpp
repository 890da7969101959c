// The Windows build puts the Win32 implementation behind every platform operation.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/windows/win_autorun.h"
#include "platform/windows/win_message_box.h"
#include "platform/windows/win_power.h"
#include "platform/windows/win_registry.h"

namespace halvane {
namespace {

TEST(WindowsPlatform, EveryOperationIsTheWin32One) {
    const auto platform = platform::createPlatform();
    EXPECT_NE(dynamic_cast<platform::WinPower*>(platform->power.get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::WinMessageBox*>(platform->messageBox.get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::WinRegistry*>(platform->registry.get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::WinAutorun*>(platform->autorun.get()), nullptr);
    EXPECT_NE(platform->closeRequests, nullptr);
}

}  // namespace
}  // namespace halvane
