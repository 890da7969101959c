#pragma once

#include <functional>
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
struct MakerSite;
class ArmedPlans;
class CpuUsageSampler;
class MainWindow;
class TimeLeftWindow;
class TargetOpener;
class TimeLeftFollower;
class TimeLeftPlaceKeeper;
class TipWindow;
class TrayHost;
class TrayPostpone;
class StayAwake;
class NoticesAhead;
class TrayBalloonNotices;
class SystemScheduleView;
class WarningWindow;

// The program's parts, created once in a fixed order and kept until the program ends. Here the
// tray's and the main window's signals meet the engine, the dialogs and the program's end.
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
    StayAwake& stayAwake() { return *stayAwake_; }
    NoticesAhead& noticesAhead() { return *noticesAhead_; }
    Hotkeys& hotkeys() { return hotkeys_; }
    HotkeyBinding& hotkeyBinding() { return hotkeyBinding_; }

    // Shows the main window in front and active (the tray icon, a second start).
    void bringMainWindowToFront();

    // "Exit" (the tray's, the main window's): asks first while something is planned (a second
    // Exit while it asks is ignored), then applies the settings, keeps the time-left window's
    // place and ends the program.
    void exitProgram();
    // Ends the program without applying anything: running triggers end without firing, an open
    // warning closes, the icon goes, and the event loop ends.
    void endProgram();
    // Whether the program was asked to end; asked while it was still starting (the session
    // ending, an uninstaller closing it), there was no event loop yet to end.
    bool ending() const { return ending_; }
    // How the event loop is ended; endEventLoop by default.
    void setEndProgram(std::function<void()> endEventLoop) {
        endEventLoop_ = std::move(endEventLoop);
    }
    // Ends the application's event loop, and every modal loop running inside it, whatever
    // windows are open.
    static void endEventLoop();

  private:
    void connectTray(const MakerSite& site);
    void connectMainWindow();
    void connectBeforeAction();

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
    std::unique_ptr<TrayPostpone> trayPostpone_;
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
    std::unique_ptr<StayAwake> stayAwake_;
    std::unique_ptr<TrayBalloonNotices> balloonNotices_;  // where the platform has no notices
    std::unique_ptr<NoticesAhead> noticesAhead_;
    std::unique_ptr<SystemScheduleView> systemSchedule_;  // null where the system has none
    bool wired_ = false;                                  // every part made and connected
    bool closeAsked_ = false;                             // a close request came before that
    std::function<void()> endEventLoop_ = &Application::endEventLoop;
    bool askingToExit_ = false;
    bool ending_ = false;
};

}  // namespace halvane
