#pragma once

#include <memory>

#include "platform/instance_channel.h"

namespace halvane::platform {

// The user's instance channel: the D-Bus name where a session bus exists, the local socket
// where none does (or where the one named cannot be reached). The choice is made at the first
// claim and kept.
class SessionInstanceChannel final : public InstanceChannel {
  public:
    Claim claim() override;
    Activation activateOwner(const ActivationRequest& request) override;
    void setActivationHandler(std::function<void(const ActivationRequest&)> handler) override;

    // Whether this process has a session bus to go to: DBUS_SESSION_BUS_ADDRESS is set, or the
    // user's bus socket $XDG_RUNTIME_DIR/bus exists. Without either, connecting would start a
    // bus of its own that outlives the program.
    static bool sessionBusExists();

  private:
    std::unique_ptr<InstanceChannel> chosen_;
};

}  // namespace halvane::platform
