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

constexpr std::uint32_t kPlatformNt = 2;

constexpr std::uint32_t kEwxShutdown = 0x01;
constexpr std::uint32_t kEwxReboot = 0x02;
constexpr std::uint32_t kEwxForce = 0x04;
constexpr std::uint32_t kEwxPowerOff = 0x08;

constexpr std::uint32_t kTokenAdjustPrivileges = 0x20;
constexpr std::uint32_t kSePrivilegeEnabled = 0x02;

constexpr std::uint32_t kErrorSuccess = 0;
constexpr std::uint32_t kErrorAccessDenied = 5;
constexpr std::uint32_t kErrorInvalidHandle = 6;
constexpr std::uint32_t kErrorNotAllAssigned = 1300;
constexpr std::uint32_t kErrorNoSuchPrivilege = 1313;
constexpr std::uint32_t kErrorServiceUnavailable = 1722;  // RPC_S_SERVER_UNAVAILABLE

constexpr int kMonitorOn = -1;
constexpr int kMonitorLowPower = 1;
constexpr int kMonitorOff = 2;

}  // namespace

LogindPower::LogindPower()
    : LogindPower(QDBusConnection::systemBus(), QDBusConnection::sessionBus(),
                  monitorForSession(DesktopSession::current(), QDBusConnection::sessionBus())) {}

LogindPower::LogindPower(QDBusConnection systemBus, QDBusConnection sessionBus,
                         std::unique_ptr<MonitorPower> monitor)
    : m_systemBus(std::move(systemBus)),
      m_sessionBus(std::move(sessionBus)),
      m_monitor(std::move(monitor)) {}

LogindPower::~LogindPower() = default;

std::optional<std::uint32_t> LogindPower::versionPlatformId() {
    return kPlatformNt;
}

TokenHandle LogindPower::openProcessToken(std::uint32_t access) {
    if (!m_systemBus.isConnected()) {
        m_lastError = kErrorServiceUnavailable;
        return 0;
    }
    const TokenHandle token = m_nextToken;
    m_nextToken += 4;
    m_openTokens[token] = access;
    m_lastError = kErrorSuccess;
    return token;
}

std::optional<Luid> LogindPower::lookupPrivilegeValue(const QString& name) {
    if (name.compare(QLatin1String("SeShutdownPrivilege"), Qt::CaseInsensitive) != 0) {
        m_lastError = kErrorNoSuchPrivilege;
        return std::nullopt;
    }
    if (!logindPresent()) {
        m_lastError = kErrorServiceUnavailable;
        return std::nullopt;
    }
    m_lastError = kErrorSuccess;
    return shutdownPrivilegeLuid();
}

bool LogindPower::adjustTokenPrivileges(TokenHandle token, const Luid& luid,
                                        std::uint32_t attributes, PreviousState) {
    const auto open = m_openTokens.find(token);
    if (open == m_openTokens.end()) {
        m_lastError = kErrorInvalidHandle;
        return false;
    }
    if ((open->second & kTokenAdjustPrivileges) == 0) {
        m_lastError = kErrorAccessDenied;
        return false;
    }
    const Luid shutdown = shutdownPrivilegeLuid();
    const bool isShutdown = luid.lowPart == shutdown.lowPart && luid.highPart == shutdown.highPart;
    const bool granted = (attributes & kSePrivilegeEnabled) == 0 || (isShutdown && mayPowerOff());
    m_lastError = granted ? kErrorSuccess : kErrorNotAllAssigned;
    return granted;
}

std::uint32_t LogindPower::lastError() {
    return m_lastError;
}

void LogindPower::closeToken(TokenHandle token) {
    m_lastError = m_openTokens.erase(token) != 0 ? kErrorSuccess : kErrorInvalidHandle;
}

void LogindPower::exitWindowsEx(std::uint32_t flags, std::uint32_t) {
    const bool force = (flags & kEwxForce) != 0;
    if ((flags & kEwxReboot) != 0) {
        endSession(SessionManager::Request::Reboot, PowerRequest::Reboot, force);
    } else if ((flags & (kEwxPowerOff | kEwxShutdown)) != 0) {
        endSession(SessionManager::Request::PowerOff, PowerRequest::PowerOff, force);
    } else {
        logOff(force);
    }
}

void LogindPower::setSystemPowerState(bool suspend, bool) {
    // Neither is interactive: an authentication dialog would defeat a timed suspend.
    requestFromLogind(suspend ? PowerRequest::Suspend : PowerRequest::Hibernate, {false}, false);
}

void LogindPower::sendMonitorPower(int lParam) {
    MonitorPowerLevel level = MonitorPowerLevel::On;
    switch (lParam) {
        case kMonitorOn:
            level = MonitorPowerLevel::On;
            break;
        case kMonitorLowPower:
            level = MonitorPowerLevel::LowPower;
            break;
        case kMonitorOff:
            level = MonitorPowerLevel::Off;
            break;
        default:
            return;
    }
    if (!m_monitor || !m_monitor->setLevel(level)) {
        qWarning("halvane: neither the desktop nor the display can switch the monitor's power");
    }
}

bool LogindPower::logindPresent() const {
    return m_systemBus.isConnected() && nameHasOwner(m_systemBus, kLogindService, kQueryTimeoutMs);
}

bool LogindPower::mayPowerOff() const {
    const QDBusMessage reply =
        callWithTimeout(m_systemBus, kLogindService, kLogindPath, kManagerInterface,
                        QStringLiteral("CanPowerOff"), {}, kQueryTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    const QString answer = reply.arguments().constFirst().toString();
    return answer == QLatin1String("yes") || answer == QLatin1String("challenge");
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
            callWithTimeout(m_systemBus, kLogindService, kLogindPath, kManagerInterface, method,
                            {argument}, kQueryTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            continue;
        }
        const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
        const QString id = getProperty(m_systemBus, kLogindService, path, kSessionInterface,
                                       QStringLiteral("Id"), kQueryTimeoutMs)
                               .toString();
        if (!id.isEmpty()) {
            return id;
        }
    }
    return {};
}

std::optional<PowerVerdict> LogindPower::verdict(PowerRequest request) {
    // The monitor is the desktop's or the display's, not logind's: it is refused where none of
    // them can switch it (Wayland without the desktop's service, a virtual X server).
    if (request == PowerRequest::MonitorOff) {
        return m_monitor && m_monitor->available() ? PowerVerdict{}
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
    const QDBusMessage reply = callWithTimeout(m_systemBus, kLogindService, kLogindPath,
                                               kManagerInterface, question, {}, kQueryTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return verdictOfError(reply.errorName(), reply.errorMessage(), {});
    }
    return verdictOfAnswer(reply.arguments().value(0).toString());
}

void LogindPower::setFailureHandler(FailureHandler handler) {
    *m_onFailure = std::move(handler);
}

QString LogindPower::blockers(PowerRequest request) const {
    const QString kind = inhibitorKind(request);
    if (kind.isEmpty()) {
        return {};
    }
    return blockingInhibitors(
        callWithTimeout(m_systemBus, kLogindService, kLogindPath, kManagerInterface,
                        QStringLiteral("ListInhibitors"), {}, kQueryTimeoutMs),
        kind);
}

void LogindPower::fail(PowerRequest request, const PowerVerdict& verdict) const {
    if (*m_onFailure) {
        (*m_onFailure)(request, verdict);
    }
}

void LogindPower::requestFromLogind(PowerRequest request, const QVariantList& arguments,
                                    bool interactive) {
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath,
                                                       kManagerInterface, logindMethod(request));
    call.setArguments(arguments);
    call.setInteractiveAuthorizationAllowed(interactive);
    const QDBusPendingCall pending = m_systemBus.asyncCall(call, kActionTimeoutMs);
    // The answer may come after this object has gone: it then only goes to stderr.
    const auto report = [this, request, alive = std::weak_ptr<FailureHandler>(m_onFailure)](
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
    ++m_awaited->calls;
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [report, awaited = m_awaited](QDBusPendingCallWatcher* finished) {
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
    if (m_awaited->calls == 0) {
        settled();
        return;
    }
    m_awaited->waiting.push_back(std::move(settled));
}

void LogindPower::endSession(SessionManager::Request request, PowerRequest logindRequest,
                             bool force) {
    if (!force && SessionManager(m_sessionBus, kSessionManagerTimeoutMs).request(request)) {
        return;
    }
    // Forced: logind ends the session at once. Without a session manager, the unforced request
    // lets logind ask for authentication and honour the inhibitors programs hold.
    const bool interactive = !force;
    requestFromLogind(logindRequest, {interactive}, interactive);
}

void LogindPower::logOff(bool force) {
    if (!force && SessionManager(m_sessionBus, kSessionManagerTimeoutMs)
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
