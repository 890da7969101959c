/*
 * Turns a power action the system refused, or one that failed, into the text a person reads. It
 * builds a reason clause from the verdict's refusal kind, an advice sentence, and a sentence
 * naming the action through verbPhrase. refusedMessage and failedMessage wrap the reason in that
 * sentence and add the advice after a blank line through withAdvice. failedSentence gives the
 * sentence alone from a reason already made. Every string is translated in the one PowerMessages
 * context.
 */
#include "actions/power_messages.h"

#include <QCoreApplication>

namespace halvane {

namespace {

using platform::PowerRefusal;

// The context the messages are translated in.
struct PowerMessages {
    // Gives the struct a static tr() without making it a QObject, so all the strings below share
    // one translation context.
    Q_DECLARE_TR_FUNCTIONS(PowerMessages)
};

// With advice false the text comes back unchanged; otherwise the advice follows as its own
// paragraph.
QString withAdvice(QString text, const platform::PowerVerdict& verdict, bool advice) {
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
            return PowerMessages::tr("this computer does not support it");
        case PowerRefusal::NotAuthorised:
            return PowerMessages::tr("the system does not allow you to do it");
        case PowerRefusal::Inhibited:
            // %1 takes verdict.detail; the second tr argument tells translators what fills it.
            return PowerMessages::tr("it is blocked by %1", "the programs that block the action")
                .arg(verdict.detail);
        case PowerRefusal::NoService:
            return PowerMessages::tr("the system's power service (systemd-logind) is not running");
        case PowerRefusal::NoAnswer:
            return PowerMessages::tr("the system's power service did not answer");
        case PowerRefusal::NoSession:
            return PowerMessages::tr("the system cannot tell which login session to end");
        case PowerRefusal::Other:
            return PowerMessages::tr("the system answered \"%1\"", "the system's error message")
                .arg(verdict.detail);
    }
    // Reached for Allowed, which breaks out of the switch, and for any value outside the cases:
    // the reason is empty.
    return {};
}

QString refusalAdvice(const platform::PowerVerdict& verdict) {
    switch (verdict.refusal) {
        case PowerRefusal::Allowed:
            break;
        case PowerRefusal::NotSupported:
            return PowerMessages::tr("Choose another action.");
        case PowerRefusal::NotAuthorised:
            return PowerMessages::tr(
                "Ask the administrator of this computer to allow it, or choose another action.");
        case PowerRefusal::Inhibited:
            return PowerMessages::tr(
                "Close that program or let it finish its work, then try again.");
        case PowerRefusal::NoService:
            return PowerMessages::tr("Use the desktop's own menu instead.");
        case PowerRefusal::NoAnswer:
            return PowerMessages::tr("Try again in a moment.");
        case PowerRefusal::NoSession:
            return PowerMessages::tr("Log off from the desktop's own menu instead.");
        case PowerRefusal::Other:
            return PowerMessages::tr("Try again, or use the desktop's own menu instead.");
    }
    // As in refusalReason, Allowed and unlisted values give an empty string.
    return {};
}

QString refusedMessage(ActionKind kind, const platform::PowerVerdict& verdict, bool advice) {
    // Both placeholders are filled in one multi-argument arg() call, so a % sign inside the reason
    // is not read as a placeholder.
    return withAdvice(PowerMessages::tr("Halvane cannot %1: %2.",
                                        "the action (power off this computer), then the reason")
                          .arg(verbPhrase(kind), refusalReason(verdict)),
                      verdict, advice);
}

QString failedMessage(ActionKind kind, const platform::PowerVerdict& verdict) {
    // The advice is always added here, unlike refusedMessage, where the caller may leave it out.
    return withAdvice(failedSentence(kind, refusalReason(verdict)), verdict, true);
}

QString failedSentence(ActionKind kind, const QString& reason) {
    return PowerMessages::tr("Halvane could not %1: %2.",
                             "the action (log you off), then the reason")
        .arg(verbPhrase(kind), reason);
}

}  // namespace halvane
