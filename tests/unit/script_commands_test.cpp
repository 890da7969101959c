// The scripting interface's commands: what they check, what they drive, what they report.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "actions/power_messages.h"
#include "app/script_commands.h"
#include "platform/when_done_request.h"
#include "support/missed_translations.h"

namespace halvane {
namespace {

using platform::ScriptRequest;
using platform::ScriptResult;
using platform::ScriptStatus;
using Method = ScriptRequest::Method;

// Refusal verdict that `arm` hands back for the refused action; the refusal test builds its
// expected message from the same value through refusedMessage, so both sides describe one verdict.
const platform::PowerVerdict kUnsupported{platform::PowerRefusal::NotSupported, {}};

// Records every command as one line of text; `triggers` is what running() answers.
class RecordingTarget final : public ScriptTarget {
  public:
    QStringList calls;
    std::vector<ArmedTrigger> triggers;
    std::optional<ActionKind> refused;  // the action this machine cannot do
    bool counting = true;               // some armed trigger has a moment to postpone

    // The script path must mark its arming as coming from a script, and this is checked on every
    // call. A refused action returns before anything is recorded, so `calls` stays empty for it.
    std::optional<ArmRefusal> arm(const Arming& a) override {
        EXPECT_EQ(a.origin, Arming::Origin::Script);
        if (a.action == refused) {
            return ArmRefusal{ArmRefusal::Reason::ActionRefused, *a.action, kUnsupported, {}};
        }
        // Actions are logged by their enum number: poweroff 0, reboot 1, logoff 2, suspend 3,
        // hibernate 4, monitor-off 5, alarm-clock 6, as the cases below expect.
        const int action = int(*a.action);
        switch (a.kind) {
            case TriggerKind::Countdown:
                calls << QStringLiteral("countdown %1 %2").arg(a.seconds).arg(action);
                break;
            case TriggerKind::Date:
                // A date is logged as local wall time, so the expected lines read in kNow's own
                // zone and do not depend on the machine's offset.
                calls << QStringLiteral("at %1 %2")
                             .arg(QDateTime::fromMSecsSinceEpoch(a.momentMs)
                                      .toLocalTime()
                                      .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                             .arg(action);
                break;
            case TriggerKind::CpuIdle:
                calls << QStringLiteral("cpu %1 %2 %3")
                             .arg(a.condition.minutes)
                             .arg(a.condition.percent)
                             .arg(action);
                break;
            case TriggerKind::WhenDone:
                calls << QStringLiteral("when-done %1 %2").arg(a.whenDone.holdMinutes).arg(action);
                break;
            case TriggerKind::None:
                break;
        }
        return std::nullopt;
    }
    void stop() override { calls << QStringLiteral("stop"); }
    void runNow(ActionKind action) override { calls << QStringLiteral("run %1").arg(int(action)); }
    // With `counting` false the call is not logged and false is returned, which the commands must
    // turn into a "nothing armed" refusal.
    bool postpone(qint64 seconds) override {
        if (counting) {
            calls << QStringLiteral("postpone %1").arg(seconds);
        }
        return counting;
    }
    std::vector<ArmedTrigger> running() const override { return triggers; }
    // Only the refused action gets a message, and it carries the action's number: hibernate gives
    // "Halvane cannot 4.".
    std::optional<QString> refusal(ActionKind action) override {
        if (action != refused) {
            return std::nullopt;
        }
        return QStringLiteral("Halvane cannot %1.").arg(int(action));
    }
};

// A fixed "now" handed to every ScriptCommands, so the past and too-close checks give the same
// results whatever the real clock says.
const QDateTime kNow(QDate(2030, 1, 1), QTime(12, 0));

// One helper for every method: `first` fills seconds, unixSeconds and minutes at once, so each
// method reads the field it uses, and `second` is only the percent.
ScriptRequest request(Method method, const QString& action = {}, qint64 first = 0,
                      qint64 second = 0) {
    ScriptRequest r;
    r.method = method;
    r.action = action;
    r.seconds = first;
    r.unixSeconds = first;
    r.minutes = first;
    r.percent = second;
    return r;
}

// Seconds since the epoch for a local time on kNow's day. For example, at(12, 0, 2) is kNow plus
// 2, the nearest moment StartAt accepts.
qint64 at(int hour, int minute, int second = 0) {
    return QDateTime(kNow.date(), QTime(hour, minute, second)).toSecsSinceEpoch();
}

TEST(ScriptActionNames, EveryActionHasItsNameAndNothingElseIsOne) {
    const char* names[] = {"poweroff",  "reboot",      "logoff",     "suspend",
                           "hibernate", "monitor-off", "alarm-clock"};
    for (ActionKind kind : kAllActions) {
        // The table is indexed by the enum's number, so its order must follow ActionKind. The
        // check runs both ways: the name from the kind, and the kind from the name.
        const QString name = QLatin1String(names[int(kind)]);
        EXPECT_EQ(scriptActionName(kind), name);
        EXPECT_EQ(scriptAction(name), kind);
    }
    // Near misses: empty, wrong case, a hyphen, a trailing space and synonyms. All must be
    // unknown, since names match exactly.
    for (const char* other : {"", "PowerOff", "power-off", "shutdown", "poweroff ", "restart"}) {
        EXPECT_EQ(scriptAction(QLatin1String(other)), std::nullopt) << other;
    }
}

TEST(ScriptCommands, GoodRequestsDriveTheTabs) {
    // Each case sits on or next to a limit. Countdowns 1 and 86399 are the shortest and longest
    // allowed, CPU idle 1/1 and 100/100 are the range ends, and postpone 86400 is the largest
    // allowed.
    const std::pair<ScriptRequest, const char*> cases[] = {
        {request(Method::StartCountdown, "poweroff", 1), "countdown 1 0"},
        {request(Method::StartCountdown, "reboot", 90), "countdown 90 1"},
        {request(Method::StartCountdown, "alarm-clock", 86399), "countdown 86399 6"},
        {request(Method::StartAt, "logoff", at(12, 0, 2)), "at 2030-01-01 12:00:02 2"},
        {request(Method::StartAt, "suspend", at(23, 30)), "at 2030-01-01 23:30:00 3"},
        {request(Method::StartCpuIdle, "hibernate", 1, 1), "cpu 1 1 4"},
        {request(Method::StartCpuIdle, "monitor-off", 100, 100), "cpu 100 100 5"},
        {request(Method::Stop), "stop"},
        {request(Method::RunNow, "poweroff"), "run 0"},
        {request(Method::RunNow, "alarm-clock"), "run 6"},
        {request(Method::Postpone, {}, 1), "postpone 1"},
        {request(Method::Postpone, {}, 86400), "postpone 86400"},
    };
    for (const auto& [req, call] : cases) {
        RecordingTarget target;
        // A new target and commands for each case, so one call list never carries over into the
        // next.
        ScriptCommands commands(target, [] { return kNow; });
        const ScriptResult result = commands.handle(req);
        // A failure prints the refusal message, which names the argument that was rejected.
        EXPECT_TRUE(result.done()) << call << ": " << result.message.toStdString();
        EXPECT_EQ(target.calls, QStringList{QLatin1String(call)});
    }
}

TEST(ScriptCommands, AnActionThisMachineCannotDoIsRefusedAtOnce) {
    const ScriptRequest requests[] = {
        request(Method::StartCountdown, "hibernate", 90),
        request(Method::StartAt, "hibernate", at(13, 0)),
        request(Method::StartCpuIdle, "hibernate", 5, 10),
        request(Method::RunNow, "hibernate"),
    };
    for (const ScriptRequest& r : requests) {
        RecordingTarget target;
        // Only hibernate is refused here. Each method is tried with it, and every start must stop
        // before arming records anything.
        target.refused = ActionKind::Hibernate;
        ScriptCommands commands(target, [] { return kNow; });
        const ScriptResult result = commands.handle(r);
        EXPECT_EQ(result.errorName, ScriptCommands::kNotAvailable);
        // A start's refusal comes from arming, which asks the system once; RunNow asks first.
        EXPECT_EQ(result.message, r.method == Method::RunNow
                                      ? QStringLiteral("Halvane cannot 4.")
                                      : refusedMessage(ActionKind::Hibernate, kUnsupported, false));
        // A refused action leaves the target untouched; neither arm nor runNow records a line.
        EXPECT_TRUE(target.calls.isEmpty()) << target.calls.join(' ').toStdString();
        // Bad arguments are still named first; another action goes ahead.
        if (r.method == Method::StartCountdown) {
            // Range checks come before the availability check: 86400 seconds is reported as out of
            // range even for the refused action.
            EXPECT_EQ(
                commands.handle(request(Method::StartCountdown, "hibernate", 86400)).errorName,
                ScriptCommands::kOutOfRange);
            // The same commands object still starts an allowed action, so a refusal leaves no
            // state behind.
            EXPECT_TRUE(commands.handle(request(Method::StartCountdown, "suspend", 90)).done());
        }
    }
}

TEST(ScriptCommands, BadRequestsAreRefusedWithAReasonAndChangeNothing) {
    struct Case {
        ScriptRequest request;
        QString error;
        std::string message;
    };
    // Short names for the error constants; each case states which one its refusal must carry.
    const QString unknown = ScriptCommands::kUnknownAction;
    const QString range = ScriptCommands::kOutOfRange;
    const QString past = ScriptCommands::kPastDate;
    // The third field is a piece the message must contain, not the whole text. Several cases
    // differ from a good one by a single unit at a limit.
    const Case cases[] = {
        {request(Method::StartCountdown, "shutdown", 90), unknown,
         "Unknown action \"shutdown\": the actions are poweroff, reboot, logoff, suspend, "
         "hibernate, monitor-off and alarm-clock."},
        {request(Method::StartCountdown, "", 90), unknown, "Unknown action \"\""},
        {request(Method::StartCountdown, "poweroff", 86400), range,
         "A countdown runs for at most 23:59:59 (86399 seconds); 86400 seconds is longer: use "
         "StartAt for a later moment."},
        {request(Method::StartCountdown, "poweroff", 4294967295), range, "4294967295 seconds"},
        // 0 would act at once, without a warning: RunNow is the way to act at once.
        {request(Method::StartCountdown, "poweroff", 0), range,
         "A countdown of 0 seconds would act at once, without a warning: give at least 1 second, "
         "or run the action at once with RunNow"},
        // The action is checked first.
        {request(Method::StartCountdown, "nope", 86400), unknown, "Unknown action \"nope\""},
        {request(Method::StartAt, "poweroff", at(11, 0)), past,
         "The date and time 2030-01-01 11:00:00 have already passed."},
        {request(Method::StartAt, "poweroff", at(12, 0)), past, "have already passed"},
        {request(Method::StartAt, "poweroff", at(12, 0, 1)), past,
         "are less than two seconds ahead"},
        {request(Method::StartAt, "poweroff", 0), past, "have already passed"},
        {request(Method::StartAt, "poweroff", at(12, 0) + 2147483648LL), range,
         "lie too far ahead"},
        // Moments no date picker shows are named as such, with the number given.
        {request(Method::StartAt, "poweroff", std::numeric_limits<qint64>::max()), range,
         "The moment 9223372036854775807 seconds after 1970-01-01 00:00 UTC lies outside the "
         "dates Halvane can show (1752-09-14 to 9999-12-31)."},
        {request(Method::StartAt, "poweroff", std::numeric_limits<qint64>::min()), range,
         "The moment -9223372036854775808 seconds after 1970-01-01"},
        {request(Method::StartAt, "poweroff",
                 QDateTime(QDate(10000, 1, 1), QTime(0, 0)).toSecsSinceEpoch()),
         range, "lies outside the dates Halvane can show"},
        {request(Method::StartAt, "poweroff",
                 QDateTime(QDate(1752, 9, 13), QTime(12, 0)).toSecsSinceEpoch()),
         range, "lies outside the dates Halvane can show"},
        {request(Method::StartAt, "poweroff",
                 QDateTime(QDate(1752, 9, 14), QTime(12, 0)).toSecsSinceEpoch()),
         past, "The date and time 1752-09-14 12:00:00 have already passed."},
        {request(Method::StartAt, "Hibernate", at(13, 0)), unknown, "Unknown action"},
        {request(Method::StartCpuIdle, "poweroff", 0, 10), range,
         "The CPU timer waits 1 to 100 minutes; 0 is out of range."},
        {request(Method::StartCpuIdle, "poweroff", 101, 10), range, "101 is out of range"},
        {request(Method::StartCpuIdle, "poweroff", 5, 0), range,
         "The CPU load limit goes from 1 to 100 percent; 0 is out of range."},
        {request(Method::StartCpuIdle, "poweroff", 5, 4294967295), range, "4294967295"},
        {request(Method::StartCpuIdle, "idle", 5, 10), unknown, "Unknown action \"idle\""},
        {request(Method::Postpone, {}, 0), range, "0 seconds moves nothing"},
        {request(Method::Postpone, {}, 86401), range,
         "at most 24 hours (86400 seconds) at once; 86401 seconds is longer"},
        {request(Method::Postpone, {}, 4294967295), range, "4294967295 seconds is longer"},
        {request(Method::RunNow, "reboot now"), unknown, "Unknown action \"reboot now\""},
        // Names match exactly; invisible characters show in the message.
        {request(Method::RunNow, QChar(0xFEFF) + QStringLiteral("poweroff")), unknown,
         "Unknown action \"\\ufeffpoweroff\""},
        {request(Method::RunNow, QStringLiteral("poweroff\u00A0")), unknown,
         "Unknown action \"poweroff\\u00a0\""},
        {request(Method::RunNow, QStringLiteral("\u202Epoweroff")), unknown,
         "Unknown action \"\\u202epoweroff\""},
        {request(Method::RunNow, QStringLiteral("poweroff\n")), unknown,
         "Unknown action \"poweroff\\u000a\""},
        // A huge name is quoted in part.
        {request(Method::StartCountdown, QString(20 * 1024 * 1024, u'y'), 90), unknown,
         "Unknown action \"" + std::string(64, 'y') + "\"...: the actions are"},
    };
    // Every case starts from a fresh target, so "changes nothing" means that no call reached it.
    for (const Case& c : cases) {
        RecordingTarget target;
        ScriptCommands commands(target, [] { return kNow; });
        const ScriptResult result = commands.handle(c.request);
        EXPECT_EQ(result.errorName, c.error) << c.message;
        EXPECT_TRUE(result.message.contains(QString::fromStdString(c.message)))
            << result.message.left(300).toStdString();
        // Every message stays under 300 characters. For the 20 MiB name this works because only 64
        // characters are quoted, followed by "...".
        EXPECT_LT(result.message.size(), 300);
        // A refused request must not reach the target at all, not even partly.
        EXPECT_TRUE(target.calls.isEmpty()) << c.message;
    }
}

// StartWhenDone's map, as it comes from the bus, checked as the tab checks its controls.
TEST(ScriptCommands, StartWhenDoneChecksEveryCondition) {
    // The request is built through whenDoneFromMap, the same conversion the bus input goes
    // through. Type errors such as "fast" or 7 therefore come from that conversion, not from the
    // test. The default action suspend shows as 3.
    auto whenDone = [](QVariantMap map, const char* action = "suspend") {
        ScriptRequest r;
        r.method = Method::StartWhenDone;
        r.action = QLatin1String(action);
        r.whenDone = platform::whenDoneFromMap(map);
        return r;
    };
    using V = QVariantMap;
    // A missing hold_minutes is recorded as 1, and 999 is the highest accepted. A map with only
    // hold_minutes still has no condition.
    const struct {
        ScriptRequest request;
        const char* outcome;  // the call made, or a part of the refusal's message
    } cases[] = {
        {whenDone(V{{"pid", 4242}}), "when-done 1 3"},
        {whenDone(V{{"program", "wget"}, {"network_kbps", 50u}, {"hold_minutes", 999}}),
         "when-done 999 3"},
        {whenDone(V{{"disk_mbps", qlonglong(2)}, {"away_minutes", 10}, {"cpu_percent", 100}}),
         "when-done 1 3"},
        {whenDone(V{}), "Give at least one condition"},
        {whenDone(V{{"hold_minutes", 5}}), "Give at least one condition"},
        {whenDone(V{{"pid", 1}, {"program", "x"}}), "Give program or pid, not both"},
        {whenDone(V{{"pid", 0}}), "pid goes from 1 to"},
        {whenDone(V{{"cpu_percent", 101}}), "cpu_percent goes from 1 to 100; 101 is out of range"},
        {whenDone(V{{"away_minutes", 1}, {"hold_minutes", 0}}), "hold_minutes goes from 1 to 999"},
        {whenDone(V{{"network_kbps", -5}}), "network_kbps goes from 1"},
        {whenDone(V{{"disk_mbps", "fast"}}), "\"disk_mbps\" must be a whole number"},
        {whenDone(V{{"program", 7}}), "\"program\" must be a text"},
        {whenDone(V{{"pids", 7}}), "Unknown condition \"pids\""},
        {whenDone(V{{"pid", 7}}, "shutdown"), "Unknown action \"shutdown\""},
    };
    // An outcome starting with "when-done" means an accepted request whose exact call is expected.
    // Any other outcome is a piece of the refusal message, with no call made.
    for (const auto& c : cases) {
        RecordingTarget target;
        ScriptCommands commands(target, [] { return kNow; });
        const ScriptResult result = commands.handle(c.request);
        const QString outcome = QLatin1String(c.outcome);
        if (outcome.startsWith(QLatin1String("when-done"))) {
            EXPECT_TRUE(result.done()) << c.outcome << ": " << result.message.toStdString();
            EXPECT_EQ(target.calls, QStringList{outcome});
        } else {
            EXPECT_FALSE(result.done()) << c.outcome;
            EXPECT_TRUE(result.message.contains(outcome)) << result.message.toStdString();
            EXPECT_TRUE(target.calls.isEmpty()) << c.outcome;
        }
    }
    // In another language every refusal is that language's: each is looked up where it is filed.
    testing::MissedTranslations lookups;
    // This part runs only when the pseudo translation loads; otherwise the language check is
    // skipped without failing.
    if (lookups.install(QStringLiteral(HALVANE_PSEUDO_TRANSLATION))) {
        for (const auto& c : cases) {
            RecordingTarget target;
            // The results are thrown away; only the translation lookups made while refusing are
            // checked.
            ScriptCommands(target, [] { return kNow; }).handle(c.request);
        }
        // The message lists every text that was looked up but has no translation.
        EXPECT_TRUE(lookups.missed().isEmpty())
            << lookups.missed().values().join(u'|').toStdString();
    }
}

TEST(ScriptCommands, APostponeWithNoMomentArmedSaysSo) {
    RecordingTarget target;
    // postpone now returns false and logs nothing, as it would with no armed trigger that counts
    // down.
    target.counting = false;
    ScriptCommands commands(target, [] { return kNow; });
    const ScriptResult result = commands.handle(request(Method::Postpone, {}, 900));
    EXPECT_EQ(result.errorName, ScriptCommands::kNothingArmed);
    EXPECT_TRUE(result.message.contains(QStringLiteral("nothing to postpone")))
        << result.message.toStdString();
}

TEST(ScriptCommands, TheStatusIsTheTriggerThatFiresFirst) {
    struct Case {
        std::vector<ArmedTrigger> running;
        ScriptStatus status;
        const char* line;
    };
    // Seconds print as hours:minutes:seconds with no cap on hours. For example, 751 gives 00:12:31
    // and 450000 gives 125:00:00. A negative count is reported as 0 in both the status and the
    // line.
    const Case cases[] = {
        {{}, {}, "none"},
        {{{TriggerKind::Countdown, ActionKind::PowerOff, 751}},
         {QStringLiteral("countdown"), QStringLiteral("poweroff"), 751},
         "countdown poweroff 00:12:31"},
        {{{TriggerKind::CpuIdle, ActionKind::Suspend, 301}},
         {QStringLiteral("cpu-idle"), QStringLiteral("suspend"), 301},
         "cpu-idle suspend 00:05:01"},
        // A date timer beside a countdown: whichever comes first; a tie goes to the first tab.
        {{{TriggerKind::Countdown, ActionKind::Reboot, 600},
          {TriggerKind::Date, ActionKind::Hibernate, 300}},
         {QStringLiteral("date"), QStringLiteral("hibernate"), 300},
         "date hibernate 00:05:00"},
        {{{TriggerKind::Countdown, ActionKind::Reboot, 300},
          {TriggerKind::Date, ActionKind::Hibernate, 300}},
         {QStringLiteral("countdown"), QStringLiteral("reboot"), 300},
         "countdown reboot 00:05:00"},
        // Hours beyond a day, as the date timer counts them; a count that went below zero.
        {{{TriggerKind::Date, ActionKind::AlarmClock, 450000}},
         {QStringLiteral("date"), QStringLiteral("alarm-clock"), 450000},
         "date alarm-clock 125:00:00"},
        {{{TriggerKind::Countdown, ActionKind::MonitorOff, -1}},
         {QStringLiteral("countdown"), QStringLiteral("monitor-off"), 0},
         "countdown monitor-off 00:00:00"},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        target.triggers = c.running;
        ScriptCommands commands(target, [] { return kNow; });
        // Both forms are checked: the structured status, and the line statusLine builds from it.
        EXPECT_EQ(commands.status(), c.status) << c.line;
        EXPECT_EQ(statusLine(commands.status()), QLatin1String(c.line));
    }
}

TEST(ScriptCommands, ATargetMustBeShownAndLieTwoSecondsToSixtyEightYearsAhead) {
    // Offsets below are counted from kNow. The failure output prints each case's distance from it.
    const qint64 now = kNow.toSecsSinceEpoch();
    // The limits are: now or earlier is passed, now+1 is too close, now+2 up to now+2147483647 is
    // fine, and 2147483648 ahead is too far. Dates outside 1752-09-14 to 9999-12-31 are
    // unshowable, and that is decided before passed or too far.
    const std::pair<qint64, TargetCheck> cases[] = {
        {now - 86400, TargetCheck::Passed},
        {now, TargetCheck::Passed},
        {now + 1, TargetCheck::TooClose},
        {now + 2, TargetCheck::Fine},
        {now + 2147483647LL, TargetCheck::Fine},
        {now + 2147483648LL, TargetCheck::TooFar},
        {QDateTime(QDate(1752, 9, 14), QTime(0, 0)).toSecsSinceEpoch(), TargetCheck::Passed},
        {QDateTime(QDate(1752, 9, 13), QTime(23, 59, 59)).toSecsSinceEpoch(),
         TargetCheck::Unshowable},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)).toSecsSinceEpoch(), TargetCheck::TooFar},
        {QDateTime(QDate(10000, 1, 1), QTime(0, 0)).toSecsSinceEpoch(), TargetCheck::Unshowable},
        {std::numeric_limits<qint64>::min(), TargetCheck::Unshowable},
        {std::numeric_limits<qint64>::max(), TargetCheck::Unshowable},
    };
    for (const auto& [target, check] : cases) {
        EXPECT_EQ(checkTarget(target, kNow), check) << target - now;
    }
}

}  // namespace
}  // namespace halvane
