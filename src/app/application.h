#pragma once

#include <memory>

#include "actions/action_executor.h"
#include "actions/hotkeys.h"
#include "app/hotkey_binding.h"
#include "engine/trigger_engine.h"
#include "platform/platform.h"
#include "settings/settings_storage.h"

namespace halvane {

class AboutWindow;
class AlarmWindow;
class ArmedPlans;
class CpuUsageSampler;
class MainWindow;
class TimeLeftWindow;
class TargetOpener;
class TimeLeftFollower;
class TimeLeftPlaceKeeper;
class TipWindow;
class TrayHost;
class WarningWindow;

// The program's windows, created once in a fixed order and kept until the program ends.
class Application {
  public:
    Application(platform::Platform& platform, std::unique_ptr<settings::SettingsStorage> settings);
    ~Application();

    TrayHost& trayHost() { return *trayHost_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    TimeLeftWindow& timeLeftWindow() { return *timeLeft_; }
    WarningWindow& warningWindow() { return *warning_; }
    AlarmWindow& alarmWindow() { return *alarm_; }
    AboutWindow& aboutWindow() { return *about_; }
    TipWindow& tipWindow() { return *tip_; }
    TargetOpener& targetOpener() { return *opener_; }
    ActionExecutor& executor() { return executor_; }
    TriggerEngine& engine() { return engine_; }
    // Null when the platform offers no performance data.
    CpuUsageSampler* cpuSampler() { return cpuSampler_.get(); }
    ArmedPlans& armedPlans() { return *plans_; }
    TimeLeftFollower& timeLeftFollower() { return *timeLeftFollower_; }
    Hotkeys& hotkeys() { return hotkeys_; }
    HotkeyBinding& hotkeyBinding() { return hotkeyBinding_; }

    // Shows the main window in front and active (the tray icon, a second start).
    void bringMainWindowToFront();

  private:
    platform::Platform& platform_;
    ActionExecutor executor_;
    TriggerEngine engine_;
    // Made before the windows and destroyed after them.
    std::unique_ptr<CpuUsageSampler> cpuSampler_;
    std::unique_ptr<settings::SettingsStorage> settings_;
    Hotkeys hotkeys_;
    HotkeyBinding hotkeyBinding_;
    std::unique_ptr<TargetOpener> opener_;
    std::unique_ptr<TrayHost> trayHost_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<TimeLeftWindow> timeLeft_;
    std::unique_ptr<TipWindow> tip_;
    std::unique_ptr<AlarmWindow> alarm_;
    std::unique_ptr<WarningWindow> warning_;
    // What watches the windows goes before them.
    std::unique_ptr<ArmedPlans> plans_;
    std::unique_ptr<TimeLeftPlaceKeeper> timeLeftPlace_;
    std::unique_ptr<TimeLeftFollower> timeLeftFollower_;
    bool wired_ = false;       // every part made and connected
    bool closeAsked_ = false;  // a close request came before that
};

}  // namespace halvane
