#include "platform/windows/win_close_requests.h"

#include <windows.h>

#include <QtGlobal>

namespace halvane::platform {

namespace {

const wchar_t kWindowClass[] = L"org.halvane.Halvane.Session";

LRESULT CALLBACK sessionWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* requests = reinterpret_cast<WinCloseRequests*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_QUERYENDSESSION:
            return TRUE;  // the program never holds the session up
        case WM_ENDSESSION:
            if (wParam != FALSE && requests != nullptr) {
                requests->closeRequested();
            }
            return 0;
        case WM_CLOSE:
            if (requests != nullptr) {
                requests->closeRequested();
            }
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

WinCloseRequests::~WinCloseRequests() {
    if (window_ != nullptr) {
        DestroyWindow(static_cast<HWND>(window_));
    }
}

void WinCloseRequests::watch(std::function<void()> onCloseRequest) {
    onCloseRequest_ = std::move(onCloseRequest);
    if (window_ != nullptr) {
        return;
    }
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = sessionWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassW(&windowClass);
    // Never shown; a tool window so that it stays out of the taskbar and Alt+Tab in any case.
    // No title: tools that look for the main window by its title must not find this one.
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        qWarning(
            "Halvane: no window for the end of the session (error %lu); the settings of the "
            "window are not saved when the session ends.",
            GetLastError());
        return;
    }
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    window_ = window;
}

void WinCloseRequests::closeRequested() {
    if (requested_ || !onCloseRequest_) {
        return;
    }
    requested_ = true;
    onCloseRequest_();
}

}  // namespace halvane::platform
