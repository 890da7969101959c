#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

#include "platform/linux/dpms_monitor.h"
#include "platform/linux/session_manager.h"
#include "platform/power_operations.h"

namespace halvane::platform {

// The power back end on a Linux desktop: systemd-logind on the system bus, the desktop's
// session manager on the session bus, and the desktop or the display for the monitor.
//
// Each request is asked about with its own Can* question (verdict()). Queries block for at most
// a short timeout; the actions themselves are sent without waiting for logind's answer, which
// may wait on an authentication dialog: a refusal that comes later goes to the failure handler.
// Power off, reboot and log off unforced go to the desktop's session manager (programs may save
// first), forced or without one to logind; suspend and hibernate are never interactive.
class LogindPower final : public PowerOperations {
  public:
    // The system and session buses of the process, and the application's X11 display.
    LogindPower();
    LogindPower(QDBusConnection systemBus, QDBusConnection sessionBus,
                std::unique_ptr<MonitorPower> monitor);
    ~LogindPower() override;

    PowerVerdict verdict(PowerRequest request) override;
    void perform(PowerRequest request, bool force) override;
    void setFailureHandler(FailureHandler handler) override;
    void whenSettled(std::function<void()> settled) override;

  private:
    bool logindPresent() const;
    void monitorOff();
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

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    std::unique_ptr<MonitorPower> monitor_;
    // Shared with the answers still awaited, which may come after this object has gone.
    std::shared_ptr<FailureHandler> onFailure_ = std::make_shared<FailureHandler>();
    // The actions whose answer is awaited, and who waits for all of them to be answered.
    struct Awaited {
        int calls = 0;
        std::vector<std::function<void()>> waiting;
    };
    std::shared_ptr<Awaited> awaited_ = std::make_shared<Awaited>();
};

}  // namespace halvane::platform
