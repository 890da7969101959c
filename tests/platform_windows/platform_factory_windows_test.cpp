// The Windows build puts the Win32 implementation behind every platform operation.
#include <gtest/gtest.h>

#include "platform/per_user_registry.h"
#include "platform/platform.h"
#include "platform/windows/win_autorun.h"
#include "platform/windows/win_message_box.h"
#include "platform/windows/win_script_client.h"
#include "platform/windows/win_script_endpoint.h"
#include "platform/windows_power.h"

namespace halvane {
namespace {

TEST(WindowsPlatform, EveryOperationIsTheWin32One) {
    const auto platform = platform::createPlatform();
    EXPECT_NE(dynamic_cast<platform::WindowsPower*>(platform->power.get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::WinMessageBox*>(platform->messageBox.get()), nullptr);
    // The registry calls go through the layer that keeps a normal user's settings.
    EXPECT_NE(dynamic_cast<platform::PerUserRegistry*>(platform->registry.get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::WinAutorun*>(platform->autorun.get()), nullptr);
    EXPECT_NE(platform->closeRequests, nullptr);
    EXPECT_NE(dynamic_cast<platform::WinScriptEndpoint*>(platform::createScriptEndpoint().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<platform::WinScriptClient*>(platform::createScriptClient().get()),
              nullptr);
}

}  // namespace
}  // namespace halvane
