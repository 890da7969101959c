#pragma once

#include <QString>

namespace halvane::platform {

// What a message box tells: the picture it shows follows from it.
enum class MessageKind {
    Error,    // an action failed
    Warning,  // a request was refused; nothing was lost
};

// A modal message box without an owner window and with a single OK button, or a question with
// two answers. Both return only when the box has been dismissed; timers keep running meanwhile.
class MessageBoxOperations {
  public:
    virtual ~MessageBoxOperations() = default;
    virtual void show(const QString& text, const QString& caption, MessageKind kind) = 0;
    // A question with two buttons, `accept` and `decline`. `decline` is the default button and
    // what Esc and the close box give: a box answered without a thought changes nothing. True
    // when the person chose `accept`.
    virtual bool ask(const QString& text, const QString& caption, const QString& accept,
                     const QString& decline) = 0;
    // An error box.
    void show(const QString& text, const QString& caption) {
        show(text, caption, MessageKind::Error);
    }
};

}  // namespace halvane::platform
