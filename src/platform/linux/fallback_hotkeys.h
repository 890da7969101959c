#pragma once

#include <QCoreApplication>
#include <map>
#include <memory>

#include "platform/hotkey_operations.h"
#include "platform/linux/portal_hotkeys.h"

namespace halvane::platform {

// The ways a Wayland desktop may hand out global keys, best first: the desktop portal, then the
// way that does not need it (GNOME's custom shortcuts, or none). The held ids go to the portal
// until it turns out to be missing or refuses; then the next way takes every held id again for
// the rest of the run, and the way listener hears of it (the Options tab's note changes).
class FallbackHotkeys final : public HotkeyOperations {
    Q_DECLARE_TR_FUNCTIONS(FallbackHotkeys)
  public:
    // `next` is never null (NoGlobalKeys at the end). The portal is asked at once, without
    // waiting, whether it opens a session at all.
    FallbackHotkeys(std::unique_ptr<PortalHotkeys> portal, std::unique_ptr<HotkeyOperations> next);

    void setHandler(std::function<void(int id)> onHotkey) override;
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    bool available() const override { return current().available(); }
    void describeHotkey(int id, const QString& caption, const QString& actionName) override;
    QString assignedKeys(int id) const override;
    void setAssignmentListener(std::function<void(int id)> listener) override;
    QString desktopNote() const override { return current().desktopNote(); }
    void setWayListener(std::function<void()> listener) override;

    bool portalInUse() const { return portal_ && !portal_->refused(); }

  private:
    struct Held {
        unsigned modifiers = 0;
        unsigned key = 0;
        bool taken = false;  // what the way in use answered
    };

    const HotkeyOperations& current() const;
    HotkeyOperations& current();
    void portalRefused();

    std::unique_ptr<PortalHotkeys> portal_;
    std::unique_ptr<HotkeyOperations> next_;
    std::map<int, Held> held_;
    std::function<void(int)> onAssigned_;
    std::function<void()> onWayChanged_;
};

}  // namespace halvane::platform
