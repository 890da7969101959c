#include "platform/windows/win_hotkeys.h"

#include <windows.h>

#include <QCoreApplication>
#include <QTimer>

namespace halvane::platform {

namespace {

constexpr char kWindowClass[] = "HalvaneHotkeyWindow";

HWND hwnd(void* window) {
    return static_cast<HWND>(window);
}

// A message-only window: it receives WM_HOTKEY and nothing else is ever shown of it.
HWND createMessageWindow() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);  // fails harmlessly when the class exists already
    return CreateWindowExA(0, kWindowClass, "Halvane hotkeys", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           instance, nullptr);
}

}  // namespace

WinHotkeys::WinHotkeys() : window_(createMessageWindow()) {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

WinHotkeys::~WinHotkeys() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    if (window_ != nullptr) {
        DestroyWindow(hwnd(window_));  // the platform drops the window's hotkeys with it
    }
}

void WinHotkeys::setHandler(std::function<void(int id)> onHotkey) {
    onHotkey_ = std::move(onHotkey);
}

bool WinHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    if (window_ == nullptr) {
        return false;
    }
    return RegisterHotKey(hwnd(window_), id, modifiers, key) != FALSE;
}

void WinHotkeys::unregisterHotkey(int id) {
    if (window_ != nullptr) {
        UnregisterHotKey(hwnd(window_), id);
    }
}

bool WinHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "windows_generic_MSG" || window_ == nullptr) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    if (msg->hwnd != hwnd(window_) || msg->message != WM_HOTKEY) {
        return false;
    }
    if (onHotkey_) {
        // The action may open a modal window: run it from the event loop, not from inside the
        // event filter.
        QTimer::singleShot(
            0, QCoreApplication::instance(),
            [handler = onHotkey_, id = static_cast<int>(msg->wParam)] { handler(id); });
    }
    return true;
}

}  // namespace halvane::platform
