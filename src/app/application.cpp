#include "app/application.h"

#include "app/main_window.h"
#include "app/tray_host.h"
#include "dialogs/about_window.h"
#include "dialogs/tip_window.h"
#include "schedulers/alarm_window.h"
#include "schedulers/time_left_window.h"
#include "schedulers/warning_window.h"

namespace halvane {

Application::Application(platform::Platform& platform, std::unique_ptr<FormSettings> settings)
    : platform_(platform),
      executor_(*platform.power, *platform.messageBox),
      settings_(std::move(settings)) {
    // The order matters: the time-left window opens where the main window's loading put it,
    // and the tip window comes above the main window.
    trayHost_ = std::make_unique<TrayHost>();
    mainWindow_ = std::make_unique<MainWindow>(executor_, settings_.get());
    about_ = std::make_unique<AboutWindow>();
    timeLeft_ =
        std::make_unique<TimeLeftWindow>(mainWindow_->TimeLeftTop, mainWindow_->TimeLeftLeft);
    tip_ = std::make_unique<TipWindow>();
    alarm_ = std::make_unique<AlarmWindow>();
    warning_ = std::make_unique<WarningWindow>();

    executor_.setAlarmClockStarter([this] { alarm_->StartAlarmClock(); });
    trayHost_->setApplySettings([this] { mainWindow_->BitBtn2Click(); });

    MainWindowPeers peers;
    peers.timeLeft = timeLeft_.get();
    peers.warning = warning_.get();
    peers.exitProgram = [this] { trayHost_->ExitClick(); };
    peers.closeTrayHost = [this] { trayHost_->closeHost(); };
    peers.showAbout = [this] { about_->show(); };
    peers.timeLeftPosition = [this] { return timeLeft_->pos(); };
    mainWindow_->setPeers(std::move(peers));

    if (platform_.closeRequests) {
        platform_.closeRequests->watch([this] { mainWindow_->FormClose(); });
    }
}

Application::~Application() = default;

}  // namespace halvane
