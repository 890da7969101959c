#pragma once

#include <QDBusConnection>

namespace halvane::platform {

// The running desktop's session manager, reached over the session bus. Ending the session
// through it lets running programs save their work (or object), which a direct request to
// logind would not. Every request is one that ends the session without a confirmation dialog.
// Known: GNOME (and the desktops that share its interface: MATE, Cinnamon, Budgie), KDE Plasma,
// Xfce and LXQt.
class SessionManager {
  public:
    enum class Request { PowerOff, Reboot, LogOut };

    SessionManager(QDBusConnection sessionBus, int timeoutMs);

    // True when a running session manager accepted the request; false when there is none, or
    // when none of those present knows the request or answers in time.
    bool request(Request what) const;

  private:
    QDBusConnection bus_;
    int timeoutMs_;
};

}  // namespace halvane::platform
