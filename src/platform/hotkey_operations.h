#pragma once

#include <functional>

namespace halvane::platform {

// System-wide hotkeys (RegisterHotKey / UnregisterHotKey and WM_HOTKEY). Modifiers and keys are
// numbered as on Windows: MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4, and a virtual-key code.
class HotkeyOperations {
  public:
    virtual ~HotkeyOperations() = default;

    // Where presses arrive: the id of the combination, on the GUI thread, from the event loop
    // (never from inside a platform callback), also while every window is hidden.
    virtual void setHandler(std::function<void(int id)> onHotkey) = 0;
    // Takes the combination for the id. False when the platform refuses it: another program
    // holds it, the key is unknown, or there is no keyboard to take keys from.
    virtual bool registerHotkey(int id, unsigned modifiers, unsigned key) = 0;
    // Gives back what the id holds; nothing when it holds nothing.
    virtual void unregisterHotkey(int id) = 0;
    // Whether there is a keyboard to take keys from at all (an X11 display on Linux): without
    // one every registration fails, and no other program is to blame.
    virtual bool available() const { return true; }
};

}  // namespace halvane::platform
