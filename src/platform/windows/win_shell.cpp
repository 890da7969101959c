#include "platform/windows/win_shell.h"

#include <windows.h>
// shellapi.h needs the declarations of windows.h first.
#include <shellapi.h>

#include <shlwapi.h>

#include <QByteArray>
#include <QFileInfo>
#include <QUrl>

namespace halvane::platform {

namespace {

// SE_ERR_*: ShellExecute's results up to 32 are errors.
constexpr INT_PTR kLastShellError = 32;

bool started(HINSTANCE result) {
    return reinterpret_cast<INT_PTR>(result) > kLastShellError;
}

// The program that opens web addresses (the default browser), or an empty text.
QString browserProgram() {
    wchar_t program[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (AssocQueryStringW(ASSOCF_NONE, ASSOCSTR_EXECUTABLE, L"http", L"open", program, &length) !=
        S_OK) {
        return {};
    }
    return QString::fromWCharArray(program);
}

}  // namespace

bool WinShell::openTarget(const QString& target) {
    // The ANSI call takes the target in the active code page.
    const QByteArray file = target.toLocal8Bit();
    if (started(
            ShellExecuteA(nullptr, nullptr, file.constData(), nullptr, nullptr, SW_SHOWNORMAL))) {
        return true;
    }
    // A fresh system has no program for .html files (SE_ERR_NOASSOC): a help page goes to the
    // default browser as a file URL instead.
    const QFileInfo page(target);
    if (!page.isAbsolute() || !page.isFile()) {
        return false;
    }
    const QString browser = browserProgram();
    if (browser.isEmpty()) {
        return false;
    }
    const QString url = QUrl::fromLocalFile(page.absoluteFilePath()).toString(QUrl::FullyEncoded);
    return started(
        ShellExecuteW(nullptr, nullptr, reinterpret_cast<const wchar_t*>(browser.utf16()),
                      reinterpret_cast<const wchar_t*>(url.utf16()), nullptr, SW_SHOWNORMAL));
}

}  // namespace halvane::platform
