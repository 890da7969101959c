#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

#include "platform/message_box.h"
#include "platform/power_operations.h"

namespace halvane::platform {

// A process token handle; 0 means "no token".
using TokenHandle = std::uintptr_t;

// A locally unique identifier of a privilege.
struct Luid {
    std::uint32_t lowPart = 0;
    std::int32_t highPart = 0;
};

// How AdjustTokenPrivileges is called: with a 16-byte buffer for the previous state (the caller
// then reads only the last error), or with no buffer (the caller reads only the boolean result).
enum class PreviousState { Requested, NotRequested };

// The Win32 calls that the power steps make, one method per call. Results mean what the Win32
// calls' results mean. The real ones are platform/windows/win_power; tests fake them.
class Win32PowerCalls {
  public:
    virtual ~Win32PowerCalls() = default;

    // GetVersionExA: the dwPlatformId it fills in, or nothing when the call fails.
    virtual std::optional<std::uint32_t> versionPlatformId() = 0;
    // GetCurrentProcess + OpenProcessToken with the given access; 0 on failure.
    virtual TokenHandle openProcessToken(std::uint32_t access) = 0;
    // LookupPrivilegeValueA on the local system.
    virtual std::optional<Luid> lookupPrivilegeValue(const QString& name) = 0;
    // AdjustTokenPrivileges with one privilege (count 1, the LUID, the attributes).
    virtual bool adjustTokenPrivileges(TokenHandle token, const Luid& luid,
                                       std::uint32_t attributes, PreviousState previousState) = 0;
    // GetLastError, read right after adjustTokenPrivileges.
    virtual std::uint32_t lastError() = 0;
    virtual void closeToken(TokenHandle token) = 0;

    // ExitWindowsEx(flags, reason); the platform ends the logon asynchronously.
    virtual void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) = 0;
    // SetSystemPowerState(fSuspend, fForce).
    virtual void setSystemPowerState(bool suspend, bool force) = 0;
    // WM_SYSCOMMAND / SC_MONITORPOWER with the given lParam, sent to the application's window.
    virtual void sendMonitorPower(int lParam) = 0;
};

// The power back end on Windows. Windows has no question to ask before an action: verdict()
// allows everything, and each request's own steps decide as it is carried out.
//
// Power off and reboot ask for the shutdown privilege on the NT family, reporting a failed step
// in a box ("Exit Error", captioned with the step's call) and then doing nothing; suspend and
// hibernate ask for it silently (a failure does nothing); log off and the monitor need none.
// The privilege is asked for again on every action, never remembered.
class WindowsPower final : public PowerOperations {
  public:
    enum class PrivilegeMode { ReportFailures, Silent };

    // ExitWindowsEx flags.
    static constexpr std::uint32_t kEwxLogOff = 0;
    static constexpr std::uint32_t kEwxReboot = 2;
    static constexpr std::uint32_t kEwxForce = 4;
    static constexpr std::uint32_t kEwxPowerOff = 8;

    WindowsPower(std::unique_ptr<Win32PowerCalls> calls, MessageBoxOperations& messages);

    PowerVerdict verdict(PowerRequest) override { return {}; }
    void perform(PowerRequest request, bool force) override;

    // "Windows NT", "Windows 95", "Win32s" or empty.
    QString platformFamily();
    // Whether the action may go on.
    bool enableShutdownPrivilege(PrivilegeMode mode);

  private:
    void exitWithPrivilege(std::uint32_t flags);
    void setPowerState(bool suspend, bool force);

    std::unique_ptr<Win32PowerCalls> calls_;
    MessageBoxOperations& messages_;
};

}  // namespace halvane::platform
