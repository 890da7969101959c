#include "actions/action_executor.h"

#include "actions/power_messages.h"

namespace halvane {

namespace {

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

void ActionExecutor::setAlarmClockStarter(std::function<void()> startAlarmClock) {
    startAlarmClock_ = std::move(startAlarmClock);
}

std::optional<platform::PowerVerdict> ActionExecutor::refusal(ActionKind kind) {
    const auto request = powerRequestOf(kind);
    if (!request) {
        return std::nullopt;
    }
    platform::PowerVerdict verdict = power_.verdict(*request);
    if (verdict.allowed()) {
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

void ActionExecutor::execute(ActionKind kind, bool force) {
    const auto request = powerRequestOf(kind);
    if (!request) {
        if (startAlarmClock_) {
            startAlarmClock_();
        }
        return;
    }
    if (const auto refused = refusal(kind)) {
        reportFailure(kind, *refused);
        return;
    }
    power_.perform(*request, force && platform::takesForce(*request));
}

}  // namespace halvane
