#pragma once

#include <cstdint>
#include <functional>

#include <QString>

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
// calls: the platform family is detected and the shutdown privilege requested on every action.
class ActionExecutor {
  public:
    enum class PrivilegeMode { ReportFailures, Silent };

    ActionExecutor(platform::PowerOperations& power, platform::MessageBoxOperations& messages);

    // Called for ActionKind::AlarmClock: rings the alarm and shows its window.
    void setAlarmClockStarter(std::function<void()> startAlarmClock);

    // Carries out `kind`; `force` matters only for PowerOff, Reboot and LogOff.
    void ExecuteAction(ActionKind kind, bool force);
    // "Windows NT", "Windows 95", "Win32s" or empty.
    QString GetPlatformFamily();
    // Whether the action may go on.
    bool EnableShutdownPrivilege(PrivilegeMode mode);

  private:
    void exitWithPrivilege(std::uint32_t flags);
    void setPowerState(bool suspend, bool force);
    void StartAlarmClock();

    platform::PowerOperations& power_;
    platform::MessageBoxOperations& messages_;
    std::function<void()> startAlarmClock_;
};

}  // namespace halvane
