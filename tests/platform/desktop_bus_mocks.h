/*
 * Test helpers that run a dbus-daemon child on a socket in a temporary folder, connect to it by
 * the address it prints, and start python3 dbusmock processes pointed at that address, waiting
 * until each owns its service name. Recorded calls are fetched through the mock's
 * org.freedesktop.DBus.Mock interface and decoded by mockCallArguments. The folder member is
 * declared first so it exists before the daemon's socket and log files are placed in it, and the
 * destructor drops the mock processes before releasing the connection.
 */
#pragma once

// A private session bus in a temporary folder and python3-dbusmock services on it, started from
// the templates in tests/mocks. The process's own buses are left alone: the code under test is
// given a direct connection to this bus.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <vector>

#include "platform/child_process.h"
#include "platform/linux/dbus_calls.h"

namespace halvane::testing {

// The arguments of each call in a python-dbusmock GetMethodCalls reply, in order.
inline std::vector<QVariantList> mockCallArguments(const QDBusMessage& reply) {
    // The reply's first argument is read as an array of structures, each a uint64 timestamp
    // followed by an array of variants; the timestamp is read and dropped. Every begin call is
    // matched by its end call so the reading stays aligned.
    std::vector<QVariantList> calls;
    // Callers pass only reply messages, as calls() checks before calling this.
    const auto list = reply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 timestamp = 0;
        QVariantList arguments;
        list.beginStructure();
        list >> timestamp;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant argument;
            list >> argument;
            arguments << argument.variant();
        }
        list.endArray();
        list.endStructure();
        calls.push_back(arguments);
    }
    list.endArray();
    return calls;
}

class PrivateSessionBus {
  public:
    // The limit in milliseconds for each single D-Bus call, the name-owner checks included.
    static constexpr int kTimeoutMs = 5000;

    PrivateSessionBus() {
        const QString socket = folder_.filePath(QStringLiteral("session.sock"));
        // dbus-daemon runs in the foreground with the test bus config, listening on a unix socket
        // in the folder and printing its address to standard output.
        daemon_ = std::make_unique<ChildProcess>(
            QStringLiteral("dbus-daemon"),
            QStringList{QStringLiteral("--config-file=" HALVANE_TEST_BUS_CONFIG),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:path=") + socket},
            QString(), folder_.filePath(QStringLiteral("bus.err")));
        // If the folder or the daemon fails, address_ stays empty and the connection below cannot
        // be made, so ready() reports false instead of the constructor throwing.
        if (folder_.isValid() && daemon_->started()) {
            address_ = daemon_->firstLine();
        }
        // The address in the name gives each bus its own entry among Qt's named connections.
        connectionName_ = QStringLiteral("halvane-test ") + address_;
        connection_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, connectionName_));
    }
    ~PrivateSessionBus() {
        mocks_.clear();
        // The held copy is released before disconnectFromBus closes the named connection.
        connection_.reset();
        QDBusConnection::disconnectFromBus(connectionName_);
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool ready() const { return connection_->isConnected(); }
    QDBusConnection bus() const { return *connection_; }
    QString folder() const { return folder_.path(); }

    // Starts the mock of tests/mocks/<name>.py with its parameters; true once it owns `service`.
    bool startMock(const QString& name, const QString& service,
                   const QJsonObject& parameters = {}) {
        return startTemplate(
            QStringLiteral(HALVANE_TEST_MOCKS_DIR "/") + name + QStringLiteral(".py"), service,
            parameters);
    }

    // Starts one of python3-dbusmock's own templates ("logind", "notification_daemon") on this
    // bus, whatever bus the template is made for; true once it owns `service`.
    bool startTemplate(const QString& templateName, const QString& service,
                       const QJsonObject& parameters = {}) {
        // The template's base name, such as logind or a mock's file name without .py, names its
        // log and error files.
        const QString name = QFileInfo(templateName).completeBaseName();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // --session together with DBUS_SESSION_BUS_ADDRESS set to this bus makes even a system-bus
        // template register here.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
        const QString log = folder_.filePath(name + QStringLiteral(".log"));
        mocks_.push_back(std::make_unique<ChildProcess>(
            QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                        QStringLiteral("--session"), QStringLiteral("--template"), templateName,
                        QStringLiteral("-p"),
                        QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact)),
                        QStringLiteral("--logfile"), log},
            QString(), folder_.filePath(name + QStringLiteral(".err")), environment));
        if (!mocks_.back()->started()) {
            return false;
        }
        // Polls every 50 ms for up to ten seconds until the service has an owner; each check may
        // itself wait up to kTimeoutMs.
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            if (platform::nameHasOwner(bus(), service, kTimeoutMs)) {
                return true;
            }
            QThread::msleep(50);
        }
        return false;
    }

    // The arguments of every call of `method` that the mock object at service/path received.
    std::vector<QVariantList> calls(const QString& service, const QString& path,
                                    const QString& method) const {
        // Any reply other than a method return, such as an error for an unknown object, gives an
        // empty list.
        const QDBusMessage reply =
            callMock(service, path, QStringLiteral("GetMethodCalls"), {method});
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return {};
        }
        return mockCallArguments(reply);
    }

    QDBusMessage callMock(const QString& service, const QString& path, const QString& method,
                          const QVariantList& arguments = {}) const {
        return platform::callWithTimeout(bus(), service, path,
                                         QStringLiteral("org.freedesktop.DBus.Mock"), method,
                                         arguments, kTimeoutMs);
    }

  private:
    // XXXXXX is replaced by a unique suffix; the folder is destroyed after the daemon and mocks,
    // whose socket and logs live inside it.
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/halvane-desktop-test-XXXXXX")};
    std::unique_ptr<ChildProcess> daemon_;
    QString address_;
    QString connectionName_;
    std::unique_ptr<QDBusConnection> connection_;
    std::vector<std::unique_ptr<ChildProcess>> mocks_;
};

}  // namespace halvane::testing
