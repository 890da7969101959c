#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "actions/action_kind.h"
#include "engine/arming.h"
#include "platform/script_line.h"

namespace halvane {

// The actions as scripts name them: "poweroff", "reboot", "logoff", "suspend", "hibernate",
// "monitor-off", "alarm-clock".
QString scriptActionName(ActionKind kind);
std::optional<ActionKind> scriptAction(const QString& name);
// The message for a name that is none of them.
QString unknownActionMessage(const QString& name);
// Why StartCountdown refuses 0 seconds: it would act at once, without a warning.
QString zeroCountdownMessage();

// What a person typed, quoted for a message: at most kMaxQuotedChars characters of it (then
// "..."), with invisible characters written as \uXXXX so that the message shows why it differs.
inline constexpr qsizetype kMaxQuotedChars = 64;
QString quotedInput(const QString& text);

// "none", "countdown", "date", "cpu-idle".
QString triggerName(TriggerKind kind);

// One line a script can read: "countdown poweroff 00:12:31", or "none".
QString statusLine(const platform::ScriptStatus& status);

// Whether a target date can be armed: the date tab's pickers must be able to show it (Unshowable
// otherwise); the date timer counts whole seconds from its Start and refuses a target that is
// not ahead, so a target must lie at least two seconds ahead; the count is a 32-bit number of
// seconds, which ends about 68 years ahead.
enum class TargetCheck { Fine, Unshowable, Passed, TooClose, TooFar };
// The dates the date tab's pickers show.
QDate firstShownDate();
QDate lastShownDate();
TargetCheck checkTarget(qint64 unixSeconds, const QDateTime& now);
// The target as the local date and time that the date tab's pickers show.
QString targetText(qint64 unixSeconds);

// What the scripting commands drive: the engine's arming, its shared Stop and its instant
// actions. The arguments are checked before they come here; an arming the engine refuses (the
// system would refuse the action) changes nothing and says why.
class ScriptTarget {
  public:
    virtual ~ScriptTarget() = default;
    virtual std::optional<ArmRefusal> arm(const Arming& arming) = 0;
    virtual void stop() = 0;
    virtual void runNow(ActionKind action) = 0;
    // Moves every armed moment `seconds` later; false when none has a moment.
    virtual bool postpone(qint64 /*seconds*/) { return false; }
    // Why this machine would refuse `action` now, in one sentence; nothing when it would not.
    virtual std::optional<QString> refusal(ActionKind /*action*/) { return std::nullopt; }
    // The armed triggers (a date timer may count beside another trigger), in tab order.
    virtual std::vector<ArmedTrigger> running() const = 0;
};

// The scripting interface's commands: a request is checked as the tab's controls check their
// values, and carried out only when all of it is good; otherwise nothing changes and the
// answer says why.
class ScriptCommands final : public platform::ScriptHandler {
  public:
    using Clock = std::function<QDateTime()>;

    explicit ScriptCommands(ScriptTarget& target, Clock now = &QDateTime::currentDateTime);

    platform::ScriptResult handle(const platform::ScriptRequest& request) override;
    // The trigger that fires first when more than one counts.
    platform::ScriptStatus status() const override;

    // The interface's error names.
    static const QString kUnknownAction;
    static const QString kOutOfRange;
    static const QString kPastDate;
    static const QString kNotAvailable;
    static const QString kFailed;
    static const QString kNothingArmed;

  private:
    // Refused at once, before anything changes, when this machine cannot do `kind`.
    std::optional<platform::ScriptResult> checkAvailable(ActionKind kind);
    // Arms through the target; the answer says why when the engine refused.
    platform::ScriptResult arm(const Arming& arming);

    ScriptTarget& target_;
    Clock now_;
};

}  // namespace halvane
