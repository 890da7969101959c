/*
 * Keeps one running instance per user through a session-bus name and forwards later starts to it.
 * claim() exports the adaptor object, then requests the name with no queuing or replacement, and
 * the winner receives Activate calls that the adaptor passes to the handler from
 * setActivationHandler. A start that loses the name calls activateOwner, which sends Activate with
 * its launch-feedback id to the owner. Both paths leave a failure's text for problem().
 */
#include "platform/linux/dbus_instance_channel.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace halvane::platform {

namespace {

// The platform data key under which launchers pass the launch-feedback id.
const QString kStartupIdKey = QStringLiteral("desktop-startup-id");

// The exported object: the Activate method of org.freedesktop.Application.
class ApplicationAdaptor final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

  public:
    // Empty until setActivationHandler is called; an Activate that arrives before then is answered
    // but ignored.
    std::function<void(const ActivationRequest&)> handler;

  public slots:
    // The method's name on the bus.
    void Activate(const QVariantMap& platformData) {  // NOLINT(readability-identifier-naming)
        if (handler) {
            // A missing startup id key gives an empty QString and so an empty byte array.
            handler(ActivationRequest{platformData.value(kStartupIdKey).toString().toUtf8()});
        }
    }
};

}  // namespace

DBusInstanceChannel::DBusInstanceChannel(QDBusConnection bus, int answerTimeoutMs)
    : bus_(std::move(bus)),
      answerTimeoutMs_(answerTimeoutMs),
      adaptor_(std::make_unique<ApplicationAdaptor>()) {}

DBusInstanceChannel::~DBusInstanceChannel() {
    if (exported_) {
        // Only the exported object is removed here; the bus name is not released by this code.
        bus_.unregisterObject(QString::fromLatin1(kObjectPath));
    }
}

InstanceChannel::Claim DBusInstanceChannel::claim() {
    problem_.clear();
    if (!bus_.isConnected() || bus_.interface() == nullptr) {
        problem_ = QStringLiteral("no connection to the session bus");
        return Claim::Unavailable;
    }
    // Exported before the name is taken, so that a start right after finds the object.
    if (!exported_) {
        // If registering fails, exported_ stays false so a later claim tries again; the name is
        // still requested.
        exported_ = bus_.registerObject(QString::fromLatin1(kObjectPath), adaptor_.get(),
                                        QDBusConnection::ExportAllSlots);
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_.interface()->registerService(QString::fromLatin1(kServiceName),
                                          QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        problem_ = QStringLiteral("the session bus refused the name %1: %2")
                       .arg(QLatin1String(kServiceName), reply.error().message());
        return Claim::Unavailable;
    }
    // Any answer other than ServiceRegistered, with queuing refused, is reported as Taken.
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::Owned
                                                                        : Claim::Taken;
}

InstanceChannel::Activation DBusInstanceChannel::activateOwner(const ActivationRequest& request) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(kServiceName), QString::fromLatin1(kObjectPath),
        QString::fromLatin1(kInterface), QStringLiteral("Activate"));
    // Not auto-started: a missing owner must show up as an error instead of launching another copy
    // through bus activation.
    call.setAutoStartService(false);
    QVariantMap platformData;
    if (!request.startupId.isEmpty()) {
        // The id is sent only when present, so the owner sees no key rather than an empty one.
        platformData.insert(kStartupIdKey, QString::fromUtf8(request.startupId));
    }
    call << platformData;
    problem_.clear();
    if (!bus_.isConnected()) {
        return Activation::NoOwner;  // nobody can hold the name on a bus we cannot reach
    }
    const QDBusMessage reply = bus_.call(call, QDBus::Block, answerTimeoutMs_);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return Activation::Done;
    }
    const QString error = reply.errorName();
    // Both errors mean nobody holds the name; every other error, timeouts included, becomes
    // NoAnswer with problem_ set.
    if (error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
        error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return Activation::NoOwner;
    }
    problem_ = QStringLiteral(
                   "the running instance holds the name %1 on the session bus but "
                   "did not answer: %2")
                   .arg(QLatin1String(kServiceName), reply.errorMessage());
    return Activation::NoAnswer;
}

void DBusInstanceChannel::setActivationHandler(
    std::function<void(const ActivationRequest&)> handler) {
    // adaptor_ always holds the ApplicationAdaptor made in the constructor, so the cast is exact.
    static_cast<ApplicationAdaptor*>(adaptor_.get())->handler = std::move(handler);
}

}  // namespace halvane::platform

#include "dbus_instance_channel.moc"
