// Holds the one-instance lock for the platform tests, as a running instance of the program would.
//
//   instance_holder socket FOLDER      the local-socket channel in FOLDER
//   instance_holder dbus ADDRESS       the D-Bus channel on the bus at ADDRESS
//
// Prints "owned", "taken" or "unavailable" after its claim. When it owns the lock it stays and
// prints "activated ID" for every later start's request; otherwise it ends.
#include <cstdio>
#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QDBusConnection>

#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/socket_instance_channel.h"

using halvane::platform::ActivationRequest;
using halvane::platform::InstanceChannel;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: instance_holder socket FOLDER | dbus ADDRESS\n", stderr);
        return 2;
    }
    std::unique_ptr<InstanceChannel> channel;
    if (std::strcmp(argv[1], "socket") == 0) {
        channel = std::make_unique<halvane::platform::SocketInstanceChannel>(
            QString::fromLocal8Bit(argv[2]));
    } else {
        channel =
            std::make_unique<halvane::platform::DBusInstanceChannel>(QDBusConnection::connectToBus(
                QString::fromLocal8Bit(argv[2]), QStringLiteral("holder")));
    }
    switch (channel->claim()) {
        case InstanceChannel::Claim::Taken:
            std::puts("taken");
            return 0;
        case InstanceChannel::Claim::Unavailable:
            std::puts("unavailable");
            return 0;
        case InstanceChannel::Claim::Owned:
            std::puts("owned");
            break;
    }
    std::fflush(stdout);
    channel->setActivationHandler([](const ActivationRequest& request) {
        std::printf("activated %s\n", request.startupId.constData());
        std::fflush(stdout);
    });
    return QCoreApplication::exec();
}
