#include "platform/windows/win_shell.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// shellapi.h needs the declarations of windows.h first.
#include <shellapi.h>

#include <QByteArray>

namespace halvane::platform {

void WinShell::openTarget(const QString& target) {
    // The ANSI call takes the target in the active code page.
    const QByteArray file = target.toLocal8Bit();
    ShellExecuteA(nullptr, nullptr, file.constData(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace halvane::platform
