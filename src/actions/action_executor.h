#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include <optional>

#include "actions/action_carrier.h"
#include "actions/action_kind.h"

#include "platform/message_box.h"
#include "platform/power_operations.h"

namespace halvane {

// ExitWindowsEx flags.
inline constexpr std::uint32_t kEwxLogOff = 0;
inline constexpr std::uint32_t kEwxReboot = 2;
inline constexpr std::uint32_t kEwxForce = 4;
inline constexpr std::uint32_t kEwxPowerOff = 8;

// The only place that talks to the platform's shutdown and power calls. It keeps no state between
// calls: where the system answers whether it would carry an action out, it is asked before every
// action (and a refusal or a later failure is shown in plain words); elsewhere the platform
// family is detected and the shutdown privilege requested on every action.
class ActionExecutor final : public ActionCarrier {
  public:
    enum class PrivilegeMode { ReportFailures, Silent };
    // Told of every action the system refused or that failed: the action and the reason.
    using FailureListener = std::function<void(ActionKind, const QString& reason)>;

    ActionExecutor(platform::PowerOperations& power, platform::MessageBoxOperations& messages);
    ~ActionExecutor() override;
    ActionExecutor(const ActionExecutor&) = delete;
    ActionExecutor& operator=(const ActionExecutor&) = delete;

    void setFailureListener(FailureListener listener);

    // ActionCarrier. The refusal: nothing also when the platform cannot tell.
    std::optional<platform::PowerVerdict> refusal(ActionKind kind) override;
    void execute(ActionKind kind, bool force) override { ExecuteAction(kind, force); }

    // Called for ActionKind::AlarmClock: rings the alarm and shows its window.
    void setAlarmClockStarter(std::function<void()> startAlarmClock);

    // Carries out `kind`; `force` matters only for PowerOff, Reboot and LogOff.
    void ExecuteAction(ActionKind kind, bool force);
    // Calls `settled` once the system has answered every action asked for so far (a failure
    // among them has been told to the failure listener before): at once where it answers before
    // the call returns.
    void whenSettled(std::function<void()> settled) { power_.whenSettled(std::move(settled)); }
    // "Windows NT", "Windows 95", "Win32s" or empty.
    QString GetPlatformFamily();
    // Whether the action may go on.
    bool EnableShutdownPrivilege(PrivilegeMode mode);

  private:
    void reportFailure(ActionKind kind, const platform::PowerVerdict& verdict);
    void exitWithPrivilege(std::uint32_t flags);
    void setPowerState(bool suspend, bool force);
    void StartAlarmClock();

    platform::PowerOperations& power_;
    platform::MessageBoxOperations& messages_;
    std::function<void()> startAlarmClock_;
    FailureListener failureListener_;
};

}  // namespace halvane
