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
    if (!TrayHost::trayAvailable()) {
        // Without a notification area nothing could bring a window kept "in the tray" back.
        mainWindow_->show();
    }
    about_ = std::make_unique<AboutWindow>();
    timeLeft_ =
        std::make_unique<TimeLeftWindow>(mainWindow_->TimeLeftTop, mainWindow_->TimeLeftLeft);
    tip_ = std::make_unique<TipWindow>();
    alarm_ = std::make_unique<AlarmWindow>();
    // Modal for the main window only: the tray menu stays usable while the warning is open.
    warning_ = std::make_unique<WarningWindow>(mainWindow_.get());

    executor_.setAlarmClockStarter([this] { alarm_->StartAlarmClock(); });
    warning_->setRunNow([this] { mainWindow_->requestRunNow(); });
    warning_->setStopAction([this] { mainWindow_->stopEveryTrigger(); });

    TrayPeers tray;
    tray.executeAction = [this](ActionKind kind, bool force) {
        executor_.ExecuteAction(kind, force);
    };
    tray.forceClose = [this] { return mainWindow_->forceClose(); };
    tray.showTipOfDay = [this] { tip_->exec(); };
    tray.showAbout = [this] { about_->exec(); };
    tray.stopTimers = [this] { mainWindow_->stopEveryTrigger(); };
    tray.applySettings = [this] { mainWindow_->controls().BitBtn2->click(); };
    tray.endTriggers = [this] { mainWindow_->endTriggers(); };
    tray.mainWindowVisible = [this] { return mainWindow_->isVisible(); };
    tray.showMainWindow = [this] { bringMainWindowToFront(); };
    // "Reference", "Check updates" and "Send email to support" open the help page and the web
    // pages; they stay without effect until those targets exist.
    trayHost_->setPeers(std::move(tray));

    MainWindowPeers peers;
    peers.timeLeft = timeLeft_.get();
    peers.warning = warning_.get();
    peers.exitProgram = [this] { trayHost_->ExitClick(); };
    peers.closeTrayHost = [this] { trayHost_->closeHost(); };
    peers.showAbout = [this] { about_->show(); };
    // The main window's "Check for updates" and "Send e-mail to support" are the tray's items.
    peers.checkUpdates = [this] { trayHost_->commands().run(TrayItem::CheckUpdates); };
    peers.openSupport = [this] { trayHost_->commands().run(TrayItem::SendEmail); };
    peers.messageBox = platform_.messageBox.get();
    peers.timeLeftPosition = [this] { return timeLeft_->pos(); };
    mainWindow_->setPeers(std::move(peers));

    if (platform_.closeRequests) {
        platform_.closeRequests->watch([this] { mainWindow_->FormClose(); });
    }
}

Application::~Application() = default;

void Application::bringMainWindowToFront() {
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

}  // namespace halvane
