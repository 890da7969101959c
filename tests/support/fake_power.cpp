#include "support/fake_power.h"

namespace halvane::testing {

namespace {
constexpr platform::TokenHandle kFakeToken = 0x7001;
}

std::optional<std::uint32_t> FakePower::versionPlatformId() {
    calls << QStringLiteral("GetVersionExA");
    return platformId;
}

platform::TokenHandle FakePower::openProcessToken(std::uint32_t access) {
    calls << QStringLiteral("OpenProcessToken(0x%1)").arg(access, 0, 16);
    return tokenOpens ? kFakeToken : 0;
}

std::optional<platform::Luid> FakePower::lookupPrivilegeValue(const QString& name) {
    calls << QStringLiteral("LookupPrivilegeValue(%1)").arg(name);
    if (!privilegeFound) {
        return std::nullopt;
    }
    return platform::Luid{19, 0};
}

bool FakePower::adjustTokenPrivileges(platform::TokenHandle token, const platform::Luid& luid,
                                      std::uint32_t attributes,
                                      platform::PreviousState previousState) {
    calls << QStringLiteral("AdjustTokenPrivileges(%1,%2,%3,%4)")
                 .arg(token == kFakeToken ? QStringLiteral("token") : QStringLiteral("bad"))
                 .arg(luid.lowPart)
                 .arg(attributes)
                 .arg(previousState == platform::PreviousState::Requested ? 16 : 0);
    return adjustResult;
}

std::uint32_t FakePower::lastError() {
    calls << QStringLiteral("GetLastError");
    return errorAfterAdjust;
}

void FakePower::closeToken(platform::TokenHandle) {
    calls << QStringLiteral("CloseHandle");
}

void FakePower::exitWindowsEx(std::uint32_t flags, std::uint32_t reason) {
    calls << QStringLiteral("ExitWindowsEx(%1,%2)").arg(flags).arg(reason);
}

void FakePower::setSystemPowerState(bool suspend, bool force) {
    calls << QStringLiteral("SetSystemPowerState(%1,%2)")
                 .arg(suspend ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                      force ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

void FakePower::sendMonitorPower(int lParam) {
    calls << QStringLiteral("MonitorPower(%1)").arg(lParam);
}

std::optional<platform::PowerVerdict> FakePower::verdict(platform::PowerRequest request) {
    if (!answersVerdicts) {
        return std::nullopt;
    }
    calls << QStringLiteral("Verdict(%1)").arg(static_cast<int>(request));
    const auto found = verdicts.find(request);
    return found == verdicts.end() ? platform::PowerVerdict{} : found->second;
}

QStringList FakePower::effects() const {
    QStringList result;
    for (const QString& call : calls) {
        if (call.startsWith(QLatin1String("ExitWindowsEx")) ||
            call.startsWith(QLatin1String("SetSystemPowerState")) ||
            call.startsWith(QLatin1String("MonitorPower"))) {
            result << call;
        }
    }
    return result;
}

}  // namespace halvane::testing
