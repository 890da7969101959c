#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <map>
#include <memory>
#include <vector>

#include "platform/linux/dpms_monitor.h"
#include "platform/linux/session_manager.h"
#include "platform/power_operations.h"

namespace halvane::platform {

// The power operations on a Linux desktop: systemd-logind on the system bus, the desktop's
// session manager on the session bus, and X11 DPMS for the monitor.
//
// The token and privilege steps keep their meaning: a "token" can be opened while the system
// bus is connected, the shutdown privilege exists while logind is there, and adjusting it
// succeeds when logind says this user may power the machine off (CanPowerOff "yes", or
// "challenge": allowed after authentication). Otherwise the last error is 1300
// (ERROR_NOT_ALL_ASSIGNED), just as when Windows refuses the privilege.
//
// Each request is asked about with its own Can* question (verdict()). Queries block for at most
// a short timeout; the actions themselves are sent without waiting for logind's answer, which
// may wait on an authentication dialog: a refusal that comes later goes to the failure handler.
class LogindPower final : public PowerOperations {
  public:
    // The system and session buses of the process, and the application's X11 display.
    LogindPower();
    LogindPower(QDBusConnection systemBus, QDBusConnection sessionBus,
                std::unique_ptr<MonitorPower> monitor);
    ~LogindPower() override;

    std::optional<std::uint32_t> versionPlatformId() override;
    TokenHandle openProcessToken(std::uint32_t access) override;
    std::optional<Luid> lookupPrivilegeValue(const QString& name) override;
    bool adjustTokenPrivileges(TokenHandle token, const Luid& luid, std::uint32_t attributes,
                               PreviousState previousState) override;
    std::uint32_t lastError() override;
    void closeToken(TokenHandle token) override;

    void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) override;
    void setSystemPowerState(bool suspend, bool force) override;
    void sendMonitorPower(int lParam) override;

    std::optional<PowerVerdict> verdict(PowerRequest request) override;
    void setFailureHandler(FailureHandler handler) override;
    void whenSettled(std::function<void()> settled) override;

    // The LUID that lookupPrivilegeValue gives for "SeShutdownPrivilege" (its value on Windows).
    static constexpr Luid shutdownPrivilegeLuid() { return Luid{19, 0}; }

  private:
    bool logindPresent() const;
    bool mayPowerOff() const;
    // The logind session of this program: $XDG_SESSION_ID, else the session logind finds for
    // this process, else logind's own choice for the caller ("auto"); empty when none is known.
    QString callerSessionId() const;
    // Sends a request to logind's Manager without waiting; a refusal or failure goes to the
    // failure handler (and to stderr) once logind answers.
    void requestFromLogind(PowerRequest request, const QVariantList& arguments, bool interactive);
    // The programs whose block inhibitors stand in the way of `request` (see blockingInhibitors).
    QString blockers(PowerRequest request) const;
    void fail(PowerRequest request, const PowerVerdict& verdict) const;
    void endSession(SessionManager::Request request, PowerRequest logindRequest, bool force);
    void logOff(bool force);

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    std::unique_ptr<MonitorPower> m_monitor;
    // Shared with the answers still awaited, which may come after this object has gone.
    std::shared_ptr<FailureHandler> m_onFailure = std::make_shared<FailureHandler>();
    // The actions whose answer is awaited, and who waits for all of them to be answered.
    struct Awaited {
        int calls = 0;
        std::vector<std::function<void()>> waiting;
    };
    std::shared_ptr<Awaited> m_awaited = std::make_shared<Awaited>();
    std::uint32_t m_lastError = 0;
    std::map<TokenHandle, std::uint32_t> m_openTokens;  // handle -> access
    TokenHandle m_nextToken = 0x100;
};

}  // namespace halvane::platform
