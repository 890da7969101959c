/*
 * Serves the scripting interface on the bus for the instance that owns the service name. publish()
 * checks that ownership and exports a ScriptObject. Its slots turn each bus method into a
 * ScriptRequest for the ScriptHandler, and its properties read the handler's current status.
 * Replies to bus calls are held back until the handler reports a ScriptResult. State goes back out
 * through statusChanged, fired, stopped and failed, each of which does nothing until publish has
 * succeeded.
 */
#include "platform/linux/dbus_script_endpoint.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QVariantMap>

#include "platform/when_done_request.h"

namespace halvane::platform {

namespace {

// The exported object. Its slots, signals and properties are the interface: their names and
// argument names are what introspection shows.
class ScriptObject final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.halvane.Halvane1")
    Q_PROPERTY(QString Trigger READ trigger)
    Q_PROPERTY(QString Action READ action)
    Q_PROPERTY(uint SecondsLeft READ secondsLeft)
    Q_PROPERTY(qlonglong Deadline READ deadline)

  public:
    // Keeps only a reference, so the handler given to publish must outlive this object.
    explicit ScriptObject(ScriptHandler& handler) : handler_(handler) {}

    // Each property read asks the handler for a fresh status, so a GetAll calls status() once per
    // property.
    QString trigger() const { return handler_.status().trigger; }
    QString action() const { return handler_.status().action; }
    uint secondsLeft() const { return handler_.status().secondsLeft; }
    qlonglong deadline() const { return handler_.status().deadline; }

    // The methods and signals are named as the interface names them on the bus.
    // NOLINTBEGIN(readability-identifier-naming)
  public slots:
    void StartCountdown(uint seconds, const QString& action) {
        ScriptRequest request;
        request.method = ScriptRequest::Method::StartCountdown;
        request.seconds = seconds;
        request.action = action;
        answer(request);
    }
    void StartAt(qlonglong unixSeconds, const QString& action) {
        ScriptRequest request;
        request.method = ScriptRequest::Method::StartAt;
        request.unixSeconds = unixSeconds;
        request.action = action;
        answer(request);
    }
    void StartCpuIdle(uint minutes, uint percent, const QString& action) {
        ScriptRequest request;
        request.method = ScriptRequest::Method::StartCpuIdle;
        request.minutes = minutes;
        request.percent = percent;
        request.action = action;
        answer(request);
    }
    void StartWhenDone(const QVariantMap& conditions, const QString& action) {
        ScriptRequest request;
        request.method = ScriptRequest::Method::StartWhenDone;
        request.whenDone = whenDoneFromMap(conditions);
        request.action = action;
        answer(request);
    }
    void Stop() {
        ScriptRequest request;
        request.method = ScriptRequest::Method::Stop;
        answer(request);
    }
    void Postpone(uint seconds) {
        ScriptRequest request;
        request.method = ScriptRequest::Method::Postpone;
        request.seconds = seconds;
        answer(request);
    }
    void RunNow(const QString& action) {
        ScriptRequest request;
        request.method = ScriptRequest::Method::RunNow;
        request.action = action;
        answer(request);
    }

  signals:
    // Emitted only through fired, stopped and failed below, and put on the bus by
    // ExportAllSignals.
    void Fired(const QString& action);
    void Stopped();
    void Failed(const QString& action, const QString& reason);
    // NOLINTEND(readability-identifier-naming)

  private:
    // The reply goes out when the handler has the outcome, which for RunNow comes later.
    void answer(const ScriptRequest& request) {
        // A call that does not come from the bus is handled at once, with no reply to send.
        if (!calledFromDBus()) {
            handler_.handle(request);
            return;
        }
        // Marks the reply as delayed so that Qt does not send an empty reply when the slot
        // returns.
        setDelayedReply(true);
        handler_.handleLater(
            request, [call = message(), bus = connection()](const ScriptResult& result) mutable {
                // A result that is not done becomes an error reply carrying the handler's error
                // name and text; the command line treats a name that starts with the interface as
                // a refusal.
                bus.send(result.done() ? call.createReply()
                                       : call.createErrorReply(result.errorName, result.message));
            });
    }

    ScriptHandler& handler_;
};

}  // namespace

DBusScriptEndpoint::DBusScriptEndpoint(QDBusConnection bus, QString serviceName)
    : bus_(std::move(bus)), serviceName_(std::move(serviceName)) {}

DBusScriptEndpoint::~DBusScriptEndpoint() {
    if (exported_) {
        bus_.unregisterObject(QString::fromLatin1(kObjectPath));
    }
}

bool DBusScriptEndpoint::publish(ScriptHandler& handler) {
    if (exported_) {
        // A second publish keeps the first export and its handler.
        return true;
    }
    QDBusConnectionInterface* bus = bus_.isConnected() ? bus_.interface() : nullptr;
    // Comparing the name's owner with this connection's unique name confirms that this process
    // holds the one-instance name; a failed owner query yields an empty value and fails the check.
    if (bus == nullptr || bus->serviceOwner(serviceName_).value() != bus_.baseService()) {
        return false;  // another process is the running instance, or none is named here
    }
    object_ = std::make_unique<ScriptObject>(handler);
    // On failure object_ is kept but unused, and the next publish replaces it with a new object.
    exported_ =
        bus_.registerObject(QString::fromLatin1(kObjectPath), object_.get(),
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties);
    return exported_;
}

void DBusScriptEndpoint::statusChanged(const ScriptStatus& status, const QStringList& changed) {
    if (!exported_) {
        return;
    }
    QVariantMap values;
    // Names outside the four properties are skipped; an empty or unknown list still sends the
    // signal, with an empty dictionary.
    for (const QString& name : changed) {
        if (name == QLatin1String("Trigger")) {
            values.insert(name, status.trigger);
        } else if (name == QLatin1String("Action")) {
            values.insert(name, status.action);
        } else if (name == QLatin1String("SecondsLeft")) {
            values.insert(name, QVariant::fromValue(status.secondsLeft));
        } else if (name == QLatin1String("Deadline")) {
            values.insert(name, QVariant::fromValue(static_cast<qlonglong>(status.deadline)));
        }
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The PropertiesChanged arguments are the interface name, the changed values and an empty list
    // of invalidated names.
    signal << QString::fromLatin1(kInterface) << values << QStringList();
    bus_.send(signal);
}

void DBusScriptEndpoint::fired(const QString& action) {
    if (exported_) {
        // object_ holds a ScriptObject whenever exported_ is true, so the cast is exact.
        emit static_cast<ScriptObject*>(object_.get())->Fired(action);
    }
}

void DBusScriptEndpoint::failed(const QString& action, const QString& reason) {
    if (exported_) {
        emit static_cast<ScriptObject*>(object_.get())->Failed(action, reason);
    }
}

void DBusScriptEndpoint::stopped() {
    if (exported_) {
        emit static_cast<ScriptObject*>(object_.get())->Stopped();
    }
}

}  // namespace halvane::platform

#include "dbus_script_endpoint.moc"
