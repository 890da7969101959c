#pragma once

#include "platform/message_box.h"

namespace halvane::platform {

// MessageBoxA without an owner window and with a single OK button (MB_OK, no picture, the
// system's own look); returns when dismissed.
class WinMessageBox final : public MessageBoxOperations {
  public:
    using MessageBoxOperations::show;
    void show(const QString& text, const QString& caption, MessageKind kind) override;
    // Qt's question box (askInQtBox).
    bool ask(const QString& text, const QString& caption, const QString& accept,
             const QString& decline) override;
};

}  // namespace halvane::platform
