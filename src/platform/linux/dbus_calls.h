#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace halvane::platform {

// Blocking D-Bus calls with a short timeout, so that a hung service cannot freeze the GUI thread
// for long. A call on a disconnected bus fails at once.

// Calls service/path/interface.method(arguments); the reply, or an error message.
QDBusMessage callWithTimeout(const QDBusConnection& bus, const QString& service,
                             const QString& path, const QString& interface, const QString& method,
                             const QVariantList& arguments, int timeoutMs);

// Whether some client owns the well-known name on the bus; false when the bus does not answer.
bool nameHasOwner(const QDBusConnection& bus, const QString& name, int timeoutMs);

// org.freedesktop.DBus.Properties.Get; an invalid QVariant when it fails.
QVariant getProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                     const QString& interface, const QString& property, int timeoutMs);

}  // namespace halvane::platform
