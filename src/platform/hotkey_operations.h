#pragma once

#include <functional>

#include <QString>

namespace halvane::platform {

// System-wide hotkeys (RegisterHotKey / UnregisterHotKey and WM_HOTKEY). Modifiers and keys are
// numbered as on Windows: MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4, and a virtual-key code.
// What the Super key is called on this system: "Super", or "Win" on Windows.
QString superKeyName();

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

    // Desktops that hand out keys themselves (Wayland) list them by name and run a command or
    // tell the program when one is pressed. What the id is for: the name a person reads in the
    // desktop's list ("Power off") and the action's name on the command line ("poweroff").
    // Given once per id, before the first registration.
    virtual void describeHotkey(int /*id*/, const QString& /*caption*/,
                                const QString& /*actionName*/) {}
    // The keys the desktop actually gave the id, in its own words, when it may give other keys
    // than those asked for; empty when it said nothing.
    virtual QString assignedKeys(int /*id*/) const { return {}; }
    // Told of the id whose assigned keys changed: the desktop answered (registerHotkey's answer
    // was only provisional), or the id gave its keys back.
    virtual void setAssignmentListener(std::function<void(int id)> /*listener*/) {}
    // One line for the Options tab about what this desktop does with the program's hotkeys;
    // empty where keys are taken as asked.
    virtual QString desktopNote() const { return {}; }
    // Told when the desktop's way of handing out keys changed (a way that failed gave way to the
    // next, which took the held ids again): desktopNote() and available() may say otherwise now.
    virtual void setWayListener(std::function<void()> /*listener*/) {}
};

}  // namespace halvane::platform
