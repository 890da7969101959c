// The Linux implementations of the platform interfaces: CMake compiles this file on Linux, and
// platform/windows/platform_factory.cpp on Windows.
#include "platform/platform.h"
#include "platform/toolkit_platform.h"

#include <QCoreApplication>

#include "platform/hotkey_operations.h"
#include "platform/linux/cdrom_drives.h"
#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/dbus_script_client.h"
#include "platform/linux/dbus_script_endpoint.h"
#include "platform/linux/desktop_autorun.h"
#include "platform/linux/desktop_session.h"
#include "platform/linux/desktop_shell.h"
#include "platform/linux/fallback_hotkeys.h"
#include "platform/linux/freedesktop_notices.h"
#include "platform/linux/gnome_shortcut_hotkeys.h"
#include "platform/linux/idle_inhibitor.h"
#include "platform/linux/logind_power.h"
#include "platform/linux/logind_resume.h"
#include "platform/linux/module_sound.h"
#include "platform/linux/no_global_keys.h"
#include "platform/linux/pidfd_process_watcher.h"
#include "platform/linux/posix_clocks.h"
#include "platform/linux/proc_stat_times.h"
#include "platform/linux/proc_transfer_counters.h"
#include "platform/linux/qt_message_box.h"
#include "platform/linux/registry_file.h"
#include "platform/linux/session_input_idleness.h"
#include "platform/linux/session_instance_channel.h"
#include "platform/linux/signal_close_requests.h"
#include "platform/linux/socket_instance_channel.h"
#include "platform/linux/systemd_schedule.h"
#include "platform/linux/window_manager_stacking.h"
#include "platform/linux/x11_launch_feedback.h"
#include "platform/linux/xcb_hotkeys.h"

namespace halvane::platform {

namespace {

// X11 key grabs in an X11 session. Under Wayland an X11 grab through XWayland only sees keys
// while one of the program's own windows has the focus, so there the desktop's own way is
// used: its portal, and where that is missing or refuses, GNOME's keyboard shortcuts on GNOME,
// else none. Nothing here waits for the portal.
std::unique_ptr<HotkeyOperations> hotkeysForSession(const DesktopSession& session) {
    if (!session.isWayland()) {
        return std::make_unique<XcbHotkeys>();
    }
    std::unique_ptr<HotkeyOperations> next;
    if (session.isGnome() && GnomeShortcutHotkeys::offered()) {
        next = std::make_unique<GnomeShortcutHotkeys>(QCoreApplication::applicationFilePath());
    } else {
        next = std::make_unique<NoGlobalKeys>();
    }
    return std::make_unique<FallbackHotkeys>(
        std::make_unique<PortalHotkeys>(QDBusConnection::sessionBus()), std::move(next));
}

}  // namespace

std::unique_ptr<Platform> createPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->messageBox = std::make_unique<QtMessageBox>();
    platform->power = std::make_unique<LogindPower>();
    platform->registry = std::make_unique<RegistryFile>(RegistryFile::defaultPath());
    platform->autorun = std::make_unique<DesktopAutorun>(DesktopAutorun::defaultDirectory());
    platform->closeRequests = std::make_unique<SignalCloseRequests>();
    platform->processorTimes = std::make_unique<ProcStatTimes>();
    platform->hotkeys = hotkeysForSession(DesktopSession::current());
    platform->cdDrives = std::make_unique<CdromDrives>(CdromDrives::defaultInfoPath());
    platform->sound = std::make_unique<ModuleSound>(ModuleSound::defaultModulePath());
    platform->windowStacking = std::make_unique<WindowManagerStacking>();
    platform->shell = std::make_unique<DesktopShell>();
    platform->resume = std::make_unique<LogindResume>();
    platform->processes = std::make_unique<PidfdProcessWatcher>();
    platform->network = std::make_unique<ProcNetworkCounters>();
    platform->disks = std::make_unique<ProcDiskCounters>();
    platform->inputIdleness = SessionInputIdleness::forSession();
    platform->sleepInhibitor = std::make_unique<IdleInhibitor>();
    platform->notices = std::make_unique<FreedesktopNotices>();
    platform->systemSchedule = std::make_unique<SystemdSchedule>();
    return platform;
}

const WallClock& systemWallClock() {
    static const PosixWallClock clock;
    return clock;
}

const BootClock& systemBootClock() {
    static const PosixBootClock clock;
    return clock;
}

std::unique_ptr<InstanceChannel> createInstanceChannel() {
    return std::make_unique<SessionInstanceChannel>();
}

std::unique_ptr<LaunchFeedback> createLaunchFeedback() {
    return std::make_unique<X11LaunchFeedback>();
}

std::unique_ptr<ScriptEndpoint> createScriptEndpoint() {
    // On the connection that holds the one-instance name, where the session bus is there.
    if (!SessionInstanceChannel::sessionBusExists()) {
        return nullptr;
    }
    return std::make_unique<DBusScriptEndpoint>(
        QDBusConnection::sessionBus(), QString::fromLatin1(DBusInstanceChannel::kServiceName));
}

std::unique_ptr<ScriptClient> createScriptClient() {
    return std::make_unique<DBusScriptClient>(SocketInstanceChannel::defaultFolder());
}

void connectStandardStreams() {}

QByteArray preferredToolkitPlatform() {
    return DesktopSession::current().qtPlatform();
}

QString superKeyName() {
    //: the key with the system's logo, as a hotkey names it
    return QCoreApplication::translate("Keys", "Super");
}

}  // namespace halvane::platform
