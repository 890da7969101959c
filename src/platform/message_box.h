#pragma once

#include <QString>

namespace halvane::platform {

// What a message box tells: the picture it shows follows from it.
enum class MessageKind {
    Error,    // an action failed
    Warning,  // a request was refused; nothing was lost
};

// A modal message box without an owner window and with a single OK button.
// show() returns only when the box has been dismissed; timers keep running meanwhile.
class MessageBoxOperations {
  public:
    virtual ~MessageBoxOperations() = default;
    virtual void show(const QString& text, const QString& caption, MessageKind kind) = 0;
    // An error box.
    void show(const QString& text, const QString& caption) {
        show(text, caption, MessageKind::Error);
    }
};

}  // namespace halvane::platform
