/*
 * Stands in for the Win32 calls the power steps make: each call appends one line naming the call
 * and its arguments to `calls`, and returns what the public fields say. Tests change those fields
 * to make a step fail at the version check, token opening, privilege lookup or adjustment, then
 * compare `calls`, or only effects(), with the lines expected.
 */
#pragma once

#include <QStringList>

#include "platform/windows_power.h"

namespace halvane::testing {

// The Win32 calls of the power steps, each recorded as one line of text, answering as told.
class FakeWin32Calls final : public platform::Win32PowerCalls {
  public:
    std::optional<std::uint32_t> platformId = 2;  // the NT family
    // False makes openProcessToken() return 0 instead of kToken.
    bool tokenOpens = true;
    bool privilegeFound = true;
    bool adjustResult = true;
    // What lastError() answers, whether or not the adjustment succeeded.
    std::uint32_t errorAfterAdjust = 0;
    QStringList calls;

    // The handle this fake hands out and later recognises: any other handle passed back logs as
    // "bad".
    static constexpr platform::TokenHandle kToken = 0x7001;

    std::optional<std::uint32_t> versionPlatformId() override {
        calls << QStringLiteral("GetVersionExA");
        return platformId;
    }
    platform::TokenHandle openProcessToken(std::uint32_t access) override {
        calls << QStringLiteral("OpenProcessToken(0x%1)").arg(access, 0, 16);
        return tokenOpens ? kToken : 0;
    }
    std::optional<platform::Luid> lookupPrivilegeValue(const QString& name) override {
        calls << QStringLiteral("LookupPrivilegeValue(%1)").arg(name);
        return privilegeFound ? std::optional(platform::Luid{19, 0}) : std::nullopt;
    }
    bool adjustTokenPrivileges(platform::TokenHandle token, const platform::Luid& luid,
                               std::uint32_t attributes,
                               platform::PreviousState previousState) override {
        // The line shows whether the token given is the one this fake opened, the low part of the
        // LUID, the attributes, and 16 or 0 for the previous-state choice.
        calls << QStringLiteral("AdjustTokenPrivileges(%1,%2,%3,%4)")
                     .arg(token == kToken ? QStringLiteral("token") : QStringLiteral("bad"))
                     .arg(luid.lowPart)
                     .arg(attributes)
                     .arg(previousState == platform::PreviousState::Requested ? 16 : 0);
        return adjustResult;
    }
    std::uint32_t lastError() override {
        calls << QStringLiteral("GetLastError");
        return errorAfterAdjust;
    }
    void closeToken(platform::TokenHandle) override { calls << QStringLiteral("CloseHandle"); }
    void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override {
        calls << QStringLiteral("ExitWindowsEx(%1,%2)").arg(flags).arg(reason);
    }
    void setSystemPowerState(bool suspend, bool force) override {
        // Both flags print as the words TRUE and FALSE.
        calls << QStringLiteral("SetSystemPowerState(%1,%2)")
                     .arg(suspend ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                          force ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    void sendMonitorPower(int lParam) override {
        calls << QStringLiteral("MonitorPower(%1)").arg(lParam);
    }

    // Only the calls that change the machine's state (exit, power state, monitor).
    QStringList effects() const {
        QStringList result;
        for (const QString& call : calls) {
            // Token, privilege and error calls are left out, so a test can check what reached the
            // machine without spelling out the setup.
            if (call.startsWith(QLatin1String("ExitWindowsEx")) ||
                call.startsWith(QLatin1String("SetSystemPowerState")) ||
                call.startsWith(QLatin1String("MonitorPower"))) {
                result << call;
            }
        }
        return result;
    }
};

}  // namespace halvane::testing
