#pragma once

#include "platform/message_box.h"

namespace halvane::platform {

// A modal QMessageBox without a parent; exec() runs a nested event loop, so timers keep ticking.
class QtMessageBox final : public MessageBoxOperations {
  public:
    void show(const QString& text, const QString& caption) override;
};

}  // namespace halvane::platform
