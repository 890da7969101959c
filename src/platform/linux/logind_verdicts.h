#pragma once

#include <QDBusMessage>
#include <QString>

#include "platform/power_verdict.h"

namespace halvane::platform {

// How logind's answers read as verdicts: its Can* answers, the errors its actions are refused
// with, and the block inhibitors that stand in the way of an action.

// The Can* method that asks about a request; empty for log off, which logind never refuses
// a session's own user.
QString logindQuestion(PowerRequest request);
// The Manager method that carries a request out (log off ends the session: TerminateSession).
QString logindMethod(PowerRequest request);
// The inhibitor kind ("shutdown" or "sleep") that can block a request; empty for log off.
QString inhibitorKind(PowerRequest request);

// "yes" and "challenge" (a password is asked for) allow; "no" and "na" refuse. Answers logind
// may add later are taken as allowing: the action's own error then says more.
PowerVerdict verdictOfAnswer(const QString& answer);
// An error answer to a question or an action. `blockers` names the programs whose block
// inhibitors stand in the way (see blockingInhibitors): an authorisation error with blockers is
// the inhibitors' doing, which a user can end.
PowerVerdict verdictOfError(const QString& errorName, const QString& message,
                            const QString& blockers);
// The programs holding a block inhibitor of `kind` in ListInhibitors' answer (a(ssssuu): what,
// who, why, mode, uid, pid), as "Who (why)", separated by commas; empty when none.
QString blockingInhibitors(const QDBusMessage& listReply, const QString& kind);

}  // namespace halvane::platform
