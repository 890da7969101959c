#include "platform/linux/session_instance_channel.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/socket_instance_channel.h"

namespace halvane::platform {

bool SessionInstanceChannel::sessionBusExists() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        return false;
    }
    struct stat info {};
    const QByteArray bus = QFile::encodeName(QDir(runtime).filePath(QStringLiteral("bus")));
    return ::stat(bus.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

SessionInstanceChannel::SessionInstanceChannel()
    : socket_(std::make_unique<SocketInstanceChannel>(SocketInstanceChannel::defaultFolder())) {
    if (sessionBusExists()) {
        bus_ = std::make_unique<DBusInstanceChannel>(QDBusConnection::sessionBus());
    }
}

SessionInstanceChannel::~SessionInstanceChannel() = default;

InstanceChannel::Claim SessionInstanceChannel::claim() {
    problem_.clear();
    const Claim locked = socket_->claim();
    if (locked == Claim::Taken) {
        return Claim::Taken;
    }
    // Worth saying: a lock that cannot be had, or a socket later starts cannot reach. A bus
    // that cannot be reached is only worth it when the bus name is all there is.
    QStringList problems;
    if (!socket_->problem().isEmpty()) {
        problems << socket_->problem();
    }
    Claim named = Claim::Unavailable;
    if (bus_) {
        named = bus_->claim();
        if (named == Claim::Unavailable && locked == Claim::Unavailable) {
            problems << bus_->problem();
        }
    }
    problem_ = problems.join(QStringLiteral("; "));
    if (named == Claim::Taken) {
        return Claim::Taken;  // an instance that holds the name only: it is asked over the bus
    }
    return locked == Claim::Owned || named == Claim::Owned ? Claim::Owned : Claim::Unavailable;
}

InstanceChannel::Activation SessionInstanceChannel::activateOwner(
    const ActivationRequest& request) {
    problem_.clear();
    // The running instance may have no bus, or not hold its name yet: then the socket.
    if (bus_) {
        const Activation viaBus = bus_->activateOwner(request);
        if (viaBus != Activation::NoOwner) {
            problem_ = bus_->problem();
            return viaBus;
        }
    }
    if (socket_->owned()) {
        return Activation::NoOwner;  // the lock is ours: only the name's holder was in the way
    }
    const Activation viaSocket = socket_->activateOwner(request);
    problem_ = socket_->problem();
    return viaSocket;
}

void SessionInstanceChannel::setActivationHandler(
    std::function<void(const ActivationRequest&)> handler) {
    if (bus_) {
        bus_->setActivationHandler(handler);
    }
    socket_->setActivationHandler(std::move(handler));
}

}  // namespace halvane::platform
