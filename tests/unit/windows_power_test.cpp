// The power back end on Windows through a fake of its Win32 calls: the EWX flags, the platform
// family, the shutdown-privilege steps and their boxes.
#include <gtest/gtest.h>

#include "platform/windows_power.h"
#include "support/fake_power.h"
#include "support/fake_win32_power.h"

namespace halvane {
namespace {

using platform::PowerRequest;
using platform::WindowsPower;
using testing::FakeMessageBox;
using testing::FakeWin32Calls;

// The fixture keeps the raw pointer for inspection while WindowsPower owns the fake through the
// unique_ptr. calls and messages are declared before power, so both exist when power is
// constructed.
struct WindowsPowerFixture : ::testing::Test {
    FakeWin32Calls* calls = new FakeWin32Calls;
    FakeMessageBox messages;
    WindowsPower power{std::unique_ptr<platform::Win32PowerCalls>(calls), messages};
};

// --- which Win32 call each request makes --------------------------------------------------------

struct EffectCase {
    PowerRequest request;
    bool force;
    std::optional<std::uint32_t> platformId;
    const char* effect;
    bool asksPrivilege;
};

// gtest uses this to name the parameter in failure output, for example "… forced ->
// ExitWindowsEx(12,0)".
void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << testing::requestName(c.request).toStdString() << (c.force ? " forced" : "") << " -> "
        << c.effect;
}

class WindowsPowerEffects : public WindowsPowerFixture,
                            public ::testing::WithParamInterface<EffectCase> {};

TEST_P(WindowsPowerEffects, MakesExactlyTheExpectedWin32Call) {
    const EffectCase& c = GetParam();
    calls->platformId = c.platformId;
    // verdict must allow every request on Windows; this message is printed if it does not.
    EXPECT_TRUE(power.verdict(c.request).allowed()) << "Windows has nothing to ask before";
    power.perform(c.request, c.force);

    EXPECT_EQ(calls->effects(), QStringList{QString::fromLatin1(c.effect)});
    // 0x28 combines TOKEN_ADJUST_PRIVILEGES (0x20) and TOKEN_QUERY (0x08); the token is opened
    // only when the shutdown privilege is requested.
    EXPECT_EQ(calls->calls.contains(QStringLiteral("OpenProcessToken(0x28)")), c.asksPrivilege)
        << calls->calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
}

// These are the platform ids fed to the fake. In these cases, only kNT makes power off and reboot
// ask for the privilege; kNoVersion means the version could not be read.
constexpr std::optional<std::uint32_t> kNT = 2;
constexpr std::optional<std::uint32_t> k95 = 1;
constexpr std::optional<std::uint32_t> kWin32s = 0;
constexpr std::optional<std::uint32_t> kUnknown = 7;
constexpr std::optional<std::uint32_t> kNoVersion = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Requests, WindowsPowerEffects,
    ::testing::Values(
        // Power off and reboot: EWX flags, the privilege only on the NT family.
        EffectCase{PowerRequest::PowerOff, true, kNT, "ExitWindowsEx(12,0)", true},
        EffectCase{PowerRequest::PowerOff, false, kNT, "ExitWindowsEx(8,0)", true},
        EffectCase{PowerRequest::Reboot, true, kNT, "ExitWindowsEx(6,0)", true},
        EffectCase{PowerRequest::Reboot, false, kNT, "ExitWindowsEx(2,0)", true},
        EffectCase{PowerRequest::PowerOff, true, k95, "ExitWindowsEx(12,0)", false},
        EffectCase{PowerRequest::PowerOff, false, kWin32s, "ExitWindowsEx(8,0)", false},
        EffectCase{PowerRequest::Reboot, true, kUnknown, "ExitWindowsEx(6,0)", false},
        EffectCase{PowerRequest::Reboot, false, kNoVersion, "ExitWindowsEx(2,0)", false},
        // Log off: never a privilege, on any family.
        EffectCase{PowerRequest::LogOff, true, kNT, "ExitWindowsEx(4,0)", false},
        EffectCase{PowerRequest::LogOff, false, kNT, "ExitWindowsEx(0,0)", false},
        EffectCase{PowerRequest::LogOff, true, k95, "ExitWindowsEx(4,0)", false},
        // Suspend is never forced, hibernate always; the privilege is asked on every family.
        EffectCase{PowerRequest::Suspend, true, kNT, "SetSystemPowerState(TRUE,FALSE)", true},
        EffectCase{PowerRequest::Suspend, false, k95, "SetSystemPowerState(TRUE,FALSE)", true},
        EffectCase{PowerRequest::Hibernate, true, kNT, "SetSystemPowerState(FALSE,TRUE)", true},
        EffectCase{PowerRequest::Hibernate, false, kNoVersion, "SetSystemPowerState(FALSE,TRUE)",
                   true},
        // The monitor goes to the low-power state (1), not off (2).
        EffectCase{PowerRequest::MonitorOff, true, kNT, "MonitorPower(1)", false},
        EffectCase{PowerRequest::MonitorOff, false, k95, "MonitorPower(1)", false}));

TEST_F(WindowsPowerFixture, PlatformFamilyNames) {
    const std::pair<std::optional<std::uint32_t>, const char*> cases[] = {
        {0, "Win32s"}, {1, "Windows 95"}, {2, "Windows NT"}, {3, ""}, {std::nullopt, ""}};
    for (const auto& [id, family] : cases) {
        calls->platformId = id;
        EXPECT_EQ(power.platformFamily(), QString::fromLatin1(family));
    }
}

// The version is read first, to choose the family. The token handle is closed before ExitWindowsEx
// runs, and GetLastError is read straight after the adjustment.
TEST_F(WindowsPowerFixture, ReportingModeAdjustsWithPreviousStateAndReadsLastError) {
    power.perform(PowerRequest::PowerOff, true);
    const QStringList expected = {
        QStringLiteral("GetVersionExA"),
        QStringLiteral("OpenProcessToken(0x28)"),
        QStringLiteral("LookupPrivilegeValue(SeShutdownPrivilege)"),
        QStringLiteral("AdjustTokenPrivileges(token,19,2,16)"),
        QStringLiteral("GetLastError"),
        QStringLiteral("CloseHandle"),
        QStringLiteral("ExitWindowsEx(12,0)"),
    };
    EXPECT_EQ(calls->calls, expected);
}

TEST_F(WindowsPowerFixture, ReportingModeIgnoresTheBooleanResult) {
    // In reporting mode a false return with last error 0 still counts as success, so the reboot
    // goes ahead.
    calls->adjustResult = false;  // the last error alone decides
    calls->errorAfterAdjust = 0;
    power.perform(PowerRequest::Reboot, false);
    EXPECT_EQ(calls->effects(), QStringList{QStringLiteral("ExitWindowsEx(2,0)")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

// Hibernate takes the silent path: it passes a zero buffer length and never reads the last error.
TEST_F(WindowsPowerFixture, SilentModeAdjustsWithoutBufferAndUsesTheResult) {
    power.perform(PowerRequest::Hibernate, false);
    EXPECT_TRUE(calls->calls.contains(QStringLiteral("AdjustTokenPrivileges(token,19,2,0)")));
    EXPECT_FALSE(calls->calls.contains(QStringLiteral("GetLastError")));
}

// --- privilege failures -------------------------------------------------------------------------

struct FailureCase {
    const char* name;
    // Makes one step of the privilege request fail on a freshly reset fake.
    void (*arrange)(FakeWin32Calls&);
    // The caption the message box must show for that step.
    const char* caption;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PrivilegeFailures : public WindowsPowerFixture,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrivilegeFailures, PowerOffAndRebootReportTheFailedStepAndDoNothing) {
    for (PowerRequest request : {PowerRequest::PowerOff, PowerRequest::Reboot}) {
        for (bool force : {true, false}) {
            *calls = FakeWin32Calls{};
            messages.shown.clear();
            GetParam().arrange(*calls);
            power.perform(request, force);
            EXPECT_TRUE(calls->effects().isEmpty()) << calls->effects().join(',').toStdString();
            // Exactly one box per failed attempt: the step's caption, then the title "Exit Error".
            EXPECT_EQ(messages.shown, QStringList{QString::fromLatin1(GetParam().caption) +
                                                  QStringLiteral("|Exit Error")});
        }
    }
}

TEST_P(PrivilegeFailures, SuspendAndHibernateFailSilently) {
    GetParam().arrange(*calls);
    // Silent mode reads the boolean result, so the result is made false exactly when the case sets
    // a nonzero last error; the other cases leave the fake as arranged.
    calls->adjustResult = calls->errorAfterAdjust == 0;  // silent mode reads the boolean
    power.perform(PowerRequest::Suspend, true);
    power.perform(PowerRequest::Hibernate, true);
    EXPECT_TRUE(calls->effects().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PrivilegeFailures,
    ::testing::Values(FailureCase{"token", [](FakeWin32Calls& c) { c.tokenOpens = false; },
                                  "OpenProcessToken() Failed"},
                      FailureCase{"lookup", [](FakeWin32Calls& c) { c.privilegeFound = false; },
                                  "LookupPrivilegeValue() Failed"},
                      FailureCase{"notHeld", [](FakeWin32Calls& c) { c.errorAfterAdjust = 1300; },
                                  "AdjustTokenPrivileges() Failed"}),
    [](const auto& param) { return std::string(param.param.name); });

// The first power off succeeds. The second opens the token again, sees the nonzero last error and
// stops, so there is one ExitWindowsEx call and one message.
TEST_F(WindowsPowerFixture, ThePrivilegeIsRequestedAgainOnEveryAction) {
    power.perform(PowerRequest::PowerOff, true);
    calls->errorAfterAdjust = 1300;  // withdrawn between two actions: nothing is cached
    power.perform(PowerRequest::PowerOff, true);
    EXPECT_EQ(calls->effects(), QStringList{QStringLiteral("ExitWindowsEx(12,0)")});
    EXPECT_EQ(calls->calls.filter(QStringLiteral("OpenProcessToken")).size(), 2);
    EXPECT_EQ(messages.shown.size(), 1);
}

}  // namespace
}  // namespace halvane
