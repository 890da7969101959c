// The executor where the system answers for each power action (Linux): what runs, what is
// refused at once, and what a person and a script are told.
#include <gtest/gtest.h>

#include "actions/action_executor.h"
#include "actions/power_messages.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using platform::PowerRefusal;
using platform::PowerRequest;
using platform::PowerVerdict;
using testing::FakeMessageBox;
using testing::FakePower;

// Members are built in the order declared, so the fake power back end and the message box exist
// before the executor that is given them.
struct AnsweringSystem : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    QStringList failures;

    void SetUp() override {
        // Records each failure the executor reports as "status name|reason", so tests can compare
        // it with exact strings.
        executor.setFailureListener([this](ActionKind kind, const QString& reason) {
            failures << statusName(kind) + QLatin1Char('|') + reason;
        });
    }
};

// Pairs an action with the power request it issues and the effect name FakePower records for it.
struct Request {
    ActionKind kind;
    PowerRequest request;
    const char* effect;
};
// Five actions that ask the power back end. The 70 messages counted in NoMessageNamesAWindowsCall
// are 2 for each of these 5 times the 7 refusals.
const Request kRequests[] = {
    {ActionKind::PowerOff, PowerRequest::PowerOff, "PowerOff"},
    {ActionKind::Reboot, PowerRequest::Reboot, "Reboot"},
    {ActionKind::LogOff, PowerRequest::LogOff, "LogOff"},
    {ActionKind::Suspend, PowerRequest::Suspend, "Suspend"},
    {ActionKind::Hibernate, PowerRequest::Hibernate, "Hibernate"},
};

TEST_F(AnsweringSystem, EachActionRunsOnItsOwnAnswerAlone) {
    for (const Request& r : kRequests) {
        SCOPED_TRACE(r.effect);
        // Every other request is refused: only the action's own answer counts.
        power.verdicts.clear();
        for (const Request& other : kRequests) {
            if (other.request != r.request) {
                power.verdicts[other.request] = {PowerRefusal::NotSupported, {}};
            }
        }
        power.calls.clear();
        executor.execute(r.kind, false);
        // Exactly one effect, the action's own, even though every other request would have been
        // refused.
        EXPECT_EQ(power.effects(), QStringList{QLatin1String(r.effect)});
        EXPECT_FALSE(executor.refusal(r.kind).has_value());
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
    EXPECT_TRUE(failures.isEmpty());
}

// Each refusal is paired with a phrase its message must contain. Inhibited also carries the name
// of what blocks the action, and that name appears in the text.
TEST_F(AnsweringSystem, ARefusedActionIsNeverAskedForAndSaysWhy) {
    const std::pair<PowerVerdict, const char*> refusals[] = {
        {{PowerRefusal::NotSupported, {}}, "this computer does not support it"},
        {{PowerRefusal::NotAuthorised, {}}, "the system does not allow you to do it"},
        {{PowerRefusal::Inhibited, QStringLiteral("Backup (Copying files)")},
         "it is blocked by Backup (Copying files)"},
        {{PowerRefusal::NoService, {}}, "(systemd-logind) is not running"},
    };
    for (const Request& r : kRequests) {
        for (const auto& [verdict, reason] : refusals) {
            SCOPED_TRACE(std::string(r.effect) + " " + reason);
            power.verdicts[r.request] = verdict;
            power.calls.clear();
            messages.shown.clear();
            // Resetting calls, boxes and failures lets each action and refusal pair be checked
            // alone.
            failures.clear();

            // At a Start: the refusal, whose words name the action and the reason; no box yet
            // (the tab shows it) and no failure.
            EXPECT_EQ(executor.refusal(r.kind), verdict);
            // refusal() hands back the system's verdict unchanged. Asking for it shows no box and
            // reports no failure; only running the action does.
            EXPECT_TRUE(refusedMessage(r.kind, verdict).contains(QLatin1String(reason)));
            EXPECT_TRUE(messages.shown.isEmpty());
            EXPECT_TRUE(failures.isEmpty());

            // When it comes to run (a hotkey, the tray, a trigger): an error box, and the
            // listeners hear of it; the system is not asked to do it.
            executor.execute(r.kind, true);
            EXPECT_TRUE(power.effects().isEmpty());
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.kinds.last(), platform::MessageKind::Error);
            EXPECT_EQ(messages.shown[0],
                      QStringLiteral("Halvane|") + failedMessage(r.kind, verdict));
            // The listener receives the same reason text that refusalReason gives for the verdict.
            EXPECT_EQ(failures,
                      QStringList{statusName(r.kind) + QLatin1Char('|') + refusalReason(verdict)});
        }
        // Removes this action's verdict so it stays refused only during its own round.
        power.verdicts.erase(r.request);
    }
}

TEST_F(AnsweringSystem, AFailureReportedLaterIsShownAndHeard) {
    // The executor installs this handler on the back end, which calls it for a failure it learns
    // of only after a request was made.
    ASSERT_TRUE(power.failureHandler);
    power.failureHandler(PowerRequest::Hibernate, {PowerRefusal::NotSupported, {}});
    EXPECT_EQ(failures, QStringList{QStringLiteral("Hibernate|this computer does not support it")});
    ASSERT_EQ(messages.shown.size(), 1);
    // The box shows the caption, a "|", then the failure message: the action, the reason, and
    // after a blank line what to do next.
    EXPECT_EQ(messages.shown[0],
              QStringLiteral("Halvane|Halvane could not hibernate this computer: this computer "
                             "does not support it.\n\nChoose another action."));
}

TEST_F(AnsweringSystem, NoMessageNamesAWindowsCall) {
    const PowerRefusal every[] = {PowerRefusal::NotSupported, PowerRefusal::NotAuthorised,
                                  PowerRefusal::Inhibited,    PowerRefusal::NoService,
                                  PowerRefusal::NoAnswer,     PowerRefusal::NoSession,
                                  PowerRefusal::Other};
    for (const Request& r : kRequests) {
        for (PowerRefusal refusal : every) {
            power.verdicts[r.request] = {refusal, QStringLiteral("detail")};
            // Running the refused action also shows one error box, so each pass adds two messages:
            // that box and the refusedMessage appended below.
            executor.execute(r.kind, false);
            messages.shown << refusedMessage(r.kind, *executor.refusal(r.kind));
        }
    }
    for (const QString& shown : messages.shown) {
        // No message may name a system call or an exit-error code; the check looks for "()" and
        // "Exit Error".
        EXPECT_FALSE(shown.contains(QLatin1String("()"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1String("Exit Error"))) << shown.toStdString();
        // Every message gives the person something to do.
        EXPECT_TRUE(shown.contains(QLatin1String("\n\n"))) << shown.toStdString();
    }
    EXPECT_EQ(messages.shown.size(), 2 * 5 * 7);
}

TEST_F(AnsweringSystem, TheAlarmClockIsNeverRefused) {
    // With a starter set, the alarm clock needs nothing from the power back end: no refusal, and
    // no "Verdict" call in the log.
    executor.setAlarmClockStarter([] {});
    EXPECT_FALSE(executor.refusal(ActionKind::AlarmClock).has_value());
    EXPECT_TRUE(power.calls.filter(QStringLiteral("Verdict")).isEmpty());
}

TEST_F(AnsweringSystem, MonitorOffIsRefusedWhereNothingCanSwitchTheMonitor) {
    // With no verdict set the fake allows the action, so it runs and records the MonitorOff
    // effect.
    EXPECT_FALSE(executor.refusal(ActionKind::MonitorOff).has_value());
    executor.execute(ActionKind::MonitorOff, false);
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("MonitorOff")});

    power.calls.clear();
    power.verdicts[PowerRequest::MonitorOff] = {PowerRefusal::NotSupported, {}};
    EXPECT_TRUE(executor.refusal(ActionKind::MonitorOff).has_value());
    executor.execute(ActionKind::MonitorOff, false);
    // Once the monitor request is refused, running it asks the back end for nothing and reports
    // exactly one failure, ending with the NotSupported reason.
    EXPECT_TRUE(power.effects().isEmpty()) << power.calls.join(", ").toStdString();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith(QStringLiteral("this computer does not support it")))
        << failures[0].toStdString();
}

}  // namespace
}  // namespace halvane
