// SetWindowPos with HWND_TOPMOST on a real window: afterwards the window has WS_EX_TOPMOST, and
// it kept its place and size.
#include <windows.h>

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/windows/win_window_stacking.h"

namespace halvane {
namespace {

LONG extendedStyle(HWND window) {
    return GetWindowLongA(window, GWL_EXSTYLE);
}

TEST(WindowsWindowStacking, PlaceOnTopMakesTheWindowTopmostWhereItIs) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Halvane stacking test"));
    window.setGeometry(100, 100, 240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const HWND handle = reinterpret_cast<HWND>(window.winId());
    ASSERT_TRUE(IsWindow(handle));
    EXPECT_EQ(extendedStyle(handle) & WS_EX_TOPMOST, 0);
    RECT before{};
    ASSERT_TRUE(GetWindowRect(handle, &before));

    platform::WinWindowStacking().placeOnTop(window);

    EXPECT_NE(extendedStyle(handle) & WS_EX_TOPMOST, 0);
    RECT after{};
    ASSERT_TRUE(GetWindowRect(handle, &after));
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);

    // Placing it on top again changes nothing.
    platform::WinWindowStacking().placeOnTop(window);
    EXPECT_NE(extendedStyle(handle) & WS_EX_TOPMOST, 0);
}

}  // namespace
}  // namespace halvane
