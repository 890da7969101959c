#pragma once

#include <QString>

namespace halvane::platform {

// A modal message box without an owner window and with a single OK button.
// show() returns only when the box has been dismissed; timers keep running meanwhile.
class MessageBoxOperations {
  public:
    virtual ~MessageBoxOperations() = default;
    virtual void show(const QString& text, const QString& caption) = 0;
};

}  // namespace halvane::platform
