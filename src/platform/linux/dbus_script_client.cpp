#include "platform/linux/dbus_script_client.h"

#include "platform/when_done_request.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QThread>
#include <QVariantMap>

#include <algorithm>

#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/dbus_script_endpoint.h"
#include "platform/linux/session_instance_channel.h"
#include "platform/linux/socket_instance_channel.h"

namespace halvane::platform {

namespace {

using Outcome = ScriptClient::Answer::Outcome;

// The context of what the command line says when it cannot reach the running program.
struct ClientText {
    Q_DECLARE_TR_FUNCTIONS(ScriptClient)
};

const QString kConnectionName = QStringLiteral("halvane-script-client");
constexpr int kLeastCallMs = 1000;
// How long RunNow may take: longer than the running instance waits for the system's answer.
constexpr int kRunNowAnswerMs = 25000;

QDBusMessage requestMessage(const ScriptRequest& request) {
    const QString service = QString::fromLatin1(DBusInstanceChannel::kServiceName);
    const QString path = QString::fromLatin1(DBusScriptEndpoint::kObjectPath);
    const QString interface = QString::fromLatin1(DBusScriptEndpoint::kInterface);
    if (request.method == ScriptRequest::Method::Status) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("GetAll"));
        call << interface;
        return call;
    }
    auto call = [&](const char* method, const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(service, path, interface, QLatin1String(method));
        message.setArguments(arguments);
        return message;
    };
    // The command line checks its values before they come here: they fit the interface's types.
    switch (request.method) {
        case ScriptRequest::Method::StartCountdown:
            return call("StartCountdown",
                        {QVariant::fromValue(static_cast<uint>(request.seconds)), request.action});
        case ScriptRequest::Method::StartAt:
            return call(
                "StartAt",
                {QVariant::fromValue(static_cast<qlonglong>(request.unixSeconds)), request.action});
        case ScriptRequest::Method::StartCpuIdle:
            return call("StartCpuIdle",
                        {QVariant::fromValue(static_cast<uint>(request.minutes)),
                         QVariant::fromValue(static_cast<uint>(request.percent)), request.action});
        case ScriptRequest::Method::StartWhenDone:
            return call("StartWhenDone", {whenDoneToMap(request.whenDone), request.action});
        case ScriptRequest::Method::Stop:
            return call("Stop", {});
        case ScriptRequest::Method::RunNow:
            return call("RunNow", {request.action});
        case ScriptRequest::Method::Postpone:
            return call("Postpone", {QVariant::fromValue(static_cast<uint>(request.seconds))});
        case ScriptRequest::Method::Status:
            break;
    }
    return {};
}

ScriptStatus statusOf(const QDBusMessage& reply) {
    ScriptStatus status;
    if (reply.arguments().isEmpty()) {
        return status;
    }
    const QVariantMap values =
        qdbus_cast<QVariantMap>(reply.arguments().constFirst().value<QDBusArgument>());
    status.trigger = values.value(QStringLiteral("Trigger"), status.trigger).toString();
    status.action = values.value(QStringLiteral("Action")).toString();
    status.secondsLeft = values.value(QStringLiteral("SecondsLeft")).toUInt();
    status.deadline = values.value(QStringLiteral("Deadline")).toLongLong();
    return status;
}

// Waits until the connection's own thread is done with the answers it has handed over. An error
// answer wakes the caller first and is then announced by that thread (the bus interface's
// callWithCallbackFailed, its arguments copied as Qt's types); a program that ended meanwhile
// would have that thread meet the types already gone ("Trying to construct an instance of an
// invalid type"). A call queued to an object of that thread runs only once it is done.
void settle(const QDBusConnection& bus) {
    QObject* inThread = bus.interface();
    if (inThread != nullptr && inThread->thread() != QThread::currentThread()) {
        QMetaObject::invokeMethod(
            inThread, [] {}, Qt::BlockingQueuedConnection);
    }
}

bool oneOf(const QString& error, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (error == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

}  // namespace

DBusScriptClient::DBusScriptClient(QString socketFolder, QString busAddress, int answerTimeoutMs)
    : socketFolder_(std::move(socketFolder)),
      busAddress_(std::move(busAddress)),
      answerTimeoutMs_(answerTimeoutMs) {}

std::optional<ScriptClient::Answer> DBusScriptClient::lockAnswer(bool busHere) const {
    SocketInstanceChannel lock(socketFolder_);
    switch (lock.lockState()) {
        case SocketInstanceChannel::Lock::Free:
            return Answer{Outcome::NoInstance, {}, {}};
        case SocketInstanceChannel::Lock::Unsafe:
            if (busHere) {
                // Where there is a bus, its name is the lock: nobody holds it.
                return Answer{Outcome::NoInstance, {}, {}};
            }
            return Answer{Outcome::Unreachable,
                          ClientText::tr("Without a D-Bus session bus the command line cannot "
                                         "tell whether Halvane runs: %1.",
                                         "why, in words for developers")
                              .arg(lock.problem()),
                          {}};
        case SocketInstanceChannel::Lock::Held:
            break;
    }
    if (busHere) {
        return std::nullopt;  // an instance that is starting: its name comes after its lock
    }
    return Answer{Outcome::Unreachable,
                  ClientText::tr("Halvane runs, but there is no D-Bus session bus here, and the "
                                 "command line reaches it only over the session bus."),
                  {}};
}

ScriptClient::Answer DBusScriptClient::send(const ScriptRequest& request) {
    // Connecting where there is no session bus would start one that outlives us.
    if (busAddress_.isEmpty() && !SessionInstanceChannel::sessionBusExists()) {
        return *lockAnswer(false);
    }
    Answer answer;
    {
        QDBusConnection bus =
            busAddress_.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName)
                : QDBusConnection::connectToBus(busAddress_, kConnectionName);
        if (!bus.isConnected()) {
            answer = *lockAnswer(false);
        } else {
            QDBusMessage message = requestMessage(request);
            message.setAutoStartService(false);
            // RunNow is answered once the system has taken the action: the running instance
            // waits up to 20 seconds for it (an authentication dialog, say).
            const int timeoutMs = request.method == ScriptRequest::Method::RunNow
                                      ? std::max(answerTimeoutMs_, kRunNowAnswerMs)
                                      : answerTimeoutMs_;
            const QDeadlineTimer deadline(timeoutMs);
            for (;;) {
                // At least a second for each call: a call asked again at the end of a wait must
                // get the bus's answer, not a timeout of its own making.
                const QDBusMessage reply = bus.call(
                    message, QDBus::Block, qMax(kLeastCallMs, int(deadline.remainingTime())));
                if (reply.type() == QDBusMessage::ReplyMessage) {
                    answer = {Outcome::Done, {}, statusOf(reply)};
                    break;
                }
                const QString error = reply.errorName();
                if (oneOf(error, {"org.freedesktop.DBus.Error.ServiceUnknown",
                                  "org.freedesktop.DBus.Error.NameHasNoOwner"})) {
                    // Nobody holds the name. An instance that holds the lock is starting (it
                    // takes the lock first, then the name) and is waited for.
                    if (const auto found = lockAnswer(true)) {
                        answer = *found;
                        break;
                    }
                    if (!deadline.hasExpired()) {
                        QThread::msleep(50);
                        continue;
                    }
                    answer = {Outcome::Unreachable,
                              ClientText::tr("Halvane runs, but it has not come onto the D-Bus "
                                             "session bus within %n seconds, and the command "
                                             "line reaches it only over the session bus.",
                                             nullptr, answerTimeoutMs_ / 1000),
                              {}};
                    break;
                }
                if (oneOf(error, {"org.freedesktop.DBus.Error.UnknownObject",
                                  "org.freedesktop.DBus.Error.UnknownInterface",
                                  "org.freedesktop.DBus.Error.UnknownMethod"})) {
                    // The instance has its name but has not exported the interface yet.
                    if (!deadline.hasExpired()) {
                        QThread::msleep(50);
                        continue;
                    }
                    answer = {Outcome::Unreachable,
                              ClientText::tr("The running Halvane does not offer the scripting "
                                             "interface %1.",
                                             "a D-Bus interface's name")
                                  .arg(QLatin1String(DBusScriptEndpoint::kInterface)),
                              {}};
                    break;
                }
                if (oneOf(error, {"org.freedesktop.DBus.Error.NoReply",
                                  "org.freedesktop.DBus.Error.Timeout",
                                  "org.freedesktop.DBus.Error.TimedOut"})) {
                    answer = {Outcome::Unreachable,
                              ClientText::tr("The running Halvane did not answer within %n "
                                             "seconds.",
                                             nullptr, timeoutMs / 1000),
                              {}};
                    break;
                }
                if (error.startsWith(QLatin1String(DBusScriptEndpoint::kInterface))) {
                    answer = {Outcome::Refused, reply.errorMessage(), {}};
                } else {
                    answer = {Outcome::Unreachable, reply.errorMessage(), {}};
                }
                break;
            }
            settle(bus);
        }
    }
    QDBusConnection::disconnectFromBus(kConnectionName);
    return answer;
}

}  // namespace halvane::platform
