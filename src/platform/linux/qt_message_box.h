#pragma once

#include <QIcon>

#include "platform/message_box.h"

namespace halvane::platform {

// A modal QMessageBox without a parent; exec() runs a nested event loop, so timers keep ticking.
// It shows the desktop theme's picture for its kind, or a drawing of ours where the desktop has
// no icon theme.
class QtMessageBox final : public MessageBoxOperations {
  public:
    using MessageBoxOperations::show;
    void show(const QString& text, const QString& caption, MessageKind kind) override;
    // Qt's question box (askInQtBox).
    bool ask(const QString& text, const QString& caption, const QString& accept,
             const QString& decline) override;

    // The picture a box of `kind` shows.
    static QIcon iconFor(MessageKind kind);
    // Our own drawing, used where the theme has none.
    static QIcon fallbackIcon(MessageKind kind);
};

}  // namespace halvane::platform
