// Monitor power through the desktop: Mutter's PowerSaveMode and Plasma's "Turn Off Screen", each
// against its python3-dbusmock mock on a private session bus, and the order they are tried in.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QJsonArray>

#include "platform/desktop_bus_mocks.h"
#include "platform/linux/desktop_monitors.h"

namespace halvane::platform {
namespace {

using halvane::testing::PrivateSessionBus;

// Drives the MutterMonitor and PlasmaScreenOff back ends, and the monitor that monitorForSession
// picks, against python3-dbusmock mocks on a PrivateSessionBus. Each check reads the result back
// from the mocks: Mutter's PowerSaveMode property, or the calls recorded on kglobalaccel's
// powerdevil component. Every test builds its own bus, so a mock started in one test never answers
// in another. Services are sometimes started after a back end already exists, which shows that a
// back end asks the bus at each call rather than once when it is made.
const QString kMutter = QStringLiteral("org.gnome.Mutter.DisplayConfig");
const QString kMutterPath = QStringLiteral("/org/gnome/Mutter/DisplayConfig");
const QString kKglobalaccel = QStringLiteral("org.kde.kglobalaccel");
const QString kPowerdevil = QStringLiteral("/component/org_kde_powerdevil");

// Reads PowerSaveMode from the mock's DisplayConfig object, so a check sees what the mock holds
// after setLevel and not only what setLevel returned.
int powerSaveMode(const PrivateSessionBus& desktop) {
    return getProperty(desktop.bus(), kMutter, kMutterPath, kMutter,
                       QStringLiteral("PowerSaveMode"), PrivateSessionBus::kTimeoutMs)
        .toInt();
}

// Builds a Wayland environment with no DISPLAY variable, so only the desktop named by the argument
// decides which back end monitorForSession picks.
DesktopSession sessionOf(const char* desktop) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QLatin1String(desktop));
    return DesktopSession::fromEnvironment(environment);
}

// Before the mock starts nothing owns the Mutter name, so available() and setLevel both fail; once
// the mock runs, the same object succeeds without being made again.
TEST(DesktopMonitors, MutterTakesEveryLevelAsItsPowerSaveMode) {
    PrivateSessionBus desktop;
    ASSERT_TRUE(desktop.ready());
    MutterMonitor mutter(desktop.bus());
    EXPECT_FALSE(mutter.available());
    EXPECT_FALSE(mutter.setLevel(MonitorPowerLevel::Off)) << "nothing answers yet";

    ASSERT_TRUE(desktop.startMock(QStringLiteral("mutter_display_config"), kMutter));
    EXPECT_TRUE(mutter.available());
    // Expected modes: LowPower is 1, Off is 3 and On is 0. On comes last, so the loop ends with
    // the mock back at 0.
    const std::pair<MonitorPowerLevel, int> levels[] = {
        {MonitorPowerLevel::LowPower, 1}, {MonitorPowerLevel::Off, 3}, {MonitorPowerLevel::On, 0}};
    for (const auto& [level, mode] : levels) {
        EXPECT_TRUE(mutter.setLevel(level));
        EXPECT_EQ(powerSaveMode(desktop), mode);
    }
}

TEST(DesktopMonitors, MutterSwitchedOffComesBackOnAtTheFirstInputAfter) {
    PrivateSessionBus desktop;
    ASSERT_TRUE(desktop.ready());
    ASSERT_TRUE(desktop.startMock(QStringLiteral("mutter_display_config"), kMutter));
    const QString idle = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
    // Emits the mock's IdleMonitor WatchFired signal carrying the given watch id, as if user
    // activity had triggered that watch.
    const auto input = [&](uint watch) {
        desktop.callMock(
            kMutter, idle, QStringLiteral("EmitSignal"),
            {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("WatchFired"),
             QStringLiteral("u"), QVariantList{QVariant::fromValue(watch)}});
    };
    MutterMonitor mutter(desktop.bus());
    // Going to LowPower makes the monitor ask Mutter's idle monitor for a user-active watch. That
    // request is asynchronous, so the loop below polls the mock's call log for up to 5 s.
    ASSERT_TRUE(mutter.setLevel(MonitorPowerLevel::LowPower));
    QDeadlineTimer deadline(5000);
    while (desktop.calls(kMutter, idle, QStringLiteral("AddUserActiveWatch")).empty() &&
           !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Exactly one watch is requested for one switch-off.
    ASSERT_EQ(desktop.calls(kMutter, idle, QStringLiteral("AddUserActiveWatch")).size(), 1U);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    input(3);  // another program's watch
    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    // A WatchFired for a watch the monitor did not ask for leaves the mode at 1.
    EXPECT_EQ(powerSaveMode(desktop), 1);
    // Id 7 is the watch taken as the monitor's own; its signal must bring the mode back to 0
    // within 5 s.
    input(7);
    deadline = QDeadlineTimer(5000);
    while (powerSaveMode(desktop) != 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(powerSaveMode(desktop), 0);
}

// Plasma's route works only when kglobalaccel lists "Turn Off Screen" under powerdevil's component
// and powerdevil's own service runs. Each case starts a fresh bus, so calls recorded in one case
// do not count in the next.
TEST(DesktopMonitors, PlasmaRunsItsTurnOffScreenShortcutOnlyWhereThePowerManagementRuns) {
    struct Case {
        const char* what;
        bool listed;      // the component has "Turn Off Screen"
        bool powerdevil;  // the power management's own service is there
    };
    for (const Case& c :
         {Case{"listed and running", true, true}, Case{"not listed", false, true},
          Case{"kept by kglobalaccel, the power management not running", true, false}}) {
        SCOPED_TRACE(c.what);
        PrivateSessionBus desktop;
        ASSERT_TRUE(desktop.ready());
        QJsonObject parameters{{QStringLiteral("powerdevil"), c.powerdevil}};
        // Replacing the component's shortcut names with just "Sleep" takes "Turn Off Screen" off
        // the list.
        if (!c.listed) {
            parameters.insert(QStringLiteral("names"), QJsonArray{QStringLiteral("Sleep")});
        }
        ASSERT_TRUE(desktop.startMock(QStringLiteral("kglobalaccel"), kKglobalaccel, parameters));
        const bool works = c.listed && c.powerdevil;
        PlasmaScreenOff plasma(desktop.bus());
        EXPECT_EQ(plasma.available(), works);
        // On is refused in every case, so the invoke count checked below comes only from the
        // LowPower call.
        EXPECT_FALSE(plasma.setLevel(MonitorPowerLevel::On)) << "it cannot switch monitors on";
        EXPECT_EQ(plasma.setLevel(MonitorPowerLevel::LowPower), works);
        const auto invoked =
            desktop.calls(kKglobalaccel, kPowerdevil, QStringLiteral("invokeShortcut"));
        ASSERT_EQ(invoked.size(), works ? 1U : 0U);
        if (works) {
            EXPECT_EQ(invoked[0], QVariantList{QStringLiteral("Turn Off Screen")});
        }
    }
}

TEST(DesktopMonitors, EachDesktopCallsOnlyItsOwnServiceAndSaysWhenNoneAnswers) {
    PrivateSessionBus desktop;
    ASSERT_TRUE(desktop.ready());
    ASSERT_TRUE(desktop.startMock(QStringLiteral("kglobalaccel"), kKglobalaccel));

    // A GNOME session with Plasma's daemon about: no Mutter, no DPMS without an X11 display,
    // and kglobalaccel is never asked.
    const auto gnome = monitorForSession(sessionOf("GNOME"), desktop.bus());
    // In a GNOME session with only kglobalaccel running, the monitor is unavailable and fails, and
    // it never queries kglobalaccel's shortcut names.
    EXPECT_FALSE(gnome->available());
    EXPECT_FALSE(gnome->setLevel(MonitorPowerLevel::LowPower));
    EXPECT_TRUE(desktop.calls(kKglobalaccel, kPowerdevil, QStringLiteral("shortcutNames")).empty());

    const auto plasma = monitorForSession(sessionOf("KDE"), desktop.bus());
    EXPECT_TRUE(plasma->available());
    EXPECT_TRUE(plasma->setLevel(MonitorPowerLevel::LowPower));
    EXPECT_EQ(desktop.calls(kKglobalaccel, kPowerdevil, QStringLiteral("invokeShortcut")).size(),
              1U);

    ASSERT_TRUE(desktop.startMock(QStringLiteral("mutter_display_config"), kMutter));
    // The same GNOME monitor works once Mutter appears, setting mode 1 for LowPower.
    EXPECT_TRUE(gnome->setLevel(MonitorPowerLevel::LowPower));
    EXPECT_EQ(powerSaveMode(desktop), 1);
}

}  // namespace
}  // namespace halvane::platform
