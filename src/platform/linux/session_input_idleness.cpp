/*
 * Reports how many milliseconds have passed since the last user input, taken from one of three
 * sources. choose() probes the X11 screen-saver extension, GNOME's Mutter idle monitor and the
 * freedesktop screen saver once, in that order, and keeps the first that answers, or None. Later
 * calls to idleMs() ask only that source, returning nothing when it fails, with no fallback to
 * another. unavailableReason() runs the same choice and gives text only when no source answered.
 */
#include "platform/linux/session_input_idleness.h"

#include <cstdlib>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/screensaver.h>
#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/linux/dbus_calls.h"

namespace halvane::platform {

namespace {

// Each D-Bus call waits at most half a second for a reply.
constexpr int kTimeoutMs = 500;

}  // namespace

SessionInputIdleness::SessionInputIdleness(xcb_connection_t* x11, QDBusConnection bus)
    : x11_(x11), bus_(std::move(bus)) {}

// With no GUI application, or one not on X11, the connection is null and the X11 source never
// answers.
std::unique_ptr<SessionInputIdleness> SessionInputIdleness::forSession() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    return std::make_unique<SessionInputIdleness>(x11 != nullptr ? x11->connection() : nullptr,
                                                  QDBusConnection::sessionBus());
}

std::optional<qint64> SessionInputIdleness::ask(Source source) {
    switch (source) {
        case Source::X11: {
            if (x11_ == nullptr) {
                return std::nullopt;
            }
            // Idleness is asked of the first screen's root window.
            const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11_)).data;
            if (screen == nullptr) {
                return std::nullopt;
            }
            const auto cookie = xcb_screensaver_query_info(x11_, screen->root);
            xcb_screensaver_query_info_reply_t* reply =
                xcb_screensaver_query_info_reply(x11_, cookie, nullptr);
            if (reply == nullptr) {
                return std::nullopt;  // no such extension
            }
            const qint64 idle = reply->ms_since_user_input;
            // The reply is allocated by xcb and freed here once the time has been read.
            std::free(reply);
            return idle;
        }
        case Source::Mutter: {
            const QDBusMessage reply =
                callWithTimeout(bus_, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                QStringLiteral("GetIdletime"), {}, kTimeoutMs);
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                return std::nullopt;
            }
            // Mutter's reply is read as an unsigned 64-bit number; the screen saver's below as an
            // unsigned 32-bit one.
            return static_cast<qint64>(reply.arguments().constFirst().toULongLong());
        }
        case Source::ScreenSaver: {
            const QDBusMessage reply = callWithTimeout(
                bus_, QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
                QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime"),
                {}, kTimeoutMs);
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                return std::nullopt;
            }
            return static_cast<qint64>(reply.arguments().constFirst().toUInt());
        }
        case Source::Unknown:
        case Source::None:
            break;
    }
    return std::nullopt;
}

void SessionInputIdleness::choose() {
    // The choice is made only once; a session where nothing answered stays at None and is not
    // probed again.
    if (source_ != Source::Unknown) {
        return;
    }
    // Set before probing, so a probe that fails for every source leaves None.
    source_ = Source::None;
    for (Source source : {Source::X11, Source::Mutter, Source::ScreenSaver}) {
        if (ask(source)) {
            source_ = source;
            return;
        }
    }
}

std::optional<qint64> SessionInputIdleness::idleMs() {
    choose();
    // With None, ask() reaches its end and returns nothing.
    return ask(source_);
}

QString SessionInputIdleness::unavailableReason() {
    choose();
    // An empty reason means a source answered.
    if (source_ != Source::None) {
        return {};
    }
    return QCoreApplication::translate(
        "SessionInputIdleness",
        "Nobody at the keyboard cannot be told here: neither the X11 display nor the desktop "
        "(GNOME's idle monitor, the screen saver service) says when input came last.");
}

}  // namespace halvane::platform
