#include "platform/windows/win_window_stacking.h"

#include <windows.h>

#include <QWidget>

namespace halvane::platform {

void WinWindowStacking::placeOnTop(QWidget& window) {
    SetWindowPos(reinterpret_cast<HWND>(window.winId()), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
}

void WinWindowStacking::takeForeground(QWidget& popup) {
    // The click on the icon was this program's input, so Windows lets it take the foreground.
    SetForegroundWindow(reinterpret_cast<HWND>(popup.winId()));
}

}  // namespace halvane::platform
