#pragma once

#include <QByteArray>

namespace halvane::platform {

// The window toolkit's platform the program asks for when the user chose none; empty: the
// toolkit's own choice. In a Wayland session with XWayland this is X11, where the program may
// place its windows and take global keys; without XWayland, Wayland.
QByteArray preferredToolkitPlatform();

}  // namespace halvane::platform
