// RegisterHotKey on the back end's message-only window, pressed for real with SendInput: the
// WM_HOTKEY message must come through the native event filter to the handler with its id; a
// combination another window holds is refused without a word; giving it back frees it.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include <QTest>

#include "platform/windows/win_hotkeys.h"
#include "platform_windows/win32_test_support.h"

namespace halvane {
namespace {

// A combination nothing else on a test machine uses.
constexpr unsigned kModifiers = MOD_CONTROL | MOD_ALT | MOD_SHIFT;
constexpr unsigned kKey = VK_F11;
constexpr int kId = 8;

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Presses Ctrl+Alt+Shift+key and lets go of all of it again.
void pressCombination(WORD key) {
    const WORD held[] = {VK_CONTROL, VK_MENU, VK_SHIFT};
    std::vector<INPUT> inputs;
    for (WORD modifier : held) {
        inputs.push_back(keyInput(modifier, false));
    }
    inputs.push_back(keyInput(key, false));
    inputs.push_back(keyInput(key, true));
    for (auto it = std::rbegin(held); it != std::rend(held); ++it) {
        inputs.push_back(keyInput(*it, true));
    }
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
              inputs.size());
}

// The ids a back end's handler has received.
struct Presses {
    std::vector<int> ids;
    void attach(platform::WinHotkeys& keys) {
        keys.setHandler([this](int id) { ids.push_back(id); });
    }
};

TEST(WindowsHotkeys, APressOfTheCombinationReachesTheHandlerWithItsId) {
    platform::WinHotkeys keys;
    Presses presses;
    presses.attach(keys);
    ASSERT_TRUE(keys.registerHotkey(kId, kModifiers, kKey));

    pressCombination(kKey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !presses.ids.empty(); }, 5000));
    QTest::qWait(100);  // nothing more arrives for one press
    EXPECT_EQ(presses.ids, std::vector<int>{kId});

    // Another key with the same modifiers is not the combination.
    presses.ids.clear();
    pressCombination(VK_F10);
    QTest::qWait(300);
    EXPECT_TRUE(presses.ids.empty());
    keys.unregisterHotkey(kId);
}

TEST(WindowsHotkeys, ACombinationHeldElsewhereIsRefusedSilentlyAndFreedWhenGivenBack) {
    platform::WinHotkeys holder;
    platform::WinHotkeys latecomer;
    Presses holderPresses;
    Presses latecomerPresses;
    holderPresses.attach(holder);
    latecomerPresses.attach(latecomer);
    ASSERT_TRUE(holder.registerHotkey(kId, kModifiers, kKey));

    // RegisterHotKey only takes windows of the calling thread, so this runs here: a box put up
    // by the refusal would stay open and be counted below.
    SetLastError(0);
    const bool registered = latecomer.registerHotkey(kId, kModifiers, kKey);
    const DWORD error = GetLastError();
    EXPECT_FALSE(registered);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_HOTKEY_ALREADY_REGISTERED));
    EXPECT_EQ(wintest::ownMessageBoxes(), 0) << "the refusal put up a message box";

    // The refusal took nothing from the holder.
    pressCombination(kKey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !holderPresses.ids.empty(); }, 5000));
    EXPECT_TRUE(latecomerPresses.ids.empty());

    // Given back, the combination is free for the other window, and the holder hears no more.
    holder.unregisterHotkey(kId);
    holderPresses.ids.clear();
    ASSERT_TRUE(latecomer.registerHotkey(kId, kModifiers, kKey));
    pressCombination(kKey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !latecomerPresses.ids.empty(); }, 5000));
    EXPECT_EQ(latecomerPresses.ids, std::vector<int>{kId});
    EXPECT_TRUE(holderPresses.ids.empty());
    latecomer.unregisterHotkey(kId);
}

TEST(WindowsHotkeys, ABackEndThatGoesAwayReleasesItsCombinations) {
    {
        platform::WinHotkeys keys;
        ASSERT_TRUE(keys.registerHotkey(kId, kModifiers, kKey));
    }
    platform::WinHotkeys next;
    EXPECT_TRUE(next.registerHotkey(kId, kModifiers, kKey));
    next.unregisterHotkey(kId);
}

}  // namespace
}  // namespace halvane
