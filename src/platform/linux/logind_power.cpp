#include "platform/linux/logind_power.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QtDebug>
#include <utility>

#include "platform/linux/dbus_calls.h"
#include "platform/linux/desktop_monitors.h"
#include "platform/linux/logind_verdicts.h"

namespace halvane::platform {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// How long a question may block the GUI thread.
constexpr int kQueryTimeoutMs = 1500;
// How long a session manager may take to accept an end-of-session request.
constexpr int kSessionManagerTimeoutMs = 3000;
// Only how long we keep listening for logind's error answer to an action; nothing waits on it.
constexpr int kActionTimeoutMs = 120000;

}  // namespace

LogindPower::LogindPower()
    : LogindPower(QDBusConnection::systemBus(), QDBusConnection::sessionBus(),
                  monitorForSession(DesktopSession::current(), QDBusConnection::sessionBus())) {}

LogindPower::LogindPower(QDBusConnection systemBus, QDBusConnection sessionBus,
                         std::unique_ptr<MonitorPower> monitor)
    : systemBus_(std::move(systemBus)),
      sessionBus_(std::move(sessionBus)),
      monitor_(std::move(monitor)) {}

LogindPower::~LogindPower() = default;

void LogindPower::perform(PowerRequest request, bool force) {
    switch (request) {
        case PowerRequest::PowerOff:
            endSession(SessionManager::Request::PowerOff, PowerRequest::PowerOff, force);
            break;
        case PowerRequest::Reboot:
            endSession(SessionManager::Request::Reboot, PowerRequest::Reboot, force);
            break;
        case PowerRequest::LogOff:
            logOff(force);
            break;
        case PowerRequest::Suspend:
        case PowerRequest::Hibernate:
            // Neither is interactive: an authentication dialog would defeat a timed suspend.
            requestFromLogind(request, {false}, false);
            break;
        case PowerRequest::MonitorOff:
            monitorOff();
            break;
    }
}

void LogindPower::monitorOff() {
    // The low-power state, as Windows' SC_MONITORPOWER 1 asks for.
    if (!monitor_ || !monitor_->setLevel(MonitorPowerLevel::LowPower)) {
        qWarning("halvane: neither the desktop nor the display can switch the monitor's power");
    }
}

bool LogindPower::logindPresent() const {
    return systemBus_.isConnected() && nameHasOwner(systemBus_, kLogindService, kQueryTimeoutMs);
}

QString LogindPower::callerSessionId() const {
    const QString fromEnvironment = qEnvironmentVariable("XDG_SESSION_ID");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const std::pair<QString, QVariant> lookups[] = {
        {QStringLiteral("GetSessionByPID"), QVariant::fromValue(quint32(::getpid()))},
        {QStringLiteral("GetSession"), QStringLiteral("auto")},
    };
    for (const auto& [method, argument] : lookups) {
        const QDBusMessage reply =
            callWithTimeout(systemBus_, kLogindService, kLogindPath, kManagerInterface, method,
                            {argument}, kQueryTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            continue;
        }
        const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        const QString id = getProperty(systemBus_, kLogindService, path, kSessionInterface,
                                       QStringLiteral("Id"), kQueryTimeoutMs)
                               .toString();
        if (!id.isEmpty()) {
            return id;
        }
    }
    return {};
}

PowerVerdict LogindPower::verdict(PowerRequest request) {
    // The monitor is the desktop's or the display's, not logind's: it is refused where none of
    // them can switch it (Wayland without the desktop's service, a virtual X server).
    if (request == PowerRequest::MonitorOff) {
        return monitor_ && monitor_->available() ? PowerVerdict{}
                                                 : PowerVerdict{PowerRefusal::NotSupported, {}};
    }
    // Log off has no question: the session manager or logind's TerminateSession report later.
    const QString question = logindQuestion(request);
    if (question.isEmpty()) {
        return PowerVerdict{};
    }
    if (!logindPresent()) {
        return PowerVerdict{PowerRefusal::NoService, {}};
    }
    const QDBusMessage reply = callWithTimeout(systemBus_, kLogindService, kLogindPath,
                                               kManagerInterface, question, {}, kQueryTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return verdictOfError(reply.errorName(), reply.errorMessage(), {});
    }
    return verdictOfAnswer(reply.arguments().value(0).toString());
}

void LogindPower::setFailureHandler(FailureHandler handler) {
    *onFailure_ = std::move(handler);
}

QString LogindPower::blockers(PowerRequest request) const {
    const QString kind = inhibitorKind(request);
    if (kind.isEmpty()) {
        return {};
    }
    return blockingInhibitors(
        callWithTimeout(systemBus_, kLogindService, kLogindPath, kManagerInterface,
                        QStringLiteral("ListInhibitors"), {}, kQueryTimeoutMs),
        kind);
}

void LogindPower::fail(PowerRequest request, const PowerVerdict& verdict) const {
    if (*onFailure_) {
        (*onFailure_)(request, verdict);
    }
}

void LogindPower::requestFromLogind(PowerRequest request, const QVariantList& arguments,
                                    bool interactive) {
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath,
                                                       kManagerInterface, logindMethod(request));
    call.setArguments(arguments);
    call.setInteractiveAuthorizationAllowed(interactive);
    const QDBusPendingCall pending = systemBus_.asyncCall(call, kActionTimeoutMs);
    // The answer may come after this object has gone: it then only goes to stderr.
    const auto report = [this, request, alive = std::weak_ptr<FailureHandler>(onFailure_)](
                            const QDBusPendingCall& done) {
        if (!done.isError()) {
            return;
        }
        const QDBusError error = done.error();
        qWarning("halvane: logind %s failed: %s", qPrintable(logindMethod(request)),
                 qPrintable(error.message()));
        if (alive.expired()) {
            return;
        }
        fail(request, verdictOfError(error.name(), error.message(), blockers(request)));
    };
    // A call that could not be sent (no bus) is answered at once: nothing is left waiting for
    // an event loop that may never run again.
    if (pending.isFinished()) {
        report(pending);
        return;
    }
    ++awaited_->calls;
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [report, awaited = awaited_](QDBusPendingCallWatcher* finished) {
                         report(*finished);
                         finished->deleteLater();
                         if (--awaited->calls == 0) {
                             const auto waiting = std::exchange(awaited->waiting, {});
                             for (const auto& settled : waiting) {
                                 settled();
                             }
                         }
                     });
}

void LogindPower::whenSettled(std::function<void()> settled) {
    if (awaited_->calls == 0) {
        settled();
        return;
    }
    awaited_->waiting.push_back(std::move(settled));
}

void LogindPower::endSession(SessionManager::Request request, PowerRequest logindRequest,
                             bool force) {
    if (!force && SessionManager(sessionBus_, kSessionManagerTimeoutMs).request(request)) {
        return;
    }
    // Forced: logind ends the session at once. Without a session manager, the unforced request
    // lets logind ask for authentication and honour the inhibitors programs hold.
    const bool interactive = !force;
    requestFromLogind(logindRequest, {interactive}, interactive);
}

void LogindPower::logOff(bool force) {
    if (!force && SessionManager(sessionBus_, kSessionManagerTimeoutMs)
                      .request(SessionManager::Request::LogOut)) {
        return;
    }
    const QString session = callerSessionId();
    if (session.isEmpty()) {
        qWarning("halvane: cannot log off: logind knows no session of this program");
        fail(PowerRequest::LogOff,
             {logindPresent() ? PowerRefusal::NoSession : PowerRefusal::NoService, {}});
        return;
    }
    requestFromLogind(PowerRequest::LogOff, {session}, false);
}

}  // namespace halvane::platform
