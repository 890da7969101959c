#pragma once

#include <QStringList>

#include "platform/windows/win_power.h"

namespace halvane::testing {

// The real Win32 privilege calls of WinPowerCalls, with the calls that would end the session, put
// the machine to sleep or turn off the monitor only written down: no test makes them for real,
// not even under Wine. Shares `effects` with the test, as WindowsPower owns its calls.
class GuardedWinPowerCalls final : public platform::Win32PowerCalls {
  public:
    explicit GuardedWinPowerCalls(QStringList& effects) : effects_(effects) {}

    std::optional<std::uint32_t> versionPlatformId() override { return real_.versionPlatformId(); }
    platform::TokenHandle openProcessToken(std::uint32_t access) override {
        return real_.openProcessToken(access);
    }
    std::optional<platform::Luid> lookupPrivilegeValue(const QString& name) override {
        return real_.lookupPrivilegeValue(name);
    }
    bool adjustTokenPrivileges(platform::TokenHandle token, const platform::Luid& luid,
                               std::uint32_t attributes,
                               platform::PreviousState previousState) override {
        return real_.adjustTokenPrivileges(token, luid, attributes, previousState);
    }
    std::uint32_t lastError() override { return real_.lastError(); }
    void closeToken(platform::TokenHandle token) override { real_.closeToken(token); }

    void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override {
        effects_ << QStringLiteral("ExitWindowsEx(%1,%2)").arg(flags).arg(reason);
    }
    void setSystemPowerState(bool suspend, bool force) override {
        effects_ << QStringLiteral("SetSystemPowerState(%1,%2)").arg(int(suspend)).arg(int(force));
    }
    void sendMonitorPower(int lParam) override {
        effects_ << QStringLiteral("MonitorPower(%1)").arg(lParam);
    }

  private:
    platform::WinPowerCalls real_;
    QStringList& effects_;
};

}  // namespace halvane::testing
