#pragma once

#include "platform/instance_channel.h"

namespace halvane::platform {

// One instance per user session on Windows. The lock is the named mutex
// "Local\org.halvane.Halvane" (the system closes it when its owner ends, however it ends); the
// running instance owns a message-only window of the class "org.halvane.Halvane.Instance", and a
// later start lets it take the foreground (AllowSetForegroundWindow) and sends it a message that
// brings the main window to the front.
class WinInstanceChannel final : public InstanceChannel {
  public:
    explicit WinInstanceChannel(int answerTimeoutMs = 5000);
    ~WinInstanceChannel() override;

    Claim claim() override;
    Activation activateOwner(const ActivationRequest& request) override;
    void setActivationHandler(std::function<void(const ActivationRequest&)> handler) override;

    // Runs the handler; called by the message window's procedure.
    void activated();

    // Whether some process holds the lock, that is, whether an instance runs in this session.
    static bool ownerRunning();

  private:
    int answerTimeoutMs_;
    void* mutex_ = nullptr;   // HANDLE
    void* window_ = nullptr;  // HWND
    std::function<void(const ActivationRequest&)> handler_;
};

}  // namespace halvane::platform
