#pragma once

#include <optional>

#include <QString>

#include "platform/message_box.h"
#include "platform/registry_operations.h"

namespace halvane::settings {

// Tells the user, once per run, that the settings could not be saved: which file and why. The
// program goes on with the values it shows, and every later save tries again (quietly: one
// message is enough to know the folder needs looking at). The line goes to stderr at once, the
// box once the event loop runs.
class SaveFailureNotice {
  public:
    explicit SaveFailureNotice(platform::MessageBoxOperations* messageBox = nullptr)
        : messageBox_(messageBox) {}

    void setMessageBox(platform::MessageBoxOperations* messageBox) { messageBox_ = messageBox; }

    // What one save gave: nothing when it went through.
    void saved(const std::optional<platform::RegistryWriteFailure>& failure);

    // The words shown for a failure.
    static QString text(const platform::RegistryWriteFailure& failure);

  private:
    platform::MessageBoxOperations* messageBox_;
    bool told_ = false;
};

}  // namespace halvane::settings
