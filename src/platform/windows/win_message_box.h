#pragma once

#include "platform/message_box.h"

namespace halvane::platform {

// MessageBoxA without an owner window and with a single OK button; returns when dismissed.
class WinMessageBox final : public MessageBoxOperations {
  public:
    void show(const QString& text, const QString& caption) override;
};

}  // namespace halvane::platform
