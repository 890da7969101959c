#include "actions/power_messages.h"

#include <QCoreApplication>

namespace halvane {

namespace {

using platform::PowerRefusal;

// The action as the object of "Halvane cannot ...".
QString actionPhrase(ActionKind kind) {
    return QLatin1String(actionInfo(kind).verbPhrase);
}

QString message(const QString& lead, ActionKind kind, const platform::PowerVerdict& verdict,
                bool advice) {
    QString text =
        QStringLiteral("%1 %2: %3.").arg(lead, actionPhrase(kind), refusalReason(verdict));
    if (advice) {
        text += QStringLiteral("\n\n") + refusalAdvice(verdict);
    }
    return text;
}

}  // namespace

QString refusalReason(const platform::PowerVerdict& verdict) {
    switch (verdict.refusal) {
        case PowerRefusal::Allowed:
            break;
        case PowerRefusal::NotSupported:
            return QStringLiteral("this computer does not support it");
        case PowerRefusal::NotAuthorised:
            return QStringLiteral("the system does not allow you to do it");
        case PowerRefusal::Inhibited:
            return QStringLiteral("it is blocked by %1").arg(verdict.detail);
        case PowerRefusal::NoService:
            return QStringLiteral("the system's power service (systemd-logind) is not running");
        case PowerRefusal::NoAnswer:
            return QStringLiteral("the system's power service did not answer");
        case PowerRefusal::NoSession:
            return QStringLiteral("the system cannot tell which login session to end");
        case PowerRefusal::Other:
            return QStringLiteral("the system answered \"%1\"").arg(verdict.detail);
    }
    return {};
}

QString refusalAdvice(const platform::PowerVerdict& verdict) {
    switch (verdict.refusal) {
        case PowerRefusal::Allowed:
            break;
        case PowerRefusal::NotSupported:
            return QStringLiteral("Choose another action.");
        case PowerRefusal::NotAuthorised:
            return QStringLiteral(
                "Ask the administrator of this computer to allow it, or choose another action.");
        case PowerRefusal::Inhibited:
            return QStringLiteral("Close that program or let it finish its work, then try again.");
        case PowerRefusal::NoService:
            return QStringLiteral("Use the desktop's own menu instead.");
        case PowerRefusal::NoAnswer:
            return QStringLiteral("Try again in a moment.");
        case PowerRefusal::NoSession:
            return QStringLiteral("Log off from the desktop's own menu instead.");
        case PowerRefusal::Other:
            return QStringLiteral("Try again, or use the desktop's own menu instead.");
    }
    return {};
}

QString refusedMessage(ActionKind kind, const platform::PowerVerdict& verdict, bool advice) {
    return message(QStringLiteral("Halvane cannot"), kind, verdict, advice);
}

QString failedMessage(ActionKind kind, const platform::PowerVerdict& verdict) {
    return message(QStringLiteral("Halvane could not"), kind, verdict, true);
}

QString failedSentence(ActionKind kind, const QString& reason) {
    return QCoreApplication::translate("PowerMessages", "Halvane could not %1: %2.",
                                       "the action (log you off), then the reason")
        .arg(actionPhrase(kind), reason);
}

}  // namespace halvane
