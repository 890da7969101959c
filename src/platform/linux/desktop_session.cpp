#include "platform/linux/desktop_session.h"

namespace halvane::platform {

DesktopSession DesktopSession::fromEnvironment(const QProcessEnvironment& environment) {
    DesktopSession session;
    const QString type = environment.value(QStringLiteral("XDG_SESSION_TYPE")).toLower();
    const bool waylandDisplay = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const bool x11Display = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // A session type of "x11" wins over a stray WAYLAND_DISPLAY (a nested compositor's), and a
    // Wayland compositor is believed when the login manager said nothing ("tty", unset).
    if (type == QLatin1String("wayland") || (type != QLatin1String("x11") && waylandDisplay)) {
        session.display = Display::Wayland;
        session.xwayland = x11Display;
    } else if (x11Display) {
        session.display = Display::X11;
    }
    for (const QString& name :
         environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts)) {
        session.desktops << name.trimmed().toLower();
    }
    session.platformChosen = !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty();
    return session;
}

DesktopSession DesktopSession::current() {
    return fromEnvironment(QProcessEnvironment::systemEnvironment());
}

bool DesktopSession::isGnome() const {
    // Ubuntu's session says "ubuntu:GNOME"; Debian's says "GNOME".
    return desktops.contains(QLatin1String("gnome"));
}

bool DesktopSession::isPlasma() const {
    return desktops.contains(QLatin1String("kde"));
}

QByteArray DesktopSession::qtPlatform() const {
    if (platformChosen || display != Display::Wayland) {
        return {};
    }
    return xwayland ? QByteArrayLiteral("xcb") : QByteArrayLiteral("wayland");
}

}  // namespace halvane::platform
