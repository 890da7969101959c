/*
 * Checks script requests and turns them into armings, stops, postponements or instant actions on a
 * ScriptTarget, answering each refusal with an error name and a translated sentence. handle checks
 * the action name first, then the method's own arguments, and only then calls the target, so a bad
 * request changes nothing. arm maps the engine's own refusals onto the same error names. Free
 * helpers quote typed input, name actions and triggers, format a status line and decide whether a
 * Unix-seconds target can be armed, reading the present from the clock given at construction.
 * status reports the armed trigger due first.
 */
#include "app/script_commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <limits>

#include "actions/power_messages.h"
#include "app/postpone.h"
#include "app/when_done_script.h"
#include "schedulers/time_left_text.h"
#include "settings/trigger_limits.h"

namespace halvane {

using platform::ScriptRequest;
using platform::ScriptResult;
using platform::ScriptStatus;

namespace {

// The date timer's count is a signed 32-bit number of seconds.
constexpr qint64 kMaxTargetSeconds = std::numeric_limits<int>::max();

// Builds a refusal as ScriptResult{error name, message}; success is answered elsewhere with a
// default-constructed ScriptResult.
ScriptResult refused(const QString& name, const QString& message) {
    return ScriptResult{name, message};
}

// Checks the action name; on success `kind` holds the action.
std::optional<ScriptResult> checkAction(const QString& name, ActionKind& kind) {
    // Names must match a script name exactly, case included; on failure `kind` is left as the
    // caller set it.
    const auto action = scriptAction(name);
    if (!action) {
        return refused(ScriptCommands::kUnknownAction, unknownActionMessage(name));
    }
    kind = *action;
    return std::nullopt;
}

// Inclusive at both ends: within(5, 1, 5) is true. The value stays 64-bit, so a huge request is
// compared before any narrowing to int.
bool within(qint64 value, int low, int high) {
    return value >= low && value <= high;
}

// The context the answers to scripts are translated in; the method names (RunNow, StartAt) and
// the action names stay as they are.
struct ScriptText {
    // Provides ScriptText::tr in the ScriptCommands context, so these free functions translate in
    // the same context as the class's messages.
    Q_DECLARE_TR_FUNCTIONS(ScriptCommands)
};

}  // namespace

// These names go out untranslated as the first part of a ScriptResult, unlike the messages beside
// them.
const QString ScriptCommands::kUnknownAction =
    QStringLiteral("org.halvane.Halvane1.Error.UnknownAction");
const QString ScriptCommands::kOutOfRange = QStringLiteral("org.halvane.Halvane1.Error.OutOfRange");
const QString ScriptCommands::kPastDate = QStringLiteral("org.halvane.Halvane1.Error.PastDate");
const QString ScriptCommands::kNotAvailable =
    QStringLiteral("org.halvane.Halvane1.Error.NotAvailable");
const QString ScriptCommands::kFailed = QStringLiteral("org.halvane.Halvane1.Error.Failed");
const QString ScriptCommands::kNothingArmed =
    QStringLiteral("org.halvane.Halvane1.Error.NothingArmed");

QString scriptActionName(ActionKind kind) {
    return QLatin1String(actionInfo(kind).scriptName);
}

// Linear search over kAllActions; the first kind whose script name equals `name` is returned, an
// unmatched name gives nothing.
std::optional<ActionKind> scriptAction(const QString& name) {
    for (ActionKind kind : kAllActions) {
        if (name == scriptActionName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

QString zeroCountdownMessage() {
    return ScriptText::tr(
        "A countdown of 0 seconds would act at once, without a warning: give at least 1 second, "
        "or run the action at once with RunNow (on the command line: --now ACTION).");
}

// Every entry of kActionTable is listed; the separator is chosen by comparing addresses with the
// table's last entry, so three names a, b, c read "a, b and c".
QString unknownActionMessage(const QString& name) {
    QString names;
    for (const ActionInfo& action : kActionTable) {
        if (!names.isEmpty()) {
            names += &action == &kActionTable.back()
                         ? ScriptText::tr(" and ", "before the last name of a list")
                         : ScriptText::tr(", ", "between two names of a list");
        }
        names += QLatin1String(action.scriptName);
    }
    return ScriptText::tr("Unknown action %1: the actions are %2.", "what was given, the list")
        .arg(quotedInput(name), names);
}

QString quotedInput(const QString& text) {
    qsizetype shown = std::min(text.size(), kMaxQuotedChars);
    // If the last kept unit is the first half of a surrogate pair, the cut moves back one so no
    // lone half is shown; the ellipsis still follows, as shown stays below the size.
    if (shown < text.size() && shown > 0 && text[shown - 1].isHighSurrogate()) {
        --shown;  // a character is not cut in two
    }
    QString result = QStringLiteral("\"");
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = text[i];
        // Works per UTF-16 unit: format and control characters and any whitespace but the plain
        // space are written as four lowercase hex digits, so a non-breaking space shows as
        // different from a space.
        const bool invisible = c.category() == QChar::Other_Format ||
                               c.category() == QChar::Other_Control || (c.isSpace() && c != u' ');
        if (invisible) {
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            result += c;
        }
    }
    result += u'"';
    if (shown < text.size()) {
        result += QStringLiteral("...");
    }
    return result;
}

QDate firstShownDate() {
    return QDate(1752, 9, 14);  // a date-time picker's default range
}

QDate lastShownDate() {
    return QDate(9999, 12, 31);
}

// TriggerKind::None and any value outside the listed cases both fall through to "none".
QString triggerName(TriggerKind kind) {
    switch (kind) {
        case TriggerKind::None:
            break;
        case TriggerKind::Countdown:
            return QStringLiteral("countdown");
        case TriggerKind::Date:
            return QStringLiteral("date");
        case TriggerKind::CpuIdle:
            return QStringLiteral("cpu-idle");
        case TriggerKind::WhenDone:
            return QStringLiteral("when-done");
    }
    return QStringLiteral("none");
}

QString statusLine(const ScriptStatus& status) {
    // The status carries only strings, so "none" is recognised by comparing text, and such a line
    // has no action or time.
    if (status.trigger == triggerName(TriggerKind::None)) {
        return status.trigger;
    }
    // secondsLeft is unsigned 32-bit; clamping it to the int maximum before the cast keeps a large
    // count from turning negative.
    const int seconds = static_cast<int>(std::min<quint32>(status.secondsLeft, kMaxTargetSeconds));
    return QStringLiteral("%1 %2 %3").arg(status.trigger, status.action, formatTimeLeft(seconds));
}

TargetCheck checkTarget(qint64 unixSeconds, const QDateTime& now) {
    // Far outside the calendar the conversion to a date fails: those are not shown either.
    constexpr qint64 kCalendarSeconds = 400'000LL * 366 * 86400;
    if (unixSeconds < -kCalendarSeconds || unixSeconds > kCalendarSeconds) {
        return TargetCheck::Unshowable;
    }
    // Judged in local time, as targetText formats it, so a moment near either end of the range is
    // tested by the date the pickers would show.
    const QDate date = QDateTime::fromSecsSinceEpoch(unixSeconds).toLocalTime().date();
    if (!date.isValid() || date < firstShownDate() || date > lastShownDate()) {
        return TargetCheck::Unshowable;
    }
    const qint64 present = now.toSecsSinceEpoch();
    // The calendar checks come first, so a far-past moment is Unshowable rather than Passed. With
    // a present of 1000: 1000 is Passed, 1001 TooClose, 1002 Fine.
    if (unixSeconds <= present) {
        return TargetCheck::Passed;
    }
    if (unixSeconds < present + 2) {
        return TargetCheck::TooClose;
    }
    // The distance from now is limited, not the moment itself, because the date timer counts from
    // now in a signed 32-bit number of seconds.
    if (unixSeconds - present > kMaxTargetSeconds) {
        return TargetCheck::TooFar;
    }
    return TargetCheck::Fine;
}

QString targetText(qint64 unixSeconds) {
    return QDateTime::fromSecsSinceEpoch(unixSeconds)
        .toLocalTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

ScriptCommands::ScriptCommands(ScriptTarget& target, Clock now)
    : target_(target), now_(std::move(now)) {}

ScriptResult ScriptCommands::handle(const ScriptRequest& request) {
    // A starting value only: checkAction overwrites it before any use, and Stop, Postpone and
    // Status never read it.
    ActionKind kind = ActionKind::PowerOff;
    switch (request.method) {
        case ScriptRequest::Method::StartCountdown:
            if (auto bad = checkAction(request.action, kind)) {
                return *bad;
            }
            // Zero is singled out before the range check, so the answer suggests RunNow instead of
            // quoting the limits.
            if (request.seconds == 0) {
                return refused(kOutOfRange, zeroCountdownMessage());
            }
            if (!within(request.seconds, 0, kMaxCountdownSeconds)) {
                return refused(kOutOfRange,
                               ScriptText::tr("A countdown runs for at most 23:59:59 (%1 seconds); "
                                              "%2 seconds is longer: use StartAt for a later "
                                              "moment.")
                                   .arg(kMaxCountdownSeconds)
                                   .arg(request.seconds));
            }
            // The range check above keeps the seconds within int before the narrowing cast.
            return arm(
                Arming::countdown(static_cast<int>(request.seconds), kind, Arming::Origin::Script));
        case ScriptRequest::Method::StartAt: {
            if (auto bad = checkAction(request.action, kind)) {
                return *bad;
            }
            // now_ is the clock given at construction, so tests can fix the present.
            const TargetCheck check = checkTarget(request.unixSeconds, now_());
            // An unshowable moment is never formatted; its message quotes the raw seconds instead.
            const QString when =
                check == TargetCheck::Unshowable ? QString() : targetText(request.unixSeconds);
            switch (check) {
                case TargetCheck::Fine:
                    break;
                case TargetCheck::Unshowable:
                    return refused(kOutOfRange,
                                   ScriptText::tr("The moment %1 seconds after 1970-01-01 00:00 "
                                                  "UTC lies outside the dates Halvane can show "
                                                  "(%2 to %3).")
                                       .arg(request.unixSeconds)
                                       .arg(firstShownDate().toString(Qt::ISODate),
                                            lastShownDate().toString(Qt::ISODate)));
                case TargetCheck::Passed:
                    return refused(
                        kPastDate,
                        ScriptText::tr("The date and time %1 have already passed.").arg(when));
                case TargetCheck::TooClose:
                    return refused(kPastDate,
                                   ScriptText::tr("The date and time %1 are less than two seconds "
                                                  "ahead: give a later moment.")
                                       .arg(when));
                case TargetCheck::TooFar:
                    return refused(kOutOfRange,
                                   ScriptText::tr("The date and time %1 lie too far ahead: the "
                                                  "timer counts at most %2 seconds.")
                                       .arg(when)
                                       .arg(kMaxTargetSeconds));
            }
            // Arming takes milliseconds; here the moment lies at most kMaxTargetSeconds past the
            // present, so multiplying by 1000 stays far inside 64 bits.
            return arm(Arming::at(request.unixSeconds * 1000, kind, Arming::Origin::Script));
        }
        case ScriptRequest::Method::StartCpuIdle:
            if (auto bad = checkAction(request.action, kind)) {
                return *bad;
            }
            // Minutes are checked before the percentage, so the first bad value decides the
            // message; both are narrowed to int only after passing.
            if (!within(request.minutes, kMinCpuMinutes, kMaxCpuMinutes)) {
                return refused(kOutOfRange,
                               ScriptText::tr("The CPU timer waits %1 to %2 minutes; %3 is out of "
                                              "range.")
                                   .arg(kMinCpuMinutes)
                                   .arg(kMaxCpuMinutes)
                                   .arg(request.minutes));
            }
            if (!within(request.percent, kMinCpuPercent, kMaxCpuPercent)) {
                return refused(kOutOfRange,
                               ScriptText::tr("The CPU load limit goes from %1 to %2 percent; %3 "
                                              "is out of range.")
                                   .arg(kMinCpuPercent)
                                   .arg(kMaxCpuPercent)
                                   .arg(request.percent));
            }
            return arm(Arming::cpuIdle(
                {static_cast<int>(request.minutes), static_cast<int>(request.percent)}, kind,
                Arming::Origin::Script));
        case ScriptRequest::Method::StartWhenDone: {
            if (auto bad = checkAction(request.action, kind)) {
                return *bad;
            }
            // checkWhenDone yields either the sentence saying why, or the checked conditions,
            // which are moved into the arming.
            auto checked = checkWhenDone(request.whenDone);
            if (const QString* why = std::get_if<QString>(&checked)) {
                return refused(kOutOfRange, *why);
            }
            return arm(Arming::whenDoneOf(std::get<WhenDoneConditions>(std::move(checked)), kind,
                                          Arming::Origin::Script));
        }
        case ScriptRequest::Method::Stop:
            // Stop takes no action name and answers with an empty result whether or not anything
            // was armed.
            target_.stop();
            return {};
        case ScriptRequest::Method::RunNow:
            if (auto bad = checkAction(request.action, kind)) {
                return *bad;
            }
            // The target is asked before running, so an action this machine would refuse is
            // answered with kNotAvailable and nothing starts.
            if (auto bad = checkAvailable(kind)) {
                return *bad;
            }
            target_.runNow(kind);
            return {};
        case ScriptRequest::Method::Postpone:
            // The amount is checked before anything moves; a false from the target means no armed
            // trigger has a moment, which the default ScriptTarget::postpone always reports.
            if (const auto problem = postponeAmountProblem(request.seconds)) {
                return refused(kOutOfRange, *problem);
            }
            if (!target_.postpone(request.seconds)) {
                return refused(kNothingArmed, nothingToPostponeMessage());
            }
            return {};
        // Status changes nothing, so it answers with an empty result.
        case ScriptRequest::Method::Status:
            return {};
    }
    // Reached only for a method value outside the listed enumerators.
    return {};
}

ScriptResult ScriptCommands::arm(const Arming& arming) {
    const std::optional<ArmRefusal> refusal = target_.arm(arming);
    if (!refusal) {
        return {};
    }
    // The engine's reasons map onto the same names as handle's own checks: zero to kOutOfRange,
    // passed or skipped moments to kPastDate, missing conditions to kNotAvailable with the
    // engine's sentence.
    switch (refusal->reason) {
        case ArmRefusal::Reason::ZeroDuration:
            return refused(kOutOfRange, zeroCountdownMessage());
        case ArmRefusal::Reason::MomentPassed:
        case ArmRefusal::Reason::MomentSkipped:
            // momentMs / 1000 turns the arming's milliseconds back into the seconds targetText
            // expects.
            return refused(kPastDate, ScriptText::tr("The date and time %1 have already passed.")
                                          .arg(targetText(arming.momentMs / 1000)));
        case ArmRefusal::Reason::NoCondition:
        case ArmRefusal::Reason::ProgramNotRunning:
        case ArmRefusal::Reason::ConditionUnavailable:
            return refused(kNotAvailable, refusal->message());
        case ArmRefusal::Reason::ActionRefused:
            break;
    }
    // ActionRefused breaks out of the switch to here, where the sentence is built from the refused
    // action and the system's verdict.
    return refused(kNotAvailable, refusedMessage(refusal->action, refusal->verdict, false));
}

std::optional<ScriptResult> ScriptCommands::checkAvailable(ActionKind kind) {
    if (const auto why = target_.refusal(kind)) {
        return refused(kNotAvailable, *why);
    }
    return std::nullopt;
}

ScriptStatus ScriptCommands::status() const {
    const std::vector<ArmedTrigger> running = target_.running();
    // The one due first, as the status bar shows it; ties go to the tab that comes first, as
    // the list is in tab order.
    const auto first = std::min_element(running.begin(), running.end(),
                                        [](const ArmedTrigger& a, const ArmedTrigger& b) {
                                            // Fewer seconds left comes first; equal counts go to
                                            // the earlier deadline, and min_element keeps the
                                            // first of fully equal entries, the earlier tab.
                                            if (a.secondsLeft != b.secondsLeft) {
                                                return a.secondsLeft < b.secondsLeft;
                                            }
                                            return a.deadlineMs < b.deadlineMs;
                                        });
    // With nothing armed a default-constructed status is returned.
    if (first == running.end()) {
        return {};
    }
    ScriptStatus status;
    status.trigger = triggerName(first->kind);
    if (!first->waitingFor.isEmpty()) {
        status.trigger += QStringLiteral(": ") + first->waitingFor;  // "when-done: wget to end"
    }
    status.action = first->action ? scriptActionName(*first->action) : QString();
    // A negative count is clamped to 0 before the unsigned cast.
    status.secondsLeft = static_cast<quint32>(std::max(0, first->secondsLeft));
    status.deadline = first->deadlineMs * 1000;
    return status;
}

}  // namespace halvane
