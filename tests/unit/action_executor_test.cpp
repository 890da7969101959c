// The executor: each action as the power request the back end is given, the force flag where it
// means something, the system asked once per action, and the alarm clock beside the back end.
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

TEST_F(ExecutorFixture, EachActionIsItsRequestForcedOnlyWhereForceMeansSomething) {
    const struct {
        ActionKind kind;
        bool force;
        const char* request;
        const char* effect;
    } cases[] = {
        {ActionKind::PowerOff, true, "PowerOff", "PowerOff forced"},
        {ActionKind::PowerOff, false, "PowerOff", "PowerOff"},
        {ActionKind::Reboot, true, "Reboot", "Reboot forced"},
        {ActionKind::Reboot, false, "Reboot", "Reboot"},
        {ActionKind::LogOff, true, "LogOff", "LogOff forced"},
        {ActionKind::LogOff, false, "LogOff", "LogOff"},
        // Suspend and hibernate keep the programs; the monitor has none to close.
        {ActionKind::Suspend, true, "Suspend", "Suspend"},
        {ActionKind::Hibernate, true, "Hibernate", "Hibernate"},
        {ActionKind::MonitorOff, true, "MonitorOff", "MonitorOff"},
    };
    for (const auto& c : cases) {
        power.calls.clear();
        executor.execute(c.kind, c.force);
        // The system is asked once, right before.
        EXPECT_EQ(power.calls, (QStringList{QStringLiteral("Verdict(%1)").arg(c.request),
                                            QString::fromLatin1(c.effect)}))
            << c.effect;
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(ExecutorFixture, TheAlarmClockCallsTheStarterAndNothingElse) {
    int started = 0;
    executor.setAlarmClockStarter([&] { ++started; });
    executor.execute(ActionKind::AlarmClock, true);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(power.calls.isEmpty());
    EXPECT_FALSE(executor.refusal(ActionKind::AlarmClock).has_value());
}

}  // namespace
}  // namespace halvane
