#pragma once

#include "platform/power_operations.h"

namespace halvane::platform {

// PLACEHOLDER: replaced by the logind back end.
class LogindPower final : public PowerOperations {
public:
    std::optional<std::uint32_t> versionPlatformId() override { return std::nullopt; }
    TokenHandle openProcessToken(std::uint32_t) override { return 0; }
    std::optional<Luid> lookupPrivilegeValue(const QString&) override { return std::nullopt; }
    bool adjustTokenPrivileges(TokenHandle, const Luid&, std::uint32_t, PreviousState) override {
        return false;
    }
    std::uint32_t lastError() override { return 1300; }
    void closeToken(TokenHandle) override {}
    void exitWindowsEx(std::uint32_t, std::uint32_t) override {}
    void setSystemPowerState(bool, bool) override {}
    void sendMonitorPower(int) override {}
};

}  // namespace halvane::platform
