// Holds the one-instance lock for the platform tests, as a running instance of the program would.
//
//   instance_holder socket FOLDER      the local-socket channel in FOLDER
//   instance_holder dbus ADDRESS       the D-Bus channel on the bus at ADDRESS
//   instance_holder session            the program's own choice (lock, socket and, where the
//                                      environment names a session bus, the bus name)
//
// Prints "owned", "taken" or "unavailable" after its claim. When it owns the lock it stays and
// prints "activated ID" for every later start's request; otherwise it ends. In session mode a
// start that finds the lock taken asks the owner to come forward, as the program does, and
// prints "taken done", "taken no-owner" or "taken no-answer: WHY".
#include <cstdio>
#include <cstring>
#include <memory>

#include <QCoreApplication>
#include <QDBusConnection>

#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/session_instance_channel.h"
#include "platform/linux/socket_instance_channel.h"

using halvane::platform::ActivationRequest;
using halvane::platform::InstanceChannel;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool session = argc == 2 && std::strcmp(argv[1], "session") == 0;
    if (argc != 3 && !session) {
        std::fputs("usage: instance_holder socket FOLDER | dbus ADDRESS | session\n", stderr);
        return 2;
    }
    std::unique_ptr<InstanceChannel> channel;
    if (session) {
        channel = std::make_unique<halvane::platform::SessionInstanceChannel>();
    } else if (std::strcmp(argv[1], "socket") == 0) {
        channel = std::make_unique<halvane::platform::SocketInstanceChannel>(
            QString::fromLocal8Bit(argv[2]));
    } else {
        channel =
            std::make_unique<halvane::platform::DBusInstanceChannel>(QDBusConnection::connectToBus(
                QString::fromLocal8Bit(argv[2]), QStringLiteral("holder")));
    }
    switch (channel->claim()) {
        case InstanceChannel::Claim::Taken:
            if (!session) {
                std::puts("taken");
                return 0;
            }
            switch (channel->activateOwner(ActivationRequest{"session-start"})) {
                case InstanceChannel::Activation::Done:
                    std::puts("taken done");
                    break;
                case InstanceChannel::Activation::NoOwner:
                    std::puts("taken no-owner");
                    break;
                case InstanceChannel::Activation::NoAnswer:
                    std::printf("taken no-answer: %s\n", qPrintable(channel->problem()));
                    break;
            }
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
