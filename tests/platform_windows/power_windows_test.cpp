// The platform family and the shutdown-privilege steps through the real Win32 calls. The calls
// that would act on the machine stay behind GuardedWinPowerCalls.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/windows/win_power.h"
#include "platform/windows_power.h"
#include "platform_windows/guarded_power.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

// The Win32 access rights as std::uint32_t, so they combine with the wrapper's parameter type.
constexpr std::uint32_t kTokenAdjustPrivileges = TOKEN_ADJUST_PRIVILEGES;
constexpr std::uint32_t kTokenQuery = TOKEN_QUERY;

// Looks the privilege up on the local system. A failed lookup is recorded as a test failure, and
// the zero LUID is returned.
LUID shutdownLuid() {
    LUID luid{};
    EXPECT_TRUE(LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &luid));
    return luid;
}

// The attributes the process token holds for the shutdown privilege right now.
DWORD shutdownPrivilegeAttributes() {
    HANDLE token = nullptr;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    DWORD size = 0;
    // This first call with no buffer only reports the size the privilege list needs.
    GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    DWORD attributes = 0xFFFFFFFF;  // "not held at all"
    if (GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size)) {
        const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
        const LUID wanted = shutdownLuid();
        // The token's entries are compared on both LUID parts. The matching entry's attributes are
        // the result.
        for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
            const LUID& luid = privileges->Privileges[i].Luid;
            if (luid.LowPart == wanted.LowPart && luid.HighPart == wanted.HighPart) {
                attributes = privileges->Privileges[i].Attributes;
            }
        }
    }
    CloseHandle(token);
    return attributes;
}

void setShutdownPrivilege(DWORD attributes) {
    HANDLE token = nullptr;
    // A failure to open the token aborts only this helper. The calling test carries on, so its
    // next check shows the failure.
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES, &token));
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Luid = shutdownLuid();
    privileges.Privileges[0].Attributes = attributes;
    // FALSE changes only the one listed privilege instead of disabling all of them. No previous
    // state is asked back. Attributes of 0 switch the privilege off.
    ASSERT_TRUE(AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr));
    CloseHandle(token);
}

TEST(WindowsPower, ThePlatformIsTheNtFamily) {
    platform::WinPowerCalls calls;
    // The wrapper reports the NT platform id, and WindowsPower turns that into the family name
    // checked next.
    EXPECT_EQ(calls.versionPlatformId(), std::optional<std::uint32_t>{VER_PLATFORM_WIN32_NT});
    testing::FakeMessageBox messages;
    platform::WindowsPower power(std::make_unique<platform::WinPowerCalls>(), messages);
    EXPECT_EQ(power.platformFamily(), QStringLiteral("Windows NT"));
}

TEST(WindowsPower, ThePrivilegeCallsOneByOne) {
    platform::WinPowerCalls power;
    const platform::TokenHandle token =
        power.openProcessToken(kTokenAdjustPrivileges | kTokenQuery);
    ASSERT_NE(token, 0u);
    const auto luid = power.lookupPrivilegeValue(QStringLiteral("SeShutdownPrivilege"));
    ASSERT_TRUE(luid.has_value());
    const LUID expected = shutdownLuid();
    EXPECT_EQ(luid->lowPart, expected.LowPart);
    EXPECT_EQ(luid->highPart, expected.HighPart);
    for (const auto previousState :
         {platform::PreviousState::Requested, platform::PreviousState::NotRequested}) {
        EXPECT_TRUE(power.adjustTokenPrivileges(token, *luid, SE_PRIVILEGE_ENABLED, previousState));
        EXPECT_EQ(power.lastError(), 0u) << "the privilege is held, so all of it was assigned";
    }
    power.closeToken(token);

    // An unknown privilege name gives nullopt. lastError still carries the lookup's own error code
    // afterwards.
    EXPECT_EQ(power.lookupPrivilegeValue(QStringLiteral("SeNoSuchPrivilege")), std::nullopt);
    EXPECT_EQ(power.lastError(), static_cast<std::uint32_t>(ERROR_NO_SUCH_PRIVILEGE));
}

// The back end's whole sequence against the real token: the privilege ends up enabled and the
// request is handed on; nothing is reported.
TEST(WindowsPower, EveryRequestGetsThroughThePrivilegeSteps) {
    using platform::PowerRequest;
    // Each row gives a request, its force flag and the one call GuardedWinPowerCalls must record.
    // The forced and unforced rows of a request differ only in the flags number handed on.
    const struct {
        PowerRequest request;
        bool force;
        const char* effect;
    } rows[] = {
        {PowerRequest::PowerOff, true, "ExitWindowsEx(12,0)"},
        {PowerRequest::PowerOff, false, "ExitWindowsEx(8,0)"},
        {PowerRequest::Reboot, true, "ExitWindowsEx(6,0)"},
        {PowerRequest::Reboot, false, "ExitWindowsEx(2,0)"},
        {PowerRequest::LogOff, true, "ExitWindowsEx(4,0)"},
        {PowerRequest::Suspend, false, "SetSystemPowerState(1,0)"},
        {PowerRequest::Hibernate, false, "SetSystemPowerState(0,1)"},
        {PowerRequest::MonitorOff, false, "MonitorPower(1)"},
    };
    for (const auto& row : rows) {
        // Each row starts with the privilege switched off. The check after perform then shows
        // whether this row's own sequence enabled it.
        setShutdownPrivilege(0);
        ASSERT_EQ(shutdownPrivilegeAttributes() & SE_PRIVILEGE_ENABLED, 0u)
            << "the privilege can be switched off again";
        QStringList effects;
        testing::FakeMessageBox messages;
        // Each row gets a fresh effects list and message box. The guarded calls only write down
        // the call that would act on the machine.
        platform::WindowsPower power(std::make_unique<testing::GuardedWinPowerCalls>(effects),
                                     messages);
        power.perform(row.request, row.force);
        // Exactly one effect is recorded per request. For example, a forced Reboot records only
        // ExitWindowsEx(6,0).
        EXPECT_EQ(effects, QStringList{QString::fromLatin1(row.effect)});
        EXPECT_EQ(messages.shown, QStringList());
        // LogOff and MonitorOff must leave the privilege off. Every other request must leave it
        // enabled.
        const bool needsPrivilege =
            row.request != PowerRequest::LogOff && row.request != PowerRequest::MonitorOff;
        EXPECT_EQ((shutdownPrivilegeAttributes() & SE_PRIVILEGE_ENABLED) != 0, needsPrivilege)
            << row.effect;
    }
}

}  // namespace
}  // namespace halvane
