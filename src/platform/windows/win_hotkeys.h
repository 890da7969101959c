#pragma once

#include <QAbstractNativeEventFilter>

#include "platform/hotkey_operations.h"

namespace halvane::platform {

// RegisterHotKey / UnregisterHotKey for a message-only window of the program; its WM_HOTKEY
// messages are picked out of the event loop by a native event filter.
class WinHotkeys final : public HotkeyOperations, public QAbstractNativeEventFilter {
  public:
    WinHotkeys();
    ~WinHotkeys() override;
    WinHotkeys(const WinHotkeys&) = delete;
    WinHotkeys& operator=(const WinHotkeys&) = delete;

    void setHandler(std::function<void(int id)> onHotkey) override;
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    void* window_ = nullptr;  // HWND
    std::function<void(int)> onHotkey_;
};

}  // namespace halvane::platform
