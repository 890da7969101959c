/*
 * Shows one notice at a time through the freedesktop notification service and reports clicks on
 * its actions to a handler. id_ is the server's id of the notice on screen. Notify passes it as
 * the id to replace, so a new notice takes the old one's place, and the answer sets it. withdraw
 * closes the notice by that id, and NotificationClosed clears it. Because Notify answers
 * asynchronously, pending_ and withdrawn_ let a withdraw that comes before the id still close the
 * notice once the last answer arrives.
 */
#include "platform/linux/freedesktop_notices.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "platform/linux/dbus_calls.h"

namespace halvane::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kPostponeKey = QStringLiteral("postpone");
const QString kCancelKey = QStringLiteral("cancel");
const QString kDefaultKey = QStringLiteral("default");
constexpr int kAskTimeoutMs = 1000;

}  // namespace

FreedesktopNotices::FreedesktopNotices() : FreedesktopNotices(QDBusConnection::sessionBus()) {}

FreedesktopNotices::FreedesktopNotices(QDBusConnection bus) : bus_(std::move(bus)) {
    // Both signals carry every program's notices, so their slots filter by id_.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(onActionInvoked(uint, QString)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(onClosed(uint, uint)));
}

FreedesktopNotices::~FreedesktopNotices() {
    // Closes the notice still shown, so it does not stay behind once the object is gone.
    withdraw();
}

bool FreedesktopNotices::serverHasActions() {
    // hasActions_ is -1 while unknown. Only a real reply fixes it at 0 or 1.
    if (hasActions_ < 0) {
        const QDBusMessage reply =
            callWithTimeout(bus_, kService, kPath, kInterface, QStringLiteral("GetCapabilities"),
                            {}, kAskTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return false;  // asked again with the next notice: the server may come later
        }
        // For example, capabilities ["body", "actions"] give 1. Without "actions" the notice is
        // sent with an empty action list.
        hasActions_ =
            reply.arguments().value(0).toStringList().contains(QStringLiteral("actions")) ? 1 : 0;
    }
    return hasActions_ == 1;
}

void FreedesktopNotices::show(const QString& title, const QString& body) {
    if (!bus_.isConnected()) {
        return;
    }
    QStringList actions;
    if (serverHasActions()) {
        // The keys come back in ActionInvoked; "default" is a click on the notice.
        actions << kDefaultKey
                << QCoreApplication::translate("Notices", "Open Halvane",
                                               "the action of a click on a notice")
                << kPostponeKey
                << QCoreApplication::translate("Notices", "Postpone 15 minutes",
                                               "a button on a notice before an action")
                << kCancelKey
                << QCoreApplication::translate("Notices", "Cancel",
                                               "a button on a notice: stop the timer");
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("halvane"));
    // In the notification spec, urgency 1 is normal, and desktop-entry ties the notice to the
    // application's desktop file.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    call << QStringLiteral("Halvane") << id_ << QStringLiteral("halvane") << title << body
         << actions << hints << -1;
    // A new show cancels any earlier withdraw that is still waiting for an id.
    withdrawn_ = false;
    // Counts the Notify calls not yet answered. The callback decrements it whether the call
    // succeeded or failed.
    ++pending_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kAskTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](auto* finished) {
        finished->deleteLater();
        --pending_;
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            qInfo("halvane: the desktop shows no notices: %s", qPrintable(reply.error().message()));
            return;
        }
        // Each answer overwrites id_, so the id from the last answer to arrive is the one kept.
        id_ = reply.value();
        // The late withdraw is carried out only when no other Notify is still waiting, since that
        // one would bring a newer id.
        if (withdrawn_ && pending_ == 0) {
            withdraw();  // withdrawn before its id came
        }
    });
}

void FreedesktopNotices::withdraw() {
    withdrawn_ = true;
    // With no id yet, only withdrawn_ is set, and show's callback acts on it later.
    if (id_ == 0 || !bus_.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       QStringLiteral("CloseNotification"));
    call << id_;
    // send does not wait for a reply. id_ is cleared at once, so signals that still come for this
    // notice are ignored.
    bus_.send(call);
    id_ = 0;
}

void FreedesktopNotices::onActionInvoked(uint id, const QString& key) {
    // id 0 never matches, so actions arriving after a withdraw or close are dropped.
    if (id == 0 || id != id_ || !handler_) {
        return;  // another program's notice, or one of ours gone
    }
    if (key == kPostponeKey) {
        handler_(NoticeChoice::Postpone);
    } else if (key == kCancelKey) {
        handler_(NoticeChoice::Cancel);
    } else if (key == kDefaultKey) {
        handler_(NoticeChoice::Open);
    }
}

void FreedesktopNotices::onClosed(uint id, uint /*reason*/) {
    // The reason is not used. Any close clears id_, so a later withdraw sends nothing for this
    // notice.
    if (id == id_) {
        id_ = 0;
    }
}

}  // namespace halvane::platform
