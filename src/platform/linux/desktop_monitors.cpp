/*
 * Switches monitor power on GNOME through Mutter's D-Bus display configuration and on Plasma
 * through the power management's "Turn Off Screen" shortcut. FirstAvailableMonitor hands a request
 * to each way in turn. Every synchronous call waits at most kTimeoutMs. After MutterMonitor sets
 * any mode but on, it asks Mutter's idle monitor for a user-active watch, and when that watch's
 * WatchFired signal arrives it sets mode 0 again. monitorForSession orders the ways as the
 * desktop's own first and DPMS last.
 */
#include "platform/linux/desktop_monitors.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include "platform/linux/dbus_calls.h"

namespace halvane::platform {

namespace {

constexpr int kTimeoutMs = 2000;

const QString kMutterService = QStringLiteral("org.gnome.Mutter.DisplayConfig");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/DisplayConfig");
const QString kIdleMonitor = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString kIdleMonitorPath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString kKglobalaccel = QStringLiteral("org.kde.kglobalaccel");
const QString kPowerdevil = QStringLiteral("org.kde.Solid.PowerManagement");
const QString kPowerdevilPath = QStringLiteral("/component/org_kde_powerdevil");
const QString kComponent = QStringLiteral("org.kde.kglobalaccel.Component");
const QString kTurnOffScreen = QStringLiteral("Turn Off Screen");

// Any answer but a method reply counts as failure, whether an error or a timed-out call, and is
// logged with its D-Bus error name.
bool succeeded(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return true;
    }
    qWarning("halvane: the monitor was not switched: %s: %s", qPrintable(reply.errorName()),
             qPrintable(reply.errorMessage()));
    return false;
}

}  // namespace

MutterMonitor::MutterMonitor(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {
    // Subscribed once for the object's whole life, before any watch exists. Every watch on the bus
    // reaches onWatchFired, which therefore filters by id.
    bus_.connect(kIdleMonitor, kIdleMonitorPath, kIdleMonitor, QStringLiteral("WatchFired"), this,
                 SLOT(onWatchFired(QDBusMessage)));
}

bool MutterMonitor::available() const {
    return nameHasOwner(bus_, kMutterService, kTimeoutMs);
}

bool MutterMonitor::setLevel(MonitorPowerLevel level) {
    // Off has no case of its own that changes mode, so it keeps 3. LowPower maps to 1 and On to 0.
    int mode = 3;
    switch (level) {
        case MonitorPowerLevel::On:
            mode = 0;
            break;
        case MonitorPowerLevel::LowPower:
            mode = 1;
            break;
        case MonitorPowerLevel::Off:
            break;
    }
    // Checking available first makes a missing Mutter return false, so FirstAvailableMonitor moves
    // on to the next way.
    if (!available() || !setMode(mode)) {
        return false;
    }
    // Only a mode other than on needs the watch that turns the monitors back on at the next input.
    if (mode != 0) {
        watchForInput();
    }
    return true;
}

bool MutterMonitor::setMode(int mode) {
    // PowerSaveMode is written through the standard Properties.Set call, with the int wrapped in a
    // QDBusVariant so that it travels as a D-Bus variant.
    return succeeded(callWithTimeout(
        bus_, kMutterService, kMutterPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Set"),
        {kMutterService, QStringLiteral("PowerSaveMode"), QVariant::fromValue(QDBusVariant(mode))},
        kTimeoutMs));
}

void MutterMonitor::watchForInput() {
    if (watch_ != 0) {
        return;  // the watch already waits
    }
    // Asked without waiting; input that comes before the answer is seen by the next watch only.
    const QDBusMessage call = QDBusMessage::createMethodCall(
        kIdleMonitor, kIdleMonitorPath, kIdleMonitor, QStringLiteral("AddUserActiveWatch"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qWarning("halvane: the monitor stays as GNOME leaves it at the next input: %s",
                     qPrintable(reply.error().message()));
            return;
        }
        // This id is the one onWatchFired compares with the signal's first argument.
        watch_ = reply.value();
    });
}

void MutterMonitor::onWatchFired(const QDBusMessage& message) {
    // value(0) gives an invalid QVariant when no argument is there, and toUInt turns it into 0, so
    // such a signal never matches.
    if (watch_ == 0 || message.arguments().value(0).toUInt() != watch_) {
        return;  // another program's watch
    }
    // Cleared before switching, so the next switch-off asks for a fresh watch.
    watch_ = 0;  // a user-active watch fires once
    setMode(0);
}

bool PlasmaScreenOff::available() const {
    if (!nameHasOwner(bus_, kKglobalaccel, kTimeoutMs) ||
        !nameHasOwner(bus_, kPowerdevil, kTimeoutMs)) {
        return false;
    }
    // Asks the component for its shortcut names. The way is available only when "Turn Off Screen"
    // is among them.
    const QDBusMessage names = callWithTimeout(bus_, kKglobalaccel, kPowerdevilPath, kComponent,
                                               QStringLiteral("shortcutNames"), {}, kTimeoutMs);
    return names.type() == QDBusMessage::ReplyMessage && !names.arguments().isEmpty() &&
           names.arguments().constFirst().toStringList().contains(kTurnOffScreen);
}

bool PlasmaScreenOff::setLevel(MonitorPowerLevel level) {
    // On is refused, so FirstAvailableMonitor passes that request on to DPMS.
    if (level == MonitorPowerLevel::On || !available()) {
        return false;
    }
    return succeeded(callWithTimeout(bus_, kKglobalaccel, kPowerdevilPath, kComponent,
                                     QStringLiteral("invokeShortcut"), {kTurnOffScreen},
                                     kTimeoutMs));
}

bool FirstAvailableMonitor::available() const {
    // True as soon as any way reports itself there; false for an empty list.
    for (const auto& way : ways_) {
        if (way->available()) {
            return true;
        }
    }
    return false;
}

bool FirstAvailableMonitor::setLevel(MonitorPowerLevel level) {
    // Each way's setLevel checks its own availability. A way that refuses, such as Plasma asked
    // for On, lets the next one try.
    for (const auto& way : ways_) {
        if (way->setLevel(level)) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<MonitorPower> monitorForSession(const DesktopSession& session,
                                                QDBusConnection sessionBus) {
    std::vector<std::unique_ptr<MonitorPower>> ways;
    // Only the running desktop's services get a way; DPMS is always appended last as the final
    // fallback.
    if (session.isGnome()) {
        ways.push_back(std::make_unique<MutterMonitor>(sessionBus));
    }
    if (session.isPlasma()) {
        ways.push_back(std::make_unique<PlasmaScreenOff>(sessionBus));
    }
    ways.push_back(std::make_unique<DpmsMonitor>());
    return std::make_unique<FirstAvailableMonitor>(std::move(ways));
}

}  // namespace halvane::platform
