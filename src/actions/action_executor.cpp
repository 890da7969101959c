#include "actions/action_executor.h"

namespace halvane {

namespace {
constexpr std::uint32_t kTokenAdjustPrivileges = 0x20;
constexpr std::uint32_t kTokenQuery = 0x08;
constexpr std::uint32_t kSePrivilegeEnabled = 2;
constexpr int kMonitorLowPower = 1;
const QString kShutdownPrivilege = QStringLiteral("SeShutdownPrivilege");
const QString kExitError = QStringLiteral("Exit Error");
}  // namespace

ActionExecutor::ActionExecutor(platform::PowerOperations& power,
                               platform::MessageBoxOperations& messages)
    : power_(power), messages_(messages) {}

void ActionExecutor::setAlarmClockStarter(std::function<void()> startAlarmClock) {
    startAlarmClock_ = std::move(startAlarmClock);
}

void ActionExecutor::ExecuteAction(ActionKind kind, bool force) {
    const std::uint32_t forceFlag = force ? kEwxForce : 0;
    switch (kind) {
        case ActionKind::PowerOff:
            exitWithPrivilege(kEwxPowerOff | forceFlag);
            break;
        case ActionKind::Reboot:
            exitWithPrivilege(kEwxReboot | forceFlag);
            break;
        case ActionKind::LogOff:
            power_.exitWindowsEx(kEwxLogOff | forceFlag, 0);
            break;
        case ActionKind::Suspend:
            setPowerState(true, false);
            break;
        case ActionKind::Hibernate:
            setPowerState(false, true);
            break;
        case ActionKind::MonitorOff:
            power_.sendMonitorPower(kMonitorLowPower);
            break;
        case ActionKind::AlarmClock:
            StartAlarmClock();
            break;
    }
}

QString ActionExecutor::GetPlatformFamily() {
    const auto platformId = power_.versionPlatformId();
    if (!platformId) {
        return {};
    }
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

bool ActionExecutor::EnableShutdownPrivilege(PrivilegeMode mode) {
    const bool report = mode == PrivilegeMode::ReportFailures;
    const platform::TokenHandle token =
        power_.openProcessToken(kTokenAdjustPrivileges | kTokenQuery);
    if (token == 0) {
        if (report) {
            messages_.show(kExitError, QStringLiteral("OpenProcessToken() Failed"));
        }
        return false;
    }
    const auto luid = power_.lookupPrivilegeValue(kShutdownPrivilege);
    if (!luid) {
        power_.closeToken(token);
        if (report) {
            messages_.show(kExitError, QStringLiteral("LookupPrivilegeValue() Failed"));
        }
        return false;
    }
    bool granted = false;
    if (report) {
        // The boolean result says nothing about a privilege that is not held; the last error does.
        power_.adjustTokenPrivileges(token, *luid, kSePrivilegeEnabled,
                                     platform::PreviousState::Requested);
        granted = power_.lastError() == 0;
    } else {
        granted = power_.adjustTokenPrivileges(token, *luid, kSePrivilegeEnabled,
                                               platform::PreviousState::NotRequested);
    }
    power_.closeToken(token);
    if (!granted && report) {
        messages_.show(kExitError, QStringLiteral("AdjustTokenPrivileges() Failed"));
    }
    return granted;
}

void ActionExecutor::exitWithPrivilege(std::uint32_t flags) {
    if (GetPlatformFamily().startsWith(QLatin1String("Windows NT")) &&
        !EnableShutdownPrivilege(PrivilegeMode::ReportFailures)) {
        return;
    }
    power_.exitWindowsEx(flags, 0);
}

void ActionExecutor::setPowerState(bool suspend, bool force) {
    if (EnableShutdownPrivilege(PrivilegeMode::Silent)) {
        power_.setSystemPowerState(suspend, force);
    }
}

void ActionExecutor::StartAlarmClock() {
    if (startAlarmClock_) {
        startAlarmClock_();
    }
}

}  // namespace halvane
