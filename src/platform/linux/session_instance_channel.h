#pragma once

#include <memory>

#include "platform/instance_channel.h"

namespace halvane::platform {

class SocketInstanceChannel;

// The user's instance channel. The lock file is always taken, with or without a session bus,
// so a start with a bus and one without never run side by side; the running instance listens
// on the local socket beside the lock and, where there is a session bus, also holds the D-Bus
// name. A later start asks over the bus first (where the name is held) and over the socket
// otherwise.
class SessionInstanceChannel final : public InstanceChannel {
  public:
    SessionInstanceChannel();
    ~SessionInstanceChannel() override;

    Claim claim() override;
    Activation activateOwner(const ActivationRequest& request) override;
    void setActivationHandler(std::function<void(const ActivationRequest&)> handler) override;
    QString problem() const override { return problem_; }

    // Whether this process has a session bus to go to: DBUS_SESSION_BUS_ADDRESS is set, or the
    // user's bus socket $XDG_RUNTIME_DIR/bus exists. Without either, connecting would start a
    // bus of its own that outlives the program.
    static bool sessionBusExists();

  private:
    std::unique_ptr<SocketInstanceChannel> socket_;
    std::unique_ptr<InstanceChannel> bus_;
    QString problem_;
};

}  // namespace halvane::platform
