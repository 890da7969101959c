#pragma once

#include <QString>

namespace halvane::platform {

// A modal question without an owner window, in Qt's message box: the two buttons, `decline` the
// default one and the answer of Esc and the close box. True when `accept` was chosen. Shared by
// every system: the system's own message box cannot name its buttons.
bool askInQtBox(const QString& text, const QString& caption, const QString& accept,
                const QString& decline);

}  // namespace halvane::platform
