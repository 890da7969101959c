#include "actions/action_executor.h"

#include "actions/power_messages.h"

namespace halvane {

namespace {
constexpr std::uint32_t kTokenAdjustPrivileges = 0x20;
constexpr std::uint32_t kTokenQuery = 0x08;
constexpr std::uint32_t kSePrivilegeEnabled = 2;
constexpr int kMonitorLowPower = 1;
const QString kShutdownPrivilege = QStringLiteral("SeShutdownPrivilege");
const QString kExitError = QStringLiteral("Exit Error");

std::optional<platform::PowerRequest> powerRequestOf(ActionKind kind) {
    switch (kind) {
        case ActionKind::PowerOff:
            return platform::PowerRequest::PowerOff;
        case ActionKind::Reboot:
            return platform::PowerRequest::Reboot;
        case ActionKind::LogOff:
            return platform::PowerRequest::LogOff;
        case ActionKind::Suspend:
            return platform::PowerRequest::Suspend;
        case ActionKind::Hibernate:
            return platform::PowerRequest::Hibernate;
        case ActionKind::MonitorOff:
            return platform::PowerRequest::MonitorOff;
        case ActionKind::AlarmClock:
            break;
    }
    return std::nullopt;
}

ActionKind actionOf(platform::PowerRequest request) {
    switch (request) {
        case platform::PowerRequest::PowerOff:
            return ActionKind::PowerOff;
        case platform::PowerRequest::Reboot:
            return ActionKind::Reboot;
        case platform::PowerRequest::LogOff:
            return ActionKind::LogOff;
        case platform::PowerRequest::Suspend:
            return ActionKind::Suspend;
        case platform::PowerRequest::Hibernate:
            return ActionKind::Hibernate;
        case platform::PowerRequest::MonitorOff:
            break;
    }
    return ActionKind::MonitorOff;
}

}  // namespace

ActionExecutor::ActionExecutor(platform::PowerOperations& power,
                               platform::MessageBoxOperations& messages)
    : power_(power), messages_(messages) {
    power_.setFailureHandler(
        [this](platform::PowerRequest request, const platform::PowerVerdict& verdict) {
            reportFailure(actionOf(request), verdict);
        });
}

ActionExecutor::~ActionExecutor() {
    power_.setFailureHandler({});
}

void ActionExecutor::setFailureListener(FailureListener listener) {
    failureListener_ = std::move(listener);
}

std::optional<platform::PowerVerdict> ActionExecutor::refusal(ActionKind kind) {
    const auto request = powerRequestOf(kind);
    if (!request) {
        return std::nullopt;
    }
    auto verdict = power_.verdict(*request);
    if (!verdict || verdict->allowed()) {
        return std::nullopt;
    }
    return verdict;
}

void ActionExecutor::reportFailure(ActionKind kind, const platform::PowerVerdict& verdict) {
    // Listeners first: the box waits for a person.
    if (failureListener_) {
        failureListener_(kind, refusalReason(verdict));
    }
    messages_.show(failedMessage(kind, verdict), QStringLiteral("Halvane"),
                   platform::MessageKind::Error);
}

void ActionExecutor::setAlarmClockStarter(std::function<void()> startAlarmClock) {
    startAlarmClock_ = std::move(startAlarmClock);
}

void ActionExecutor::ExecuteAction(ActionKind kind, bool force) {
    const std::uint32_t forceFlag = force ? kEwxForce : 0;
    // Where the system answers for each action, its answer replaces the privilege steps.
    const auto request = powerRequestOf(kind);
    const auto verdict = request ? power_.verdict(*request) : std::nullopt;
    if (verdict && !verdict->allowed()) {
        reportFailure(kind, *verdict);
        return;
    }
    const bool allowed = verdict.has_value();
    switch (kind) {
        case ActionKind::PowerOff:
            allowed ? power_.exitWindowsEx(kEwxPowerOff | forceFlag, 0)
                    : exitWithPrivilege(kEwxPowerOff | forceFlag);
            break;
        case ActionKind::Reboot:
            allowed ? power_.exitWindowsEx(kEwxReboot | forceFlag, 0)
                    : exitWithPrivilege(kEwxReboot | forceFlag);
            break;
        case ActionKind::LogOff:
            power_.exitWindowsEx(kEwxLogOff | forceFlag, 0);
            break;
        case ActionKind::Suspend:
            allowed ? power_.setSystemPowerState(true, false) : setPowerState(true, false);
            break;
        case ActionKind::Hibernate:
            allowed ? power_.setSystemPowerState(false, true) : setPowerState(false, true);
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
