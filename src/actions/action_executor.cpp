/*
 * Connects the executor to the power back end at construction and disconnects it at destruction,
 * so failures the system reports after a request come back through reportFailure. execute sends
 * the alarm clock, which has no power request, to the alarm starter. Every other action is first
 * checked through refusal, and a refused one is reported rather than performed. Both kinds of
 * refusal reach the failure listener before the message box.
 */
#include "actions/action_executor.h"

#include "actions/power_messages.h"

namespace halvane {

ActionExecutor::ActionExecutor(platform::PowerOperations& power,
                               platform::MessageBoxOperations& messages)
    : power_(power), messages_(messages) {
    // The handler captures this, so the destructor clears it; otherwise a late failure would call
    // into a destroyed executor.
    power_.setFailureHandler(
        [this](platform::PowerRequest request, const platform::PowerVerdict& verdict) {
            reportFailure(actionOfRequest(request), verdict);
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

// Returns nothing for the alarm clock, whose row has no request, and for any verdict that allows
// the request.
std::optional<platform::PowerVerdict> ActionExecutor::refusal(ActionKind kind) {
    const auto request = actionInfo(kind).request;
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
    const auto request = actionInfo(kind).request;
    if (!request) {
        // With no starter set, the alarm clock does nothing.
        if (startAlarmClock_) {
            startAlarmClock_();
        }
        return;
    }
    if (const auto refused = refusal(kind)) {
        reportFailure(kind, *refused);
        return;
    }
    // Force reaches the back end only for requests that take it, whatever the caller passed.
    power_.perform(*request, force && platform::takesForce(*request));
}

}  // namespace halvane
