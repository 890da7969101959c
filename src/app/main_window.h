#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPoint>

#include "actions/action_executor.h"
#include "app/hotkey_steps.h"
#include "app/main_window_controls.h"
#include "platform/message_box.h"
#include "schedulers/countdown.h"
#include "schedulers/cpu_idle_timer.h"
#include "schedulers/date_timer.h"
#include "schedulers/status_bar_updater.h"
#include "schedulers/tick_companions.h"
#include "schedulers/trigger_board.h"
#include "schedulers/warning_operations.h"
#include "settings/settings_storage.h"

namespace halvane {

// The windows and commands the main window reaches that are created after it.
struct MainWindowPeers {
    TimeLeftOperations* timeLeft = nullptr;
    WarningOperations* warning = nullptr;
    std::function<void()> exitProgram;                     // the tray menu's "Exit"
    std::function<void()> closeTrayHost;                   // ends the program without applying
    std::function<void(const QString&)> openTarget;        // TargetOpener: pages and addresses
    std::function<void()> openSupport;                     // "Send e-mail to support"
    std::function<void()> checkUpdates;                    // "Check for updates"
    std::function<void()> showAbout;                       // "About...", not modal
    std::function<void()> showAboutModal;                  // "About programm..."
    std::function<QPoint()> timeLeftPosition;              // top-left of the time-left window
    platform::MessageBoxOperations* messageBox = nullptr;  // error boxes of the triggers
    // Whether a notification area holds the program's icon now; unset: it does.
    std::function<bool()> trayShown;
};

// The visible window: three trigger tabs, the options tab, the side bar, the menu,
// Apply/Cancel and the status bar. Minimising or closing it only hides it; where no notification
// area could bring it back, it is minimised instead (it stays in the window list).
class MainWindow : public QMainWindow, public TriggerHost {
    Q_OBJECT
  public:
    // `storage` and `hotkeySteps` may be null: their steps are then skipped. `cpuSampler` may
    // be null: the status bar then shows no CPU load.
    // `clocks`: what the triggers read (the system's by default).
    MainWindow(ActionExecutor& executor, settings::SettingsStorage* storage,
               HotkeySteps* hotkeySteps = nullptr, CpuUsageSampler* cpuSampler = nullptr,
               QWidget* parent = nullptr, TriggerClocks clocks = {});
    ~MainWindow() override;

    MainWindowControls& controls() { return ui_; }
    const MainWindowControls& controls() const { return ui_; }
    void setPeers(MainWindowPeers peers);
    const MainWindowPeers& peers() const { return peers_; }

    // The controls as settings, and back: the one place where each control meets its value.
    settings::Settings currentSettings() const;
    void showSettings(const settings::Settings& values);
    // One save of the controls' values (the window state: also where the time-left window is).
    void saveSettings(settings::SaveMoment moment);
    // The saved copy comes back into the controls.
    void reloadSettings();

    // Program-wide values loaded at creation: where the time-left window opens.
    int timeLeftTop = 0;
    int timeLeftLeft = 0;
    // "Run now" of the warning window: a request for the trigger that opened the window only.
    void requestRunNow();

    // The side bar's two sections.
    bool helpExpanded() const { return ui_.sideBar->helpExpanded(); }
    void setHelpExpanded(bool expanded) { ui_.sideBar->setHelpExpanded(expanded); }
    bool quickStartExpanded() const { return ui_.sideBar->quickStartExpanded(); }
    void setQuickStartExpanded(bool expanded) { ui_.sideBar->setQuickStartExpanded(expanded); }
    void layOutSideBar() { ui_.sideBar->layOut(); }
    void toggleQuickStart() { ui_.sideBar->toggleQuickStart(); }
    void toggleHelp() { ui_.sideBar->toggleHelp(); }
    // Registers the seven hotkeys again from the hotkey fields (Apply does this last).
    void registerHotkeys();

    // Selected actions of the three trigger tabs (first checked button, in action order).
    std::optional<ActionKind> countdownAction() const;
    std::optional<ActionKind> dateAction() const;
    std::optional<ActionKind> cpuAction() const;

    Countdown& countdown() { return *countdown_; }
    DateTimer& dateTimer() { return *dateTimer_; }
    CpuIdleTimer& cpuIdleTimer() { return *cpuIdleTimer_; }
    StatusBarUpdater& statusBarUpdater() { return *statusBarUpdater_; }
    SchedulerTimers& schedulerTimers() { return *timers_; }
    // The clocks the triggers read and the news of their starts, stops, firings and moves.
    TriggerBoard& triggerBoard() { return *board_; }
    // The once-a-second timers that go along with the trigger timers' ticks while they run.
    TickCompanions& tickCompanions() { return tickCompanions_; }

    // Handlers of the controls and timers.
    void onCountdownStartClicked();
    void onCountdownTick();
    void onStopClicked();
    void onDateTimerStartClicked();  // the date timer's Start
    void onDateTimerTick();
    void onCpuTimerStartClicked();  // the CPU-idle timer's Start
    void onCpuIdleTick();
    void onStatusTick();
    // The shared Stop with every tab's "Stop" shown pressed: the tray's "Stop timer" and the
    // warning window's "Stop action".
    void stopEveryTrigger();
    // The program ends: every trigger stops without firing and the warning window closes.
    void endTriggers();
    void onQuickStartLinkClicked(int index);  // the six presets, 0..5
    // The Help menu, the side panel's links and icon, the tabs' "Help" buttons and pictures.
    void onReferenceTriggered();
    void onAboutTriggered();
    void onReferenceLinkClicked();
    void onAboutLinkClicked();
    void onSupportLinkClicked();
    void onUpdatesLinkClicked();
    void onContextHelpClicked();
    void onTabHelpClicked(int tabIndex);  // the tabs' "Help" buttons and pictures
    void onApplyAfterStart();
    void onTimeLeftCloseTimeout();
    void onApplyClicked();   // Apply
    void onCancelClicked();  // Cancel
    // The real close: saves the window state and ends the program.
    void closeForReal();

    // TriggerHost
    bool forceClose() const override;
    bool warningEnabled() const override;
    bool displayTimeLeft() const override;
    void setTriggerStatus(const QString& action, const QString& timeLeft) override;
    void showTimeLeftWindow() override;
    void drawTimeLeft(const QString& text) override;
    void openWarning(int seconds, RunNowRequest& requester) override;
    void closeWarning() override;
    void showWarningSeconds(int seconds, RunNowRequest& requester) override;
    void withdrawWarning(RunNowRequest& requester) override;
    void executeAction(ActionKind kind, bool force) override;
    bool confirmStart(ActionKind kind) override;

  signals:
    // A trigger hands its action to the executor (sent just before).
    void triggerFired(halvane::ActionKind kind);
    // The shared Stop ran; `wasRunning`: some trigger counted until then.
    void triggersStopped(bool wasRunning);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void buildWindow();
    void buildMenu();
    // The fixed size, grown where the content needs more (a larger font, the desktop's note).
    void fitToContent();
    void connectHandlers();
    void connectHelpCommands();
    void openTarget(const QString& target);
    void loadAtStart();
    void syncStartButtons();
    // Out of the way without ending: hidden where the tray brings it back, else minimised.
    void putAway();
    bool trayShown() const { return !peers_.trayShown || peers_.trayShown(); }
    // Says once, in the window, that the program goes on running without a tray.
    void tellKeptRunning();

    ActionExecutor& executor_;
    settings::SettingsStorage* storage_;
    HotkeySteps* hotkeySteps_;
    MainWindowControls ui_;
    MainWindowPeers peers_;
    RunNowRequest* warningRequester_ = nullptr;  // set while the warning window is open
    bool keptRunningTold_ = false;
    std::unique_ptr<SchedulerTimers> timers_;
    std::unique_ptr<TriggerBoard> board_;
    TickCompanions tickCompanions_;
    std::unique_ptr<Countdown> countdown_;
    std::unique_ptr<DateTimer> dateTimer_;
    std::unique_ptr<CpuIdleTimer> cpuIdleTimer_;
    bool fitPending_ = false;  // a fit to the content waits in the event queue
    std::unique_ptr<StatusBarUpdater> statusBarUpdater_;
    bool realClose_ = false;
    bool placed_ = false;
};

}  // namespace halvane
