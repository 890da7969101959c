#pragma once

#include <memory>

#include "actions/action_executor.h"
#include "app/form_settings.h"
#include "platform/platform.h"

namespace halvane {

class AboutWindow;
class AlarmWindow;
class MainWindow;
class TimeLeftWindow;
class TipWindow;
class TrayHost;
class WarningWindow;

// The program's windows, created once in a fixed order and kept until the program ends.
class Application {
  public:
    Application(platform::Platform& platform, std::unique_ptr<FormSettings> settings);
    ~Application();

    TrayHost& trayHost() { return *trayHost_; }
    MainWindow& mainWindow() { return *mainWindow_; }
    TimeLeftWindow& timeLeftWindow() { return *timeLeft_; }
    WarningWindow& warningWindow() { return *warning_; }
    AlarmWindow& alarmWindow() { return *alarm_; }
    ActionExecutor& executor() { return executor_; }

    // Shows the main window in front and active (the tray icon, a second start).
    void bringMainWindowToFront();

  private:
    platform::Platform& platform_;
    ActionExecutor executor_;
    std::unique_ptr<FormSettings> settings_;
    std::unique_ptr<TrayHost> trayHost_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<TimeLeftWindow> timeLeft_;
    std::unique_ptr<TipWindow> tip_;
    std::unique_ptr<AlarmWindow> alarm_;
    std::unique_ptr<WarningWindow> warning_;
};

}  // namespace halvane
