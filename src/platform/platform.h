#pragma once

#include <memory>

#include "platform/activity_sources.h"
#include "platform/autorun_operations.h"
#include "platform/cd_drive_operations.h"
#include "platform/clocks.h"
#include "platform/close_requests.h"
#include "platform/desktop_notices.h"
#include "platform/hotkey_operations.h"
#include "platform/instance_channel.h"
#include "platform/launch_feedback.h"
#include "platform/message_box.h"
#include "platform/power_operations.h"
#include "platform/processor_times.h"
#include "platform/registry_operations.h"
#include "platform/resume_notifier.h"
#include "platform/script_line.h"
#include "platform/shell_operations.h"
#include "platform/sleep_inhibitor.h"
#include "platform/sound_operations.h"
#include "platform/system_schedule.h"
#include "platform/window_stacking.h"

namespace halvane::platform {

// Every operation the logic needs from the operating system, one interface per concern.
struct Platform {
    // First: the power back end may show its boxes (Windows' privilege steps) until it goes.
    std::unique_ptr<MessageBoxOperations> messageBox;
    std::unique_ptr<PowerOperations> power;
    std::unique_ptr<RegistryOperations> registry;
    std::unique_ptr<AutorunOperations> autorun;
    std::unique_ptr<CloseRequests> closeRequests;
    std::unique_ptr<ProcessorTimes> processorTimes;
    std::unique_ptr<HotkeyOperations> hotkeys;
    std::unique_ptr<CdDriveOperations> cdDrives;
    std::unique_ptr<SoundOperations> sound;
    std::unique_ptr<WindowStacking> windowStacking;
    std::unique_ptr<ShellOperations> shell;
    std::unique_ptr<ResumeNotifier> resume;
    // What the "when done" trigger watches; each may be null (its condition is then refused).
    std::unique_ptr<ProcessWatcher> processes;
    std::unique_ptr<NetworkCounters> network;
    std::unique_ptr<DiskCounters> disks;
    std::unique_ptr<InputIdleness> inputIdleness;
    // Null: nothing keeps the machine awake while a trigger is armed.
    std::unique_ptr<SleepInhibitor> sleepInhibitor;
    // Null: notices go to the tray icon's balloon.
    std::unique_ptr<DesktopNotices> notices;
    // Null: the system schedules no shutdowns of its own that the program could show.
    std::unique_ptr<SystemSchedule> systemSchedule;
    // Null: the system's clocks (systemWallClock(), systemBootClock()).
    std::unique_ptr<WallClock> wallClock;
    std::unique_ptr<BootClock> bootClock;
};

// The implementation for the system the program was built for.
std::unique_ptr<Platform> createPlatform();

// The wall clock and the clock that counts through sleep, for the whole run.
const WallClock& systemWallClock();
const BootClock& systemBootClock();

// The one-instance lock and the desktop's launch feedback: apart from the rest, because a start
// that finds the program running ends before it creates anything that touches the settings.
std::unique_ptr<InstanceChannel> createInstanceChannel();
std::unique_ptr<LaunchFeedback> createLaunchFeedback();

// The scripting interface: the running instance's end, and the command line's end that talks to
// it. Null where the system offers no such line.
std::unique_ptr<ScriptEndpoint> createScriptEndpoint();
std::unique_ptr<ScriptClient> createScriptClient();

// Where the program's standard output and error lead nowhere (a Windows GUI program started from
// a console), they are connected to the console it was started from. Before anything is written.
void connectStandardStreams();

}  // namespace halvane::platform
