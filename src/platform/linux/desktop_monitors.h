#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <memory>
#include <vector>

#include "platform/linux/desktop_session.h"
#include "platform/linux/dpms_monitor.h"

namespace halvane::platform {

// GNOME: Mutter's display configuration, whose PowerSaveMode property switches every monitor
// (0 on, 1 standby, 2 suspend, 3 off). Only where Mutter holds its name on the session bus.
//
// gnome-shell 43 leaves the monitors off at the next key press or mouse move (its settings
// daemon turns them on again only after dimming them itself): switched off here, they are
// switched on again by this object at the first input after, which Mutter's idle monitor
// reports (a user-active watch).
class MutterMonitor final : public QObject, public MonitorPower {
    Q_OBJECT
  public:
    explicit MutterMonitor(QDBusConnection sessionBus);
    bool available() const override;
    bool setLevel(MonitorPowerLevel level) override;

  private Q_SLOTS:
    void onWatchFired(const QDBusMessage& message);

  private:
    bool setMode(int mode);
    void watchForInput();

    QDBusConnection bus_;
    uint watch_ = 0;  // the idle monitor's user-active watch; 0 while there is none
};

// Plasma: the power management's own "Turn Off Screen" shortcut, run through the global
// shortcut daemon (kglobalaccel, component org_kde_powerdevil). It only switches monitors off;
// they come back at the next key or mouse move, so "on" is not offered. kglobalaccel keeps the
// component when the power management is not running, and then nothing would happen: the power
// management's own service (org.kde.Solid.PowerManagement) must be there too.
class PlasmaScreenOff final : public MonitorPower {
  public:
    explicit PlasmaScreenOff(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {}
    bool available() const override;
    bool setLevel(MonitorPowerLevel level) override;

  private:
    QDBusConnection bus_;
};

// The first of several ways that is there now takes the request: the desktop's own way first,
// X11 DPMS after it.
class FirstAvailableMonitor final : public MonitorPower {
  public:
    explicit FirstAvailableMonitor(std::vector<std::unique_ptr<MonitorPower>> ways)
        : ways_(std::move(ways)) {}
    bool available() const override;
    bool setLevel(MonitorPowerLevel level) override;

  private:
    std::vector<std::unique_ptr<MonitorPower>> ways_;
};

// The ways to switch the monitor off in `session`: Mutter on GNOME, kglobalaccel on Plasma,
// X11 DPMS on the application's display everywhere. Services of other desktops are never
// called, so that none is started by D-Bus activation.
std::unique_ptr<MonitorPower> monitorForSession(const DesktopSession& session,
                                                QDBusConnection sessionBus);

}  // namespace halvane::platform
