#include "app/application.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>

#include "app/armed_plans.h"
#include "app/main_window.h"
#include "app/notices_ahead.h"
#include "app/stay_awake.h"
#include "app/system_schedule_view.h"
#include "app/time_left_follower.h"
#include "app/time_left_place.h"
#include "app/tray_balloon_notices.h"
#include "app/tray_host.h"
#include "app/tray_postpone.h"
#include "app/trigger_doors.h"
#include "dialogs/about_window.h"
#include "dialogs/help_location.h"
#include "dialogs/open_target.h"
#include "dialogs/tip_window.h"
#include "schedulers/alarm_window.h"
#include "schedulers/cpu_usage_sampler.h"
#include "schedulers/time_left_window.h"
#include "schedulers/warning_window.h"
#include "settings/alarm_sound_setting.h"

namespace halvane {

Application::Application(platform::Platform& platform,
                         std::unique_ptr<settings::SettingsStorage> settings)
    : platform_(platform),
      executor_(*platform.power, *platform.messageBox),
      engine_(executor_, TriggerClocks{platform.wallClock.get(), platform.bootClock.get()}),
      settings_(std::move(settings)),
      hotkeys_(platform.hotkeys.get(), platform.cdDrives.get(), engine_),
      hotkeyBinding_(hotkeys_, platform.cdDrives.get()),
      opener_(std::make_unique<TargetOpener>(platform.shell.get(), programHelpBase(),
                                             platform.messageBox.get())) {
    // Caught from the first moment: a signal that came while the windows are being made (the
    // tray icon may already show) would end the program at once, saving nothing. It is carried
    // out once everything is in place and the event loop runs.
    if (platform_.closeRequests) {
        platform_.closeRequests->watch([this] {
            if (wired_) {
                mainWindow_->closeForReal();
            } else {
                closeAsked_ = true;
            }
        });
    }
    if (platform.processorTimes) {
        cpuSampler_ = std::make_unique<CpuUsageSampler>(*platform.processorTimes);
    }
    // The order matters: the time-left window opens where the main window's loading put it,
    // and the tip window comes above the main window.
    trayHost_ = std::make_unique<TrayHost>();
    trayHost_->setWindowStacking(platform_.windowStacking.get());
    // The processor's load comes from the main window's status bar, which adds it.
    engine_.whenDone().setSources({platform_.processes.get(), platform_.network.get(),
                                   platform_.disks.get(), platform_.inputIdleness.get(), nullptr});
    trayPostpone_ = std::make_unique<TrayPostpone>(engine_, *trayHost_->trayMenu(),
                                                   trayHost_->menuAction(TrayItem::StopTimer));
    mainWindow_ =
        std::make_unique<MainWindow>(engine_, settings_.get(), &hotkeyBinding_, cpuSampler_.get());
    if (!TrayHost::trayAvailable()) {
        // Without a notification area nothing could bring a window kept "in the tray" back.
        mainWindow_->show();
    }
    const MakerSite site = MakerSite::builtIn();
    about_ = std::make_unique<AboutWindow>(
        site, [this](const QString& address) { opener_->openAddress(address); });
    timeLeft_ =
        std::make_unique<TimeLeftWindow>(mainWindow_->timeLeftTop, mainWindow_->timeLeftLeft);
    tip_ = std::make_unique<TipWindow>(platform_.registry.get());
    alarm_ = std::make_unique<AlarmWindow>(
        platform_.sound.get(),
        [this] {
            return platform_.registry ? settings::storedAlarmSound(*platform_.registry) : QString();
        },
        platform_.windowStacking.get());
    // Modal for the main window only: the tray menu stays usable while the warning is open.
    warning_ = std::make_unique<WarningWindow>(mainWindow_.get());

    // Before anything of this run is armed: what the previous run left planned is read first.
    plans_ = std::make_unique<ArmedPlans>(engine_, *trayHost_, platform_.registry.get(),
                                          *platform_.messageBox);
    timeLeftPlace_ = std::make_unique<TimeLeftPlaceKeeper>(*timeLeft_, *mainWindow_);
    timeLeftFollower_ = std::make_unique<TimeLeftFollower>(engine_, *timeLeft_);
    connectBeforeAction();
    mainWindow_->setTrayPresence(trayHost_.get());
    mainWindow_->setTimeLeftWindow(timeLeft_.get());
    mainWindow_->triggerDoors().setMessageBox(platform_.messageBox.get());
    engine_.setWarning(warning_.get());

    executor_.setAlarmClockStarter([this] { alarm_->startAlarmClock(); });
    warning_->setRunNow([this] { engine_.requestRunNow(); });
    warning_->setStopAction([this] { engine_.stopAll(); });

    connectTray(site);
    connectMainWindow();

    // After a wake-up the triggers look at the clocks at once, not at their next tick.
    if (!platform_.resume || !platform_.resume->watch([this] { engine_.checkNow(); })) {
        qInfo(
            "halvane: wake-ups from sleep are not reported here; a trigger whose moment passed "
            "meanwhile acts at its next tick");
    }
    wired_ = true;
    if (closeAsked_) {
        // The first thing the event loop does, which then ends as after any close request.
        QTimer::singleShot(0, mainWindow_.get(), [this] { mainWindow_->closeForReal(); });
    }
}

Application::~Application() {
    // The engine outlives the windows: nothing of it reaches them any more.
    engine_.endAll();
    engine_.setWarning(nullptr);
}

void Application::connectTray(const MakerSite& site) {
    TrayHost* tray = trayHost_.get();
    QObject::connect(tray, &TrayHost::actionChosen, tray,
                     [this](ActionKind kind) { engine_.performNow(kind); });
    QObject::connect(tray, &TrayHost::referenceChosen, tray,
                     [this] { opener_->openTarget(kReferencePage); });
    QObject::connect(tray, &TrayHost::tipOfDayChosen, tray, [this] { tip_->showModal(); });
    QObject::connect(tray, &TrayHost::updatesChosen, tray,
                     [this, home = site.home] { opener_->openTarget(home); });
    QObject::connect(tray, &TrayHost::supportChosen, tray,
                     [this, contact = site.contact] { opener_->openTarget(contact); });
    QObject::connect(tray, &TrayHost::aboutChosen, tray, [this] { about_->showModal(); });
    QObject::connect(tray, &TrayHost::stopTimerChosen, tray, [this] { engine_.stopAll(); });
    QObject::connect(tray, &TrayHost::exitChosen, tray, [this] { exitProgram(); });
    QObject::connect(tray, &TrayHost::mainWindowWanted, tray, [this] {
        if (!mainWindow_->isVisible()) {
            bringMainWindowToFront();
        }
    });
}

void Application::connectBeforeAction() {
    const BeforeActionBox& options = *mainWindow_->controls().optionsTab->beforeAction;
    stayAwake_ = std::make_unique<StayAwake>(engine_, platform_.sleepInhibitor.get());
    stayAwake_->setEnabled(options.stayAwakeBox->isChecked());
    QObject::connect(options.stayAwakeBox, &QCheckBox::toggled, stayAwake_.get(),
                     &StayAwake::setEnabled);

    platform::DesktopNotices* notices = platform_.notices.get();
    if (notices == nullptr) {
        balloonNotices_ = std::make_unique<TrayBalloonNotices>(*trayHost_->trayIcon());
        notices = balloonNotices_.get();
    }
    noticesAhead_ = std::make_unique<NoticesAhead>(engine_, notices);
    noticesAhead_->setOpenWindow([this] { bringMainWindowToFront(); });
    noticesAhead_->setLeadMinutes(noticeLeadMinutes(options.noticeLeadsEdit->text()));
    QObject::connect(
        options.noticeLeadsEdit, &QLineEdit::textChanged, noticesAhead_.get(),
        [this](const QString& text) { noticesAhead_->setLeadMinutes(noticeLeadMinutes(text)); });

    if (platform_.systemSchedule) {
        systemSchedule_ = std::make_unique<SystemScheduleView>(
            *platform_.systemSchedule, *mainWindow_, *mainWindow_->controls().buttonRow, *plans_,
            *platform_.messageBox);
    }
}

void Application::connectMainWindow() {
    MainWindow* main = mainWindow_.get();
    QObject::connect(main, &MainWindow::exitChosen, main, [this] { exitProgram(); });
    QObject::connect(main, &MainWindow::closedForReal, main, [this] { endProgram(); });
    QObject::connect(main, &MainWindow::targetChosen, main,
                     [this](const QString& target) { opener_->openTarget(target); });
    QObject::connect(main, &MainWindow::aboutChosen, main, [this] { about_->showNonModal(); });
    QObject::connect(main, &MainWindow::aboutModalChosen, main, [this] { about_->showModal(); });
    // The main window's "Check for updates" and "Send e-mail to support" are the tray's items.
    QObject::connect(main, &MainWindow::updatesChosen, trayHost_.get(), &TrayHost::updatesChosen);
    QObject::connect(main, &MainWindow::supportChosen, trayHost_.get(), &TrayHost::supportChosen);
}

void Application::exitProgram() {
    if (askingToExit_) {
        return;  // the question is on the screen already
    }
    askingToExit_ = true;
    const bool quit = plans_->confirmExit();
    askingToExit_ = false;
    if (!quit) {
        return;
    }
    // Exit applies the settings and keeps the time-left window's place.
    mainWindow_->controls().applyButton->click();
    timeLeftPlace_->storeNow();
    endProgram();
}

void Application::endProgram() {
    // Nothing may fire between here and the end of the event loop, not even a tick already
    // queued (the warning window's loop may be the one running).
    engine_.endAll();
    trayHost_->removeIcon();
    ending_ = true;
    if (endEventLoop_) {
        endEventLoop_();
    }
}

void Application::endEventLoop() {
    // Not quit(): that first asks every window to close and gives up when one refuses (the main
    // window only hides itself), leaving the program running with whichever windows the asking
    // had not reached yet. exit() cannot be refused.
    QCoreApplication::exit(0);
}

void Application::bringMainWindowToFront() {
    // Minimised where there is no tray (see MainWindow::putAway): shown at its size again.
    mainWindow_->setWindowState(mainWindow_->windowState() & ~Qt::WindowMinimized);
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

}  // namespace halvane
