#pragma once

#include <QCoreApplication>

#include "platform/hotkey_operations.h"

namespace halvane::platform {

// A Wayland desktop that offers programs no way to have global keys: no portal for them, and
// no shortcut settings the program knows how to write.
class NoGlobalKeys final : public HotkeyOperations {
    Q_DECLARE_TR_FUNCTIONS(NoGlobalKeys)

  public:
    void setHandler(std::function<void(int id)>) override {}
    bool registerHotkey(int, unsigned, unsigned) override { return false; }
    void unregisterHotkey(int) override {}
    bool available() const override { return false; }
    QString desktopNote() const override {
        return tr("This desktop does not let programs take global keys.");
    }
};

}  // namespace halvane::platform
