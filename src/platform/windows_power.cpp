/*
 * Turns a PowerRequest into Win32 steps through the injected Win32PowerCalls, and shows a message
 * box when a privilege step fails. Power off and reboot first enable SeShutdownPrivilege on the
 * process token when the platform family is Windows NT, reporting each failing call. Suspend and
 * hibernate enable it silently and skip the power call if that fails. Log off and monitor off need
 * no privilege.
 */
#include "platform/windows_power.h"

#include <QCoreApplication>

namespace halvane::platform {

namespace {
// The Windows values of TOKEN_ADJUST_PRIVILEGES and TOKEN_QUERY, and SE_PRIVILEGE_ENABLED below,
// written out because this file does not include windows.h.
constexpr std::uint32_t kTokenAdjustPrivileges = 0x20;
constexpr std::uint32_t kTokenQuery = 0x08;
constexpr std::uint32_t kSePrivilegeEnabled = 2;
constexpr int kMonitorLowPower = 1;  // SC_MONITORPOWER's low-power state (2 would be off)
const QString kShutdownPrivilege = QStringLiteral("SeShutdownPrivilege");

// The message box a failed step of a power off or reboot shows: "Exit Error", captioned with
// the system call that failed.
QString exitError() {
    return QCoreApplication::translate("WindowsPower", "Exit Error",
                                       "a power off or reboot could not be started");
}
QString callFailed(const char* call) {
    return QCoreApplication::translate("WindowsPower", "%1 Failed",
                                       "a message box's title: the system call that failed")
        .arg(QLatin1String(call));
}
}  // namespace

WindowsPower::WindowsPower(std::unique_ptr<Win32PowerCalls> calls, MessageBoxOperations& messages)
    : calls_(std::move(calls)), messages_(messages) {}

void WindowsPower::perform(PowerRequest request, bool force) {
    // PowerOff with force, for example, gives kEwxPowerOff | kEwxForce.
    const std::uint32_t forceFlag = force ? kEwxForce : 0;
    switch (request) {
        case PowerRequest::PowerOff:
            exitWithPrivilege(kEwxPowerOff | forceFlag);
            break;
        case PowerRequest::Reboot:
            exitWithPrivilege(kEwxReboot | forceFlag);
            break;
        case PowerRequest::LogOff:
            // Log off goes without the shutdown privilege and with reason 0.
            calls_->exitWindowsEx(kEwxLogOff | forceFlag, 0);
            break;
        // Suspend is never forced and hibernate always, whatever the option says.
        case PowerRequest::Suspend:
            setPowerState(true, false);
            break;
        case PowerRequest::Hibernate:
            setPowerState(false, true);
            break;
        case PowerRequest::MonitorOff:
            calls_->sendMonitorPower(kMonitorLowPower);
            break;
    }
}

QString WindowsPower::platformFamily() {
    const auto platformId = calls_->versionPlatformId();
    if (!platformId) {
        return {};
    }
    // 2 yields "Windows NT", which exitWithPrivilege tests for; an unknown id gives an empty text,
    // and the privilege step is then skipped.
    switch (*platformId) {
        case 0:
            return QStringLiteral("Win32s");
        case 1:
            return QStringLiteral("Windows 95");
        case 2:
            return QStringLiteral("Windows NT");
        default:
            return {};
    }
}

bool WindowsPower::enableShutdownPrivilege(PrivilegeMode mode) {
    const bool report = mode == PrivilegeMode::ReportFailures;
    const TokenHandle token = calls_->openProcessToken(kTokenAdjustPrivileges | kTokenQuery);
    if (token == 0) {
        if (report) {
            messages_.show(exitError(), callFailed("OpenProcessToken()"));
        }
        return false;
    }
    const auto luid = calls_->lookupPrivilegeValue(kShutdownPrivilege);
    if (!luid) {
        // Once it has been opened, the token is closed on every path.
        calls_->closeToken(token);
        if (report) {
            messages_.show(exitError(), callFailed("LookupPrivilegeValue()"));
        }
        return false;
    }
    bool granted = false;
    if (report) {
        // The boolean result says nothing about a privilege that is not held; the last error does.
        calls_->adjustTokenPrivileges(token, *luid, kSePrivilegeEnabled, PreviousState::Requested);
        // adjustTokenPrivileges sets lastError_ itself, so this is that call's code, and only zero
        // counts as granted.
        granted = calls_->lastError() == 0;
    } else {
        // In silent mode the BOOL result is taken as it is.
        granted = calls_->adjustTokenPrivileges(token, *luid, kSePrivilegeEnabled,
                                                PreviousState::NotRequested);
    }
    calls_->closeToken(token);
    if (!granted && report) {
        messages_.show(exitError(), callFailed("AdjustTokenPrivileges()"));
    }
    return granted;
}

void WindowsPower::exitWithPrivilege(std::uint32_t flags) {
    // Other families, an unknown one included, go straight to ExitWindowsEx without touching the
    // token.
    if (platformFamily().startsWith(QLatin1String("Windows NT")) &&
        !enableShutdownPrivilege(PrivilegeMode::ReportFailures)) {
        return;
    }
    calls_->exitWindowsEx(flags, 0);
}

void WindowsPower::setPowerState(bool suspend, bool force) {
    // No message box here; a failure only skips the power call.
    if (enableShutdownPrivilege(PrivilegeMode::Silent)) {
        calls_->setSystemPowerState(suspend, force);
    }
}

}  // namespace halvane::platform
