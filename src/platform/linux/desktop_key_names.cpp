/*
 * Turns a modifier mask and a virtual-key code into the two text forms a Wayland desktop takes for
 * a shortcut. Both public functions first ask keyName for the key's X keysym name and give up with
 * an empty string when there is none. They then walk kModifiers in its fixed order, so the
 * modifiers always come out in that order whatever the bits are.
 */
#include "platform/linux/desktop_key_names.h"

#include <array>

#include "platform/linux/x11_keysyms.h"

// Xlib defines macros that clash with Qt: include it last.
#include <X11/Xlib.h>

namespace halvane::platform {

namespace {

struct ModifierName {
    unsigned bit;
    const char* portal;
    const char* gtk;
};

// MOD_CONTROL, MOD_ALT, MOD_SHIFT, MOD_WIN, in the order both notations write them.
constexpr std::array<ModifierName, 4> kModifiers = {{
    {0x2, "CTRL", "<Control>"},
    {0x1, "ALT", "<Alt>"},
    {0x4, "SHIFT", "<Shift>"},
    {0x8, "LOGO", "<Super>"},
}};

// Maps the virtual key to a keysym, then lets Xlib name it. A keysym of 0, or one Xlib cannot
// name, gives an empty string. For example, modifiers 0x3 with key p become "CTRL+ALT+p" and
// "<Control><Alt>p".
QString keyName(unsigned key) {
    const std::uint32_t keysym = keysymOfVirtualKey(key);
    const char* name = keysym != 0 ? XKeysymToString(keysym) : nullptr;
    return name ? QString::fromLatin1(name) : QString();
}

}  // namespace

QString portalTrigger(unsigned modifiers, unsigned key) {
    const QString name = keyName(key);
    if (name.isEmpty()) {
        return {};
    }
    QString trigger;
    for (const ModifierName& modifier : kModifiers) {
        if (modifiers & modifier.bit) {
            // Portal modifiers each carry a '+' after them, while the GTK names below are simply
            // joined together.
            trigger += QLatin1String(modifier.portal) + u'+';
        }
    }
    return trigger + name;
}

QString gtkAccelerator(unsigned modifiers, unsigned key) {
    const QString name = keyName(key);
    if (name.isEmpty()) {
        return {};
    }
    QString accelerator;
    for (const ModifierName& modifier : kModifiers) {
        if (modifiers & modifier.bit) {
            accelerator += QLatin1String(modifier.gtk);
        }
    }
    return accelerator + name;
}

}  // namespace halvane::platform
