/*
 * Makes calls to a desktop portal interface whose answer comes later as a Request object's
 * Response signal, and decodes the dictionaries and shortcut lists those answers carry. call()
 * sends the method asynchronously with a fresh handle token. When the bus replies with the Request
 * path, the handler either runs at once on a Response already kept in early_, or waits in pending_
 * under that path. onResponse() works the other way round: it runs and drops a waiting handler, or
 * keeps the message in early_ until a reply names its path.
 */
#include "platform/linux/portal_requests.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <utility>

namespace halvane::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The failure code of the Handler contract: a call the bus itself rejects is reported with it and
// with empty results.
constexpr uint kFailed = 2;

// True when the variant still holds marshalled D-Bus data, which must be demarshalled by signature
// rather than converted with toMap or value.
bool holdsArgument(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QDBusArgument>();
}

}  // namespace

namespace portal {

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

QVariantMap dictionary(const QVariant& value) {
    if (holdsArgument(value)) {
        const auto argument = value.value<QDBusArgument>();
        // The signature is checked first, so a value of any other type yields an empty map rather
        // than a failed demarshal.
        if (argument.currentSignature() == QLatin1String("a{sv}")) {
            return qdbus_cast<QVariantMap>(argument);
        }
        return {};
    }
    return value.toMap();
}

ShortcutList shortcuts(const QVariant& value) {
    if (holdsArgument(value)) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a(sa{sv})")) {
            return qdbus_cast<ShortcutList>(argument);
        }
        return {};
    }
    return value.value<ShortcutList>();
}

}  // namespace portal

PortalRequests::PortalRequests(QDBusConnection bus, QString interface)
    : bus_(std::move(bus)), interface_(std::move(interface)) {
    qDBusRegisterMetaType<portal::Shortcut>();
    qDBusRegisterMetaType<portal::ShortcutList>();
    // Listens on every object path of the portal service, since a request's path is only known
    // from the call's reply and its Response may come first.
    bus_.connect(kService, QString(), kRequest, QStringLiteral("Response"), this,
                 SLOT(onResponse(QDBusMessage)));
}

void PortalRequests::call(const QString& method, QVariantList arguments, Handler handler) {
    // A counter plus a random number: the third call's token starts "halvane3_", so two calls
    // never share one.
    const QString token =
        QStringLiteral("halvane%1_%2").arg(++tokens_).arg(QRandomGenerator::global()->generate());
    // The caller must pass at least one argument, the options dictionary last; it is taken off,
    // given handle_token and appended again.
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface_, method);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, method, handler = std::move(handler)] {
                // deleteLater, not delete, because the watcher is still emitting finished.
                watcher->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                if (reply.isError()) {
                    qWarning("halvane: the desktop portal refused %s: %s", qPrintable(method),
                             qPrintable(reply.error().message()));
                    handler(kFailed, {});
                    return;
                }
                const QString path = reply.value().path();
                // The Response beat this reply: it is handed over at once and erased, so the
                // handler still runs exactly once.
                const auto early = early_.find(path);
                if (early != early_.end()) {
                    const QList<QVariant> values = early->second.arguments();
                    early_.erase(early);
                    handler(values.value(0).toUInt(), portal::dictionary(values.value(1)));
                    return;
                }
                pending_[path] = handler;
            });
}

void PortalRequests::onResponse(const QDBusMessage& message) {
    const auto waiting = pending_.find(message.path());
    // The call's reply has not named this path yet, so the answer waits in early_ for call() to
    // pick it up.
    if (waiting == pending_.end()) {
        early_[message.path()] = message;
        return;
    }
    const Handler handler = waiting->second;
    pending_.erase(waiting);
    const QList<QVariant> values = message.arguments();
    handler(values.value(0).toUInt(), portal::dictionary(values.value(1)));
}

}  // namespace halvane::platform
