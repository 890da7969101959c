/*
 * Ends the desktop session, restarts or powers off through whichever known session manager owns
 * its name on the session bus. request() walks the fixed table from knownDesktops() in order and
 * skips every service with no owner. For the rest it picks the method with callFor() and either
 * sends it without waiting or makes a blocking call bounded by the timeout. A failed entry is
 * logged and the next one is tried, so one request may reach more than one manager before one
 * accepts.
 */
#include "platform/linux/session_manager.h"

#include <QDBusMessage>
#include <QString>
#include <QVariantList>
#include <QtDebug>
#include <array>
#include <utility>

#include "platform/linux/dbus_calls.h"

namespace halvane::platform {

namespace {

// One method name with the arguments it is called with; the list is set whole on the outgoing
// message.
struct Call {
    const char* method;
    QVariantList arguments;
};

struct Desktop {
    const char* service;
    const char* path;
    const char* interface;
    // LXQt's methods are declared without a reply: waiting for one would only run into the
    // timeout, so they are sent and not waited for.
    bool repliesToRequests;
    Call powerOff;
    Call reboot;
    Call logOut;
};

// Entries are tried top to bottom, so where two listed names are both owned (for example
// org.kde.Shutdown and org.kde.ksmserver), only the first is asked unless it fails.
const std::array<Desktop, 5>& knownDesktops() {
    // ksmserver's logout(confirm, type, mode): confirm 0 = no dialog; type 0 = log out only,
    // 1 = reboot, 2 = halt; mode -1 = the desktop's default.
    static const std::array<Desktop, 5> desktops = {{
        // Logout mode 1 = without confirmation. Shutdown()/Reboot() would open a dialog;
        // RequestShutdown()/RequestReboot() do not.
        {"org.gnome.SessionManager",
         "/org/gnome/SessionManager",
         "org.gnome.SessionManager",
         true,
         {"RequestShutdown", {}},
         {"RequestReboot", {}},
         {"Logout", {QVariant::fromValue(quint32{1})}}},
        {"org.kde.Shutdown",
         "/Shutdown",
         "org.kde.Shutdown",
         true,
         {"logoutAndShutdown", {}},
         {"logoutAndReboot", {}},
         {"logout", {}}},
        {"org.kde.ksmserver",
         "/KSMServer",
         "org.kde.KSMServerInterface",
         true,
         {"logout", {0, 2, -1}},
         {"logout", {0, 1, -1}},
         {"logout", {0, 0, -1}}},
        // allow_save = true; Logout(show_dialog = false, allow_save = true).
        {"org.xfce.SessionManager",
         "/org/xfce/SessionManager",
         "org.xfce.Session.Manager",
         true,
         {"Shutdown", {true}},
         {"Restart", {true}},
         {"Logout", {false, true}}},
        {"org.lxqt.session",
         "/LXQtSession",
         "org.lxqt.session",
         false,
         {"powerOff", {}},
         {"reboot", {}},
         {"logout", {}}},
    }};
    return desktops;
}

// LogOut falls out of the switch into the last return, so every path returns a reference, even for
// a value outside the enum.
const Call& callFor(const Desktop& desktop, SessionManager::Request what) {
    switch (what) {
        case SessionManager::Request::PowerOff:
            return desktop.powerOff;
        case SessionManager::Request::Reboot:
            return desktop.reboot;
        case SessionManager::Request::LogOut:
            break;
    }
    return desktop.logOut;
}

}  // namespace

SessionManager::SessionManager(QDBusConnection sessionBus, int timeoutMs)
    : bus_(std::move(sessionBus)), timeoutMs_(timeoutMs) {}

bool SessionManager::request(Request what) const {
    // Without a connection every owner check and call could only fail, so this reports no manager
    // at once.
    if (!bus_.isConnected()) {
        return false;
    }
    for (const Desktop& desktop : knownDesktops()) {
        const QString service = QString::fromLatin1(desktop.service);
        if (!nameHasOwner(bus_, service, timeoutMs_)) {
            continue;
        }
        const Call& call = callFor(desktop, what);
        QDBusMessage message = QDBusMessage::createMethodCall(
            service, QString::fromLatin1(desktop.path), QString::fromLatin1(desktop.interface),
            QString::fromLatin1(call.method));
        message.setArguments(call.arguments);
        // A send is judged only by whether the message was queued, not by what the manager did; a
        // failed send moves on to the next entry.
        if (!desktop.repliesToRequests) {
            if (bus_.send(message)) {
                return true;
            }
            continue;
        }
        // An error reply and a timeout both come back as something other than a ReplyMessage; they
        // are logged and the loop goes on.
        const QDBusMessage reply = bus_.call(message, QDBus::Block, timeoutMs_);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            return true;
        }
        qWarning("halvane: %s.%s failed: %s", desktop.interface, call.method,
                 qPrintable(reply.errorName()));
    }
    // Reached when no listed name has an owner or every owner refused or timed out.
    return false;
}

}  // namespace halvane::platform
