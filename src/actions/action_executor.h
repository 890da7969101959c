#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "actions/action_carrier.h"
#include "actions/action_kind.h"
#include "platform/message_box.h"
#include "platform/power_operations.h"

namespace halvane {

// The only place that talks to the platform's power back end. It keeps no state between calls:
// each action is asked about once as it is carried out (a refusal, or a failure the system
// reports later, is shown in plain words and told to the failure listener), then carried out.
class ActionExecutor final : public ActionCarrier {
  public:
    // Told of every action the system refused or that failed: the action and the reason.
    using FailureListener = std::function<void(ActionKind, const QString& reason)>;

    ActionExecutor(platform::PowerOperations& power, platform::MessageBoxOperations& messages);
    ~ActionExecutor() override;
    ActionExecutor(const ActionExecutor&) = delete;
    ActionExecutor& operator=(const ActionExecutor&) = delete;

    void setFailureListener(FailureListener listener);
    // Called for ActionKind::AlarmClock: rings the alarm and shows its window.
    void setAlarmClockStarter(std::function<void()> startAlarmClock);

    // ActionCarrier. The alarm clock is never refused.
    std::optional<platform::PowerVerdict> refusal(ActionKind kind) override;
    void execute(ActionKind kind, bool force) override;

    // Calls `settled` once the system has answered every action asked for so far (a failure
    // among them has been told to the failure listener before): at once where it answers before
    // the call returns.
    void whenSettled(std::function<void()> settled) { power_.whenSettled(std::move(settled)); }

  private:
    void reportFailure(ActionKind kind, const platform::PowerVerdict& verdict);

    platform::PowerOperations& power_;
    platform::MessageBoxOperations& messages_;
    std::function<void()> startAlarmClock_;
    FailureListener failureListener_;
};

}  // namespace halvane
