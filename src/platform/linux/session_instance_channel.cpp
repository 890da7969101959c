#include "platform/linux/session_instance_channel.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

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

InstanceChannel::Claim SessionInstanceChannel::claim() {
    if (!chosen_ && sessionBusExists()) {
        auto viaBus = std::make_unique<DBusInstanceChannel>(QDBusConnection::sessionBus());
        const Claim claimed = viaBus->claim();
        if (claimed != Claim::Unavailable) {
            chosen_ = std::move(viaBus);
            return claimed;
        }
    }
    if (!chosen_) {
        chosen_ = std::make_unique<SocketInstanceChannel>(SocketInstanceChannel::defaultFolder());
    }
    return chosen_->claim();
}

InstanceChannel::Activation SessionInstanceChannel::activateOwner(
    const ActivationRequest& request) {
    return chosen_ ? chosen_->activateOwner(request) : Activation::NoOwner;
}

void SessionInstanceChannel::setActivationHandler(
    std::function<void(const ActivationRequest&)> handler) {
    if (chosen_) {
        chosen_->setActivationHandler(std::move(handler));
    }
}

}  // namespace halvane::platform
