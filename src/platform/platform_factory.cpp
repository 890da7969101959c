// The one place that chooses an implementation per operating system.
#include "platform/platform.h"
#include "platform/toolkit_platform.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "platform/hotkey_operations.h"
#include "platform/per_user_registry.h"

#if defined(Q_OS_WIN)
#include "platform/windows/win_autorun.h"
#include "platform/windows/win_cd_drives.h"
#include "platform/windows/win_clocks.h"
#include "platform/windows/win_close_requests.h"
#include "platform/windows/win_console.h"
#include "platform/windows/win_hotkeys.h"
#include "platform/windows/win_instance_channel.h"
#include "platform/windows/win_launch_feedback.h"
#include "platform/windows/win_message_box.h"
#include "platform/windows/win_performance_data.h"
#include "platform/windows/win_power.h"
#include "platform/windows/win_registry.h"
#include "platform/windows/win_resume.h"
#include "platform/windows/win_script_client.h"
#include "platform/windows/win_script_endpoint.h"
#include "platform/windows/win_shell.h"
#include "platform/windows/win_sound.h"
#include "platform/windows/win_window_stacking.h"
#else
#include "platform/linux/cdrom_drives.h"
#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/dbus_script_client.h"
#include "platform/linux/dbus_script_endpoint.h"
#include "platform/linux/desktop_autorun.h"
#include "platform/linux/desktop_session.h"
#include "platform/linux/desktop_shell.h"
#include "platform/linux/fallback_hotkeys.h"
#include "platform/linux/gnome_shortcut_hotkeys.h"
#include "platform/linux/logind_power.h"
#include "platform/linux/logind_resume.h"
#include "platform/linux/module_sound.h"
#include "platform/linux/no_global_keys.h"
#include "platform/linux/posix_clocks.h"
#include "platform/linux/proc_stat_times.h"
#include "platform/linux/qt_message_box.h"
#include "platform/linux/registry_file.h"
#include "platform/linux/session_instance_channel.h"
#include "platform/linux/signal_close_requests.h"
#include "platform/linux/socket_instance_channel.h"
#include "platform/linux/window_manager_stacking.h"
#include "platform/linux/x11_launch_feedback.h"
#include "platform/linux/xcb_hotkeys.h"
#endif

namespace halvane::platform {

#if !defined(Q_OS_WIN)
namespace {

// X11 key grabs in an X11 session. Under Wayland an X11 grab through XWayland only sees keys
// while one of the program's own windows has the focus, so there the desktop's own way is
// used: its portal, and where that is missing or refuses, GNOME's keyboard shortcuts on GNOME,
// else none. Nothing here waits for the portal.
std::unique_ptr<HotkeyOperations> hotkeysForSession(const DesktopSession& session) {
    if (!session.isWayland()) {
        return std::make_unique<XcbHotkeys>();
    }
    // The portal is tried first, and `next` is what FallbackHotkeys turns to. It is always set to
    // one of the two objects below, so the fallback never gets null.
    std::unique_ptr<HotkeyOperations> next;
    // Because of the short-circuit, offered() is asked only on GNOME.
    if (session.isGnome() && GnomeShortcutHotkeys::offered()) {
        next = std::make_unique<GnomeShortcutHotkeys>(QCoreApplication::applicationFilePath());
    } else {
        next = std::make_unique<NoGlobalKeys>();
    }
    // The order of the two arguments sets which way is tried first.
    return std::make_unique<FallbackHotkeys>(
        std::make_unique<PortalHotkeys>(QDBusConnection::sessionBus()), std::move(next));
}

}  // namespace
#endif

// Only the members set here are filled. On both systems processes, network, disks, inputIdleness,
// sleepInhibitor, notices, systemSchedule, wallClock and bootClock stay null. Those conditions are
// therefore refused, notices go to the tray balloon, and the system clocks are used.
std::unique_ptr<Platform> createPlatform() {
    auto platform = std::make_unique<Platform>();
#if defined(Q_OS_WIN)
    // This is made before power because WindowsPower keeps a reference to it. messageBox is
    // declared first in Platform, so it is destroyed last and outlives that reference.
    platform->messageBox = std::make_unique<WinMessageBox>();
    platform->power =
        std::make_unique<WindowsPower>(std::make_unique<WinPowerCalls>(), *platform->messageBox);
    // A normal user may not write HKEY_LOCAL_MACHINE: settings and autorun fall back to
    // HKEY_CURRENT_USER.
    platform->registry = std::make_unique<PerUserRegistry>(std::make_unique<WinRegistry>());
    // WinAutorun goes through the per-user registry wrapper. registry is declared before autorun,
    // so the referenced object outlives it.
    platform->autorun = std::make_unique<WinAutorun>(*platform->registry);
    platform->closeRequests = std::make_unique<WinCloseRequests>();
    platform->processorTimes = std::make_unique<WinProcessorTimes>();
    platform->hotkeys = std::make_unique<WinHotkeys>();
    platform->cdDrives = std::make_unique<WinCdDrives>();
    platform->sound = std::make_unique<WinSound>();
    platform->windowStacking = std::make_unique<WinWindowStacking>();
    platform->shell = std::make_unique<WinShell>();
    platform->resume = std::make_unique<WinResume>();
#else
    platform->messageBox = std::make_unique<QtMessageBox>();
    platform->power = std::make_unique<LogindPower>();
    // On Linux the settings are kept in a file at RegistryFile::defaultPath().
    platform->registry = std::make_unique<RegistryFile>(RegistryFile::defaultPath());
    platform->autorun = std::make_unique<DesktopAutorun>(DesktopAutorun::defaultDirectory());
    platform->closeRequests = std::make_unique<SignalCloseRequests>();
    platform->processorTimes = std::make_unique<ProcStatTimes>();
    // The session is looked at once, here. The hotkey back end then stays fixed for the run.
    platform->hotkeys = hotkeysForSession(DesktopSession::current());
    platform->cdDrives = std::make_unique<CdromDrives>(CdromDrives::defaultInfoPath());
    platform->sound = std::make_unique<ModuleSound>(ModuleSound::defaultModulePath());
    platform->windowStacking = std::make_unique<WindowManagerStacking>();
    platform->shell = std::make_unique<DesktopShell>();
    platform->resume = std::make_unique<LogindResume>();
#endif
    return platform;
}

// The function-local static is built on the first call, with initialisation that C++ makes
// thread-safe. It lives to the end of the run, so the returned reference never dangles.
const WallClock& systemWallClock() {
#if defined(Q_OS_WIN)
    static const WinWallClock clock;
#else
    static const PosixWallClock clock;
#endif
    return clock;
}

const BootClock& systemBootClock() {
#if defined(Q_OS_WIN)
    static const WinBootClock clock;
#else
    static const PosixBootClock clock;
#endif
    return clock;
}

std::unique_ptr<InstanceChannel> createInstanceChannel() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinInstanceChannel>();
#else
    return std::make_unique<SessionInstanceChannel>();
#endif
}

std::unique_ptr<LaunchFeedback> createLaunchFeedback() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinLaunchFeedback>();
#else
    return std::make_unique<X11LaunchFeedback>();
#endif
}

std::unique_ptr<ScriptEndpoint> createScriptEndpoint() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinScriptEndpoint>();
#else
    // On the connection that holds the one-instance name, where the session bus is there.
    if (!SessionInstanceChannel::sessionBusExists()) {
        return nullptr;
    }
    // This uses the same service name as DBusInstanceChannel, so a script client reaches the
    // instance that holds the one-instance name.
    return std::make_unique<DBusScriptEndpoint>(
        QDBusConnection::sessionBus(), QString::fromLatin1(DBusInstanceChannel::kServiceName));
#endif
}

std::unique_ptr<ScriptClient> createScriptClient() {
#if defined(Q_OS_WIN)
    return std::make_unique<WinScriptClient>();
#else
    // The Linux client is given SocketInstanceChannel's default folder rather than a bus
    // connection.
    return std::make_unique<DBusScriptClient>(SocketInstanceChannel::defaultFolder());
#endif
}

// Outside Windows there is nothing to connect, so this does nothing.
void connectStandardStreams() {
#if defined(Q_OS_WIN)
    attachWinParentConsole();
#endif
}

// An empty array on Windows. On Linux the session names the Qt platform plugin to use.
QByteArray preferredToolkitPlatform() {
#if defined(Q_OS_WIN)
    return {};
#else
    return DesktopSession::current().qtPlatform();
#endif
}

// This is the label shown for the key that Windows calls Win and other desktops call Super.
QString superKeyName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Win");
#else
    return QStringLiteral("Super");
#endif
}

}  // namespace halvane::platform
