#pragma once

#include <QString>

namespace halvane::platform {

// A combination (modifiers and virtual-key code as HotkeyOperations numbers them) in the words
// a Wayland desktop takes. Empty when the key has no name there.

// The freedesktop shortcut notation of the GlobalShortcuts portal: "CTRL+ALT+p", "SHIFT+F5".
QString portalTrigger(unsigned modifiers, unsigned key);
// A GTK accelerator, as GNOME's keyboard settings store it: "<Control><Alt>p".
QString gtkAccelerator(unsigned modifiers, unsigned key);

}  // namespace halvane::platform
