#include <gtest/gtest.h>

#include "actions/action_executor.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using testing::FakeMessageBox;
using testing::FakePower;

struct ExecutorFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
};

// --- which platform call each action makes ------------------------------------------------------

struct EffectCase {
    ActionKind kind;
    bool force;
    std::optional<std::uint32_t> platformId;
    const char* effect;
    bool asksPrivilege;
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << radioCaption(c.kind).toStdString() << (c.force ? " forced" : "") << " -> " << c.effect;
}

class ExecutorEffects : public ExecutorFixture, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ExecutorEffects, MakesExactlyTheExpectedPlatformCall) {
    const EffectCase& c = GetParam();
    power.platformId = c.platformId;
    executor.ExecuteAction(c.kind, c.force);

    EXPECT_EQ(power.effects(), QStringList{QString::fromLatin1(c.effect)});
    EXPECT_EQ(power.calls.contains(QStringLiteral("OpenProcessToken(0x28)")), c.asksPrivilege)
        << power.calls.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
}

constexpr std::optional<std::uint32_t> kNT = 2;
constexpr std::optional<std::uint32_t> k95 = 1;
constexpr std::optional<std::uint32_t> kWin32s = 0;
constexpr std::optional<std::uint32_t> kUnknown = 7;
constexpr std::optional<std::uint32_t> kNoVersion = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Actions, ExecutorEffects,
    ::testing::Values(
        // Power off and reboot: EWX flags, privilege only on the NT family.
        EffectCase{ActionKind::PowerOff, true, kNT, "ExitWindowsEx(12,0)", true},
        EffectCase{ActionKind::PowerOff, false, kNT, "ExitWindowsEx(8,0)", true},
        EffectCase{ActionKind::Reboot, true, kNT, "ExitWindowsEx(6,0)", true},
        EffectCase{ActionKind::Reboot, false, kNT, "ExitWindowsEx(2,0)", true},
        EffectCase{ActionKind::PowerOff, true, k95, "ExitWindowsEx(12,0)", false},
        EffectCase{ActionKind::PowerOff, false, kWin32s, "ExitWindowsEx(8,0)", false},
        EffectCase{ActionKind::Reboot, true, kUnknown, "ExitWindowsEx(6,0)", false},
        EffectCase{ActionKind::Reboot, false, kNoVersion, "ExitWindowsEx(2,0)", false},
        // Log off: never a privilege, on any family.
        EffectCase{ActionKind::LogOff, true, kNT, "ExitWindowsEx(4,0)", false},
        EffectCase{ActionKind::LogOff, false, kNT, "ExitWindowsEx(0,0)", false},
        EffectCase{ActionKind::LogOff, true, k95, "ExitWindowsEx(4,0)", false},
        // Suspend is never forced, hibernate always; the privilege is asked on every family.
        EffectCase{ActionKind::Suspend, true, kNT, "SetSystemPowerState(TRUE,FALSE)", true},
        EffectCase{ActionKind::Suspend, false, k95, "SetSystemPowerState(TRUE,FALSE)", true},
        EffectCase{ActionKind::Hibernate, true, kNT, "SetSystemPowerState(FALSE,TRUE)", true},
        EffectCase{ActionKind::Hibernate, false, kNoVersion, "SetSystemPowerState(FALSE,TRUE)",
                   true},
        // The monitor goes to the low-power state (1), not off (2).
        EffectCase{ActionKind::MonitorOff, true, kNT, "MonitorPower(1)", false},
        EffectCase{ActionKind::MonitorOff, false, k95, "MonitorPower(1)", false}));

TEST_F(ExecutorFixture, PlatformFamilyNames) {
    const std::pair<std::optional<std::uint32_t>, const char*> cases[] = {
        {0, "Win32s"}, {1, "Windows 95"}, {2, "Windows NT"}, {3, ""}, {std::nullopt, ""}};
    for (const auto& [id, family] : cases) {
        power.platformId = id;
        EXPECT_EQ(executor.GetPlatformFamily(), QString::fromLatin1(family));
    }
}

TEST_F(ExecutorFixture, ReportingModeAdjustsWithPreviousStateAndReadsLastError) {
    executor.ExecuteAction(ActionKind::PowerOff, true);
    const QStringList expected = {
        QStringLiteral("GetVersionExA"),
        QStringLiteral("OpenProcessToken(0x28)"),
        QStringLiteral("LookupPrivilegeValue(SeShutdownPrivilege)"),
        QStringLiteral("AdjustTokenPrivileges(token,19,2,16)"),
        QStringLiteral("GetLastError"),
        QStringLiteral("CloseHandle"),
        QStringLiteral("ExitWindowsEx(12,0)"),
    };
    EXPECT_EQ(power.calls, expected);
}

TEST_F(ExecutorFixture, ReportingModeIgnoresTheBooleanResult) {
    power.adjustResult = false;  // the last error alone decides
    power.errorAfterAdjust = 0;
    executor.ExecuteAction(ActionKind::Reboot, false);
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("ExitWindowsEx(2,0)")});
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ExecutorFixture, SilentModeAdjustsWithoutBufferAndUsesTheResult) {
    executor.ExecuteAction(ActionKind::Hibernate, false);
    EXPECT_TRUE(power.calls.contains(QStringLiteral("AdjustTokenPrivileges(token,19,2,0)")));
    EXPECT_FALSE(power.calls.contains(QStringLiteral("GetLastError")));
}

// --- privilege failures -------------------------------------------------------------------------

struct FailureCase {
    const char* name;
    void (*arrange)(FakePower&);
    const char* caption;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PrivilegeFailures : public ExecutorFixture,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrivilegeFailures, PowerOffAndRebootReportTheFailedStepAndDoNothing) {
    for (ActionKind kind : {ActionKind::PowerOff, ActionKind::Reboot}) {
        for (bool force : {true, false}) {
            power = FakePower{};
            messages.shown.clear();
            GetParam().arrange(power);
            executor.ExecuteAction(kind, force);
            EXPECT_TRUE(power.effects().isEmpty()) << power.effects().join(',').toStdString();
            EXPECT_EQ(messages.shown, QStringList{QString::fromLatin1(GetParam().caption) +
                                                  QStringLiteral("|Exit Error")});
        }
    }
}

TEST_P(PrivilegeFailures, SuspendAndHibernateFailSilently) {
    GetParam().arrange(power);
    power.adjustResult = power.errorAfterAdjust == 0;  // silent mode reads the boolean
    executor.ExecuteAction(ActionKind::Suspend, true);
    executor.ExecuteAction(ActionKind::Hibernate, true);
    EXPECT_TRUE(power.effects().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PrivilegeFailures,
    ::testing::Values(FailureCase{"token", [](FakePower& p) { p.tokenOpens = false; },
                                  "OpenProcessToken() Failed"},
                      FailureCase{"lookup", [](FakePower& p) { p.privilegeFound = false; },
                                  "LookupPrivilegeValue() Failed"},
                      FailureCase{"notHeld", [](FakePower& p) { p.errorAfterAdjust = 1300; },
                                  "AdjustTokenPrivileges() Failed"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ExecutorFixture, PrivilegeIsRequestedAgainOnEveryAction) {
    executor.ExecuteAction(ActionKind::PowerOff, true);
    power.errorAfterAdjust = 1300;  // withdrawn between two actions: nothing is cached
    executor.ExecuteAction(ActionKind::PowerOff, true);
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("ExitWindowsEx(12,0)")});
    EXPECT_EQ(power.calls.filter(QStringLiteral("OpenProcessToken")).size(), 2);
    EXPECT_EQ(messages.shown.size(), 1);
}

TEST_F(ExecutorFixture, AlarmClockCallsTheStarterAndNothingElse) {
    int started = 0;
    executor.setAlarmClockStarter([&] { ++started; });
    executor.ExecuteAction(ActionKind::AlarmClock, true);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(power.calls.isEmpty());
}

}  // namespace
}  // namespace halvane
