/*
 * Maps power requests to logind's method and inhibitor names, and turns logind's answers into
 * verdicts. The three name functions give an empty string for requests logind has no part in,
 * which callers can test with isEmpty(). blockingInhibitors turns a ListInhibitors reply into the
 * text that verdictOfError attaches to an inhibited refusal.
 */
#include "platform/linux/logind_verdicts.h"

#include <QDBusArgument>
#include <QStringList>

namespace halvane::platform {

QString logindQuestion(PowerRequest request) {
    switch (request) {
        case PowerRequest::PowerOff:
            return QStringLiteral("CanPowerOff");
        case PowerRequest::Reboot:
            return QStringLiteral("CanReboot");
        case PowerRequest::Suspend:
            return QStringLiteral("CanSuspend");
        case PowerRequest::Hibernate:
            return QStringLiteral("CanHibernate");
        // Both fall out of the switch to the empty result; monitor off is not a logind request at
        // all.
        case PowerRequest::LogOff:
        case PowerRequest::MonitorOff:
            break;
    }
    return {};
}

QString logindMethod(PowerRequest request) {
    switch (request) {
        case PowerRequest::PowerOff:
            return QStringLiteral("PowerOff");
        case PowerRequest::Reboot:
            return QStringLiteral("Reboot");
        case PowerRequest::Suspend:
            return QStringLiteral("Suspend");
        case PowerRequest::Hibernate:
            return QStringLiteral("Hibernate");
        case PowerRequest::LogOff:
            return QStringLiteral("TerminateSession");
        case PowerRequest::MonitorOff:
            break;
    }
    return {};
}

QString inhibitorKind(PowerRequest request) {
    switch (request) {
        case PowerRequest::PowerOff:
        case PowerRequest::Reboot:
            return QStringLiteral("shutdown");
        case PowerRequest::Suspend:
        case PowerRequest::Hibernate:
            return QStringLiteral("sleep");
        case PowerRequest::LogOff:
        case PowerRequest::MonitorOff:
            break;
    }
    return {};
}

// Any answer but the two refusing ones, an empty string included, gives the default-constructed
// verdict.
PowerVerdict verdictOfAnswer(const QString& answer) {
    if (answer == QLatin1String("na")) {
        return {PowerRefusal::NotSupported, {}};
    }
    if (answer == QLatin1String("no")) {
        return {PowerRefusal::NotAuthorised, {}};
    }
    return {};
}

// The groups are checked in order and the first match wins; an unknown error name becomes Other,
// carrying the message, or the error name itself when the message is empty.
PowerVerdict verdictOfError(const QString& errorName, const QString& message,
                            const QString& blockers) {
    const auto is = [&errorName](const char* name) { return errorName == QLatin1String(name); };
    if (is("org.freedesktop.login1.SleepVerbNotSupported") ||
        is("org.freedesktop.DBus.Error.NotSupported")) {
        return {PowerRefusal::NotSupported, {}};
    }
    if (is("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired") ||
        is("org.freedesktop.DBus.Error.AccessDenied") ||
        is("org.freedesktop.login1.BlockedByInhibitor")) {
        // Authorisation-type errors are put down to inhibitors only when some were found:
        // BlockedByInhibitor with empty blockers still reads as NotAuthorised.
        if (!blockers.isEmpty()) {
            return {PowerRefusal::Inhibited, blockers};
        }
        return {PowerRefusal::NotAuthorised, {}};
    }
    if (is("org.freedesktop.DBus.Error.ServiceUnknown") ||
        is("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        is("org.freedesktop.DBus.Error.Disconnected")) {
        return {PowerRefusal::NoService, {}};
    }
    if (is("org.freedesktop.DBus.Error.NoReply") || is("org.freedesktop.DBus.Error.Timeout")) {
        return {PowerRefusal::NoAnswer, {}};
    }
    return {PowerRefusal::Other, message.isEmpty() ? errorName : message};
}

QString blockingInhibitors(const QDBusMessage& listReply, const QString& kind) {
    // An error reply, a reply without arguments, or a request with no inhibitor kind gives no
    // blockers.
    if (listReply.type() != QDBusMessage::ReplyMessage || listReply.arguments().isEmpty() ||
        kind.isEmpty()) {
        return {};
    }
    QStringList names;
    const auto list = listReply.arguments().constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what;
        QString who;
        QString why;
        QString mode;
        uint uid = 0;
        uint pid = 0;
        list.beginStructure();
        // Each element is read field by field in a(ssssuu) order; uid and pid are read only to
        // step past them.
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        // `what` may join several kinds with colons, so "shutdown:sleep" matches kind "sleep";
        // delay-mode inhibitors never match. Who "Player" with why "playing" gives "Player
        // (playing)".
        if (mode == QLatin1String("block") && what.split(QLatin1Char(':')).contains(kind)) {
            names << (why.isEmpty() ? who : QStringLiteral("%1 (%2)").arg(who, why));
        }
    }
    list.endArray();
    return names.join(QStringLiteral(", "));
}

}  // namespace halvane::platform
