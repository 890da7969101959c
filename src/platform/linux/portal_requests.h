#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <map>

namespace halvane::platform {

namespace portal {

// One entry of the portal's shortcut lists, a(sa{sv}).
struct Shortcut {
    QString id;
    QVariantMap properties;
};
using ShortcutList = QList<Shortcut>;

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut);

// A dictionary as it comes in a message: still marshalled, or already a map; empty when the
// value is anything else.
QVariantMap dictionary(const QVariant& value);
// A shortcut list as it comes in a message; empty when the value is anything else.
ShortcutList shortcuts(const QVariant& value);

}  // namespace portal

// Calls of the desktop portal's methods that answer through a Request object: each call gets a
// handle token of its own, and its answer (the Request's Response signal, which may come before
// the call's reply) goes to the handler given with it. Nothing waits.
class PortalRequests final : public QObject {
    Q_OBJECT
  public:
    // code 0: done, 1: the user cancelled, 2: failed; a call the bus refuses is 2.
    using Handler = std::function<void(uint code, const QVariantMap& results)>;

    PortalRequests(QDBusConnection bus, QString interface);

    // Calls `method` of the portal's interface; the last argument is the options dictionary,
    // which gets the handle token.
    void call(const QString& method, QVariantList arguments, Handler handler);

  private Q_SLOTS:
    void onResponse(const QDBusMessage& message);

  private:
    QDBusConnection bus_;
    QString interface_;
    std::map<QString, Handler> pending_;     // request path -> what waits for its answer
    std::map<QString, QDBusMessage> early_;  // answers that came before their call's reply
    unsigned tokens_ = 0;
};

}  // namespace halvane::platform

Q_DECLARE_METATYPE(halvane::platform::portal::Shortcut)
