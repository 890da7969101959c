#include "platform/windows/win_message_box.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <QByteArray>

namespace halvane::platform {

void WinMessageBox::show(const QString& text, const QString& caption, MessageKind) {
    // The ANSI call takes text in the active code page.
    const QByteArray message = text.toLocal8Bit();
    const QByteArray title = caption.toLocal8Bit();
    MessageBoxA(nullptr, message.constData(), title.constData(), MB_OK);
}

}  // namespace halvane::platform
