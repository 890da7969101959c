#pragma once

#include <QString>

#include "actions/action_kind.h"
#include "platform/power_verdict.h"

namespace halvane {

// The words a person reads when the system refuses a power action or it fails: which action,
// what the system said, and what the person can do about it.

// What the system said, as a clause: "this computer does not support it".
QString refusalReason(const platform::PowerVerdict& verdict);
// What the person can do: "Choose another action."
QString refusalAdvice(const platform::PowerVerdict& verdict);
// Before the action is armed (a tab's Start, a preset, a script, a hotkey):
// "Halvane cannot hibernate this computer: <reason>." and, with `advice`, the advice below it.
QString refusedMessage(ActionKind kind, const platform::PowerVerdict& verdict, bool advice = true);
// Once the action was asked for and failed: "Halvane could not hibernate this computer: ...".
QString failedMessage(ActionKind kind, const platform::PowerVerdict& verdict);
// The same in one sentence, for a script, from the reason refusalReason() gave.
QString failedSentence(ActionKind kind, const QString& reason);

}  // namespace halvane
