#pragma once

#include <optional>

#include <QDBusConnection>

#include "platform/activity_sources.h"

struct xcb_connection_t;

namespace halvane::platform {

// Input idleness from the first source that answers, asked in this order the first time it is
// needed: the X11 screen-saver extension on an X11 display, GNOME's Mutter idle monitor
// (GetIdletime) and the freedesktop screen saver that Plasma offers (GetSessionIdleTime) on the
// session bus. Where none answers, unavailableReason() says so.
class SessionInputIdleness final : public InputIdleness {
  public:
    // `x11`: the display's connection, or null; `bus`: the session bus.
    SessionInputIdleness(xcb_connection_t* x11, QDBusConnection bus);
    // On the program's own X11 connection, where it has one, and the session bus.
    static std::unique_ptr<SessionInputIdleness> forSession();

    std::optional<qint64> idleMs() override;
    QString unavailableReason() override;

  private:
    enum class Source { Unknown, X11, Mutter, ScreenSaver, None };
    void choose();
    std::optional<qint64> ask(Source source);

    xcb_connection_t* x11_;
    QDBusConnection bus_;
    Source source_ = Source::Unknown;
};

}  // namespace halvane::platform
