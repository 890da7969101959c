/*
 * Shows plain notices with the native Win32 message box and hands yes/no questions to the shared
 * Qt question box.
 */
#include "platform/windows/win_message_box.h"

#include <windows.h>

#include <QByteArray>

#include "platform/question_box.h"

namespace halvane::platform {

void WinMessageBox::show(const QString& text, const QString& caption, MessageKind) {
    // The ANSI call takes text in the active code page.
    const QByteArray message = text.toLocal8Bit();
    // Both byte arrays must outlive the MessageBoxA call, since only their data pointers are
    // passed.
    const QByteArray title = caption.toLocal8Bit();
    // The kind argument is ignored, so every notice gets the same box.
    MessageBoxA(nullptr, message.constData(), title.constData(), MB_OK);
}

bool WinMessageBox::ask(const QString& text, const QString& caption, const QString& accept,
                        const QString& decline) {
    return askInQtBox(text, caption, accept, decline);
}

}  // namespace halvane::platform
