/*
 * Wraps blocking D-Bus method calls that use a caller-given timeout. callWithTimeout builds and
 * sends each call, and nameHasOwner and getProperty go through it to reach the bus daemon and the
 * Properties interface, turning any error reply into false or an invalid QVariant.
 */
#include "platform/linux/dbus_calls.h"

#include <QDBusVariant>

namespace halvane::platform {

QDBusMessage callWithTimeout(const QDBusConnection& bus, const QString& service,
                             const QString& path, const QString& interface, const QString& method,
                             const QVariantList& arguments, int timeoutMs) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    // QDBus::Block waits for the reply without running the event loop; a timeout or any other
    // failure comes back as an error message rather than being thrown.
    return bus.call(call, QDBus::Block, timeoutMs);
}

bool nameHasOwner(const QDBusConnection& bus, const QString& name, int timeoutMs) {
    const QDBusMessage reply = callWithTimeout(
        bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"), {name}, timeoutMs);
    // An error reply, or a reply with no arguments, counts as no owner.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().toBool();
}

QVariant getProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                     const QString& interface, const QString& property, int timeoutMs) {
    const QDBusMessage reply =
        callWithTimeout(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                        QStringLiteral("Get"), {interface, property}, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    // Get answers with the value wrapped as a QDBusVariant; unwrapping gives the property's own
    // value.
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

}  // namespace halvane::platform
