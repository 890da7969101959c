#pragma once

#include <map>
#include <optional>
#include <vector>

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>

#include "platform/hotkey_operations.h"

namespace halvane::platform {

// Hotkeys as passive key grabs on the X11 root windows. Each combination is grabbed four times,
// with and without Num Lock and Caps Lock, so it works whatever the lock keys say. A grab that
// another client holds is refused by the server: the combination is then not registered at all.
// Presses come through the application's native event filter, also while every window is
// hidden; a key held down (auto-repeat) counts once.
//
// Without an X11 connection (a Wayland session, the offscreen platform) every registration
// fails and the program says so once on stderr.
class XcbHotkeys final : public HotkeyOperations, public QAbstractNativeEventFilter {
  public:
    // Uses the application's own X11 connection, if it has one.
    XcbHotkeys();
    // Uses the given connection (may be null); its events are handed to handleEvent() by the
    // caller. For tests.
    explicit XcbHotkeys(xcb_connection_t* connection);
    ~XcbHotkeys() override;
    XcbHotkeys(const XcbHotkeys&) = delete;
    XcbHotkeys& operator=(const XcbHotkeys&) = delete;

    void setHandler(std::function<void(int id)> onHotkey) override;
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    bool available() const override;

    // The id whose combination this event presses; nothing for other events, releases and
    // auto-repeated presses.
    std::optional<int> handleEvent(const xcb_generic_event_t* event);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Grab {
        xcb_keycode_t keycode;
        std::uint16_t modifiers;  // without the lock masks
    };

    std::vector<xcb_window_t> roots() const;
    std::uint16_t numLockMask();
    std::vector<std::uint16_t> lockVariants();
    void ungrab(const std::vector<Grab>& grabs);
    bool heldByAnotherId(const Grab& grab) const;
    void sayHotkeysAreOff();

    xcb_connection_t* connection_ = nullptr;
    bool filterInstalled_ = false;
    bool saidOff_ = false;
    std::optional<std::uint16_t> numLockMask_;
    std::function<void(int)> onHotkey_;
    std::map<int, std::vector<Grab>> grabs_;
    // Keys pressed and not yet released, and the time of the last release per key, to tell a
    // held key's repeats from new presses.
    std::map<xcb_keycode_t, bool> down_;
    std::map<xcb_keycode_t, xcb_timestamp_t> releasedAt_;
};

}  // namespace halvane::platform
