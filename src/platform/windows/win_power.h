#pragma once

#include "platform/windows_power.h"

namespace halvane::platform {

// The Win32 shutdown and power calls, one to one (WindowsPower makes the steps of them).
class WinPowerCalls final : public Win32PowerCalls {
  public:
    WinPowerCalls() = default;
    ~WinPowerCalls() override;
    WinPowerCalls(const WinPowerCalls&) = delete;
    WinPowerCalls& operator=(const WinPowerCalls&) = delete;

    std::optional<std::uint32_t> versionPlatformId() override;
    TokenHandle openProcessToken(std::uint32_t access) override;
    std::optional<Luid> lookupPrivilegeValue(const QString& name) override;
    bool adjustTokenPrivileges(TokenHandle token, const Luid& luid, std::uint32_t attributes,
                               PreviousState previousState) override;
    std::uint32_t lastError() override;
    void closeToken(TokenHandle token) override;

    void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    void setSystemPowerState(bool suspend, bool force) override;
    void sendMonitorPower(int lParam) override;

  private:
    // The application's hidden top-level window that receives SC_MONITORPOWER and hands it to
    // DefWindowProc; created on first use, on the GUI thread.
    void* applicationWindow();

    void* window_ = nullptr;  // HWND
    // GetLastError, taken right after the call it belongs to, so that nothing in between
    // (Qt, the C runtime) can overwrite it before the caller reads it.
    std::uint32_t lastError_ = 0;
};

}  // namespace halvane::platform
