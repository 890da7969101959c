/*
 * Carries out each Win32 shutdown and power call for WindowsPower one to one, and stores
 * GetLastError right after each call in lastError_ so the caller can read it later through
 * lastError(). Token handles cross the interface as the integer TokenHandle and are cast back to
 * HANDLE by toHandle, with zero meaning no token. The monitor power message needs a window, so one
 * hidden top-level window is created on the first sendMonitorPower and kept in window_ until the
 * destructor destroys it.
 */
#include "platform/windows/win_power.h"

#include <windows.h>

#include <QByteArray>

namespace halvane::platform {

namespace {

// The sizes the calls are documented with: OSVERSIONINFOA is 148 bytes, and a TOKEN_PRIVILEGES
// with its single LUID_AND_ATTRIBUTES is 16.
static_assert(sizeof(OSVERSIONINFOA) == 148);
static_assert(sizeof(TOKEN_PRIVILEGES) == 16);
// The flags WindowsPower passes are the platform's own.
static_assert(WindowsPower::kEwxLogOff == EWX_LOGOFF);
static_assert(WindowsPower::kEwxReboot == EWX_REBOOT);
static_assert(WindowsPower::kEwxForce == EWX_FORCE);
static_assert(WindowsPower::kEwxPowerOff == EWX_POWEROFF);

// Registered by applicationWindow with DefWindowProcA as its procedure; a second WinPowerCalls in
// the same process creates its window from the class already registered.
constexpr char kWindowClass[] = "HalvaneApplicationWindow";

// TokenHandle holds the HANDLE's bits, so a zero TokenHandle is the null handle that closeToken
// skips.
HANDLE toHandle(TokenHandle token) {
    return reinterpret_cast<HANDLE>(token);
}

}  // namespace

// Destroys the hidden window only if applicationWindow ever created one; the class registration is
// left in place.
WinPowerCalls::~WinPowerCalls() {
    if (window_) {
        DestroyWindow(static_cast<HWND>(window_));
    }
}

std::optional<std::uint32_t> WinPowerCalls::versionPlatformId() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
    // GetVersionExA is deprecated, but it is the call whose platform id we want.
#if defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4996)
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    const BOOL ok = GetVersionExA(&info);
#if defined(_MSC_VER)
#pragma warning(pop)
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    // Recorded before the result is checked, so a failure's code is still there for lastError().
    lastError_ = GetLastError();
    if (!ok) {
        return std::nullopt;
    }
    // The raw id goes to WindowsPower::platformFamily, where for example 2 becomes "Windows NT".
    return static_cast<std::uint32_t>(info.dwPlatformId);
}

TokenHandle WinPowerCalls::openProcessToken(std::uint32_t access) {
    HANDLE token = nullptr;
    // The current-process pseudo-handle needs no closing; the token it yields does, through
    // closeToken.
    const BOOL ok = OpenProcessToken(GetCurrentProcess(), static_cast<DWORD>(access), &token);
    lastError_ = GetLastError();
    if (!ok) {
        // Zero is the failure value WindowsPower tests for.
        return 0;
    }
    return reinterpret_cast<TokenHandle>(token);
}

std::optional<Luid> WinPowerCalls::lookupPrivilegeValue(const QString& name) {
    // The ANSI lookup takes the name as Latin-1 bytes; constData points into privilege, which
    // lives until the function returns.
    const QByteArray privilege = name.toLatin1();
    LUID luid{};
    const BOOL ok = LookupPrivilegeValueA(nullptr, privilege.constData(), &luid);
    lastError_ = GetLastError();
    if (!ok) {
        return std::nullopt;
    }
    // The LUID is split into its unsigned low and signed high halves, so the interface carries no
    // Windows type.
    return Luid{static_cast<std::uint32_t>(luid.LowPart), static_cast<std::int32_t>(luid.HighPart)};
}

bool WinPowerCalls::adjustTokenPrivileges(TokenHandle token, const Luid& luid,
                                          std::uint32_t attributes, PreviousState previousState) {
    TOKEN_PRIVILEGES privileges{};
    // Exactly one privilege, which fits the fixed one-entry TOKEN_PRIVILEGES of 16 bytes asserted
    // above.
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Luid.LowPart = static_cast<DWORD>(luid.lowPart);
    privileges.Privileges[0].Luid.HighPart = static_cast<LONG>(luid.highPart);
    privileges.Privileges[0].Attributes = static_cast<DWORD>(attributes);

    BOOL ok = FALSE;
    DWORD returnedLength = 0;
    // With Requested, the old state of the privilege is written into a local buffer the size of
    // TOKEN_PRIVILEGES and then dropped; NotRequested passes a zero length and no buffer.
    if (previousState == PreviousState::Requested) {
        TOKEN_PRIVILEGES previous{};
        ok = AdjustTokenPrivileges(toHandle(token), FALSE, &privileges, sizeof(previous), &previous,
                                   &returnedLength);
    } else {
        ok =
            AdjustTokenPrivileges(toHandle(token), FALSE, &privileges, 0, nullptr, &returnedLength);
    }
    // Set on success too: ERROR_NOT_ALL_ASSIGNED (1300) comes with a TRUE result.
    lastError_ = GetLastError();
    // Only the BOOL of the call; a caller that needs to know whether the privilege was really
    // assigned reads lastError() instead, as enableShutdownPrivilege does.
    return ok != FALSE;
}

std::uint32_t WinPowerCalls::lastError() {
    return lastError_;
}

void WinPowerCalls::closeToken(TokenHandle token) {
    if (token != 0) {
        CloseHandle(toHandle(token));
        lastError_ = GetLastError();
    }
}

void WinPowerCalls::exitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    // The result is not returned; only lastError_ tells what happened.
    ExitWindowsEx(static_cast<UINT>(flags), static_cast<DWORD>(reason));
    lastError_ = GetLastError();
}

void WinPowerCalls::setSystemPowerState(bool suspend, bool force) {
    SetSystemPowerState(suspend ? TRUE : FALSE, force ? TRUE : FALSE);
    lastError_ = GetLastError();
}

void WinPowerCalls::sendMonitorPower(int lParam) {
    // When no window could be created, applicationWindow returns null, the request is dropped and
    // lastError_ is left as it was.
    if (HWND window = static_cast<HWND>(applicationWindow())) {
        // SendMessageA waits until DefWindowProcA has handled SC_MONITORPOWER; lParam is the power
        // level, 1 (low power) from WindowsPower.
        SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, static_cast<LPARAM>(lParam));
    }
}

void* WinPowerCalls::applicationWindow() {
    // Cached after the first successful creation.
    if (window_) {
        return window_;
    }
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // Registering twice (a second WinPowerCalls) fails with ERROR_CLASS_ALREADY_EXISTS: harmless.
    RegisterClassA(&windowClass);
    // A top-level window that is never shown; not a message-only window, which DefWindowProc
    // would not act for.
    window_ = CreateWindowExA(0, kWindowClass, "Halvane", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              instance, nullptr);
    // Null if CreateWindowExA failed; window_ then stays null, so the next call tries again.
    return window_;
}

}  // namespace halvane::platform
