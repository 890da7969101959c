// The Windows implementations of the platform interfaces: CMake compiles this file on Windows,
// and platform/linux/platform_factory.cpp on Linux.
#include "platform/platform.h"
#include "platform/toolkit_platform.h"

#include <QCoreApplication>

#include "platform/per_user_registry.h"
#include "platform/windows/win_activity_sources.h"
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
#include "platform/windows/win_sleep_inhibitor.h"
#include "platform/windows/win_sound.h"
#include "platform/windows/win_window_stacking.h"

namespace halvane::platform {

// Every member is built here, and order matters. messageBox comes before power, and registry
// before autorun, because those constructors take references to objects already stored in the
// Platform, which owns them all.
std::unique_ptr<Platform> createPlatform() {
    auto platform = std::make_unique<Platform>();
    platform->messageBox = std::make_unique<WinMessageBox>();
    platform->power =
        std::make_unique<WindowsPower>(std::make_unique<WinPowerCalls>(), *platform->messageBox);
    // A normal user may not write HKEY_LOCAL_MACHINE: settings and autorun fall back to
    // HKEY_CURRENT_USER.
    platform->registry = std::make_unique<PerUserRegistry>(std::make_unique<WinRegistry>());
    platform->autorun = std::make_unique<WinAutorun>(*platform->registry);
    platform->closeRequests = std::make_unique<WinCloseRequests>();
    platform->processorTimes = std::make_unique<WinProcessorTimes>();
    platform->hotkeys = std::make_unique<WinHotkeys>();
    platform->cdDrives = std::make_unique<WinCdDrives>();
    platform->sound = std::make_unique<WinSound>();
    platform->windowStacking = std::make_unique<WinWindowStacking>();
    platform->shell = std::make_unique<WinShell>();
    platform->resume = std::make_unique<WinResume>();
    platform->processes = std::make_unique<WinProcessWatcher>();
    platform->network = std::make_unique<WinNetworkCounters>();
    platform->disks = std::make_unique<WinDiskCounters>();
    platform->inputIdleness = std::make_unique<WinInputIdleness>();
    platform->sleepInhibitor = std::make_unique<WinSleepInhibitor>();
    return platform;
}

// A function-local static: it is built on the first call with thread-safe initialization. The same
// object is returned to every caller for the rest of the run.
const WallClock& systemWallClock() {
    static const WinWallClock clock;
    return clock;
}

// Same pattern as the wall clock: one shared instance for the whole run.
const BootClock& systemBootClock() {
    static const WinBootClock clock;
    return clock;
}

// Unlike the members of createPlatform, each of these four factories hands a new object to the
// caller, who owns it.
std::unique_ptr<InstanceChannel> createInstanceChannel() {
    return std::make_unique<WinInstanceChannel>();
}

std::unique_ptr<LaunchFeedback> createLaunchFeedback() {
    return std::make_unique<WinLaunchFeedback>();
}

std::unique_ptr<ScriptEndpoint> createScriptEndpoint() {
    return std::make_unique<WinScriptEndpoint>();
}

std::unique_ptr<ScriptClient> createScriptClient() {
    return std::make_unique<WinScriptClient>();
}

void connectStandardStreams() {
    attachWinParentConsole();
}

// Empty: on Windows the choice is always left to the toolkit.
QByteArray preferredToolkitPlatform() {
    return {};
}

// Translated in the "Keys" context, so that translators can give the logo key's name in their
// language.
QString superKeyName() {
    //: the key with the system's logo, as a hotkey names it
    return QCoreApplication::translate("Keys", "Win");
}

}  // namespace halvane::platform
