#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

namespace halvane::platform {

// What kind of graphical session the program was started in, read from the variables the login
// manager and the compositor set. The one place that looks at them.
struct DesktopSession {
    enum class Display { X11, Wayland, None };

    Display display = Display::None;
    bool xwayland = false;        // a Wayland session that also offers an X11 display
    QStringList desktops;         // XDG_CURRENT_DESKTOP, lower case, in its order
    bool platformChosen = false;  // the user set QT_QPA_PLATFORM

    static DesktopSession fromEnvironment(const QProcessEnvironment& environment);
    static DesktopSession current();

    bool isWayland() const { return display == Display::Wayland; }
    bool isGnome() const;
    bool isPlasma() const;

    // The Qt platform the program asks for: X11 through XWayland where there is one (Wayland
    // lets no program place its own windows), Wayland where there is none. Empty: Qt's own
    // choice stands (an X11 session, no display, or the user chose).
    QByteArray qtPlatform() const;
};

}  // namespace halvane::platform
