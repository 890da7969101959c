#pragma once

#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPoint>

#include "app/hotkey_steps.h"
#include "app/main_window_controls.h"
#include "app/tray_presence.h"
#include "engine/trigger_engine.h"
#include "schedulers/status_bar_updater.h"
#include "schedulers/tick_companions.h"
#include "settings/settings_storage.h"

namespace halvane {

// The visible window: three trigger tabs, the options tab, the side bar, the menu,
// Apply/Cancel and the status bar. Minimising or closing it only hides it; where no notification
// area could bring it back, it is minimised instead (it stays in the window list). Its menu and
// links go out as signals; Application connects them to the tray's commands and the dialogs.
class TriggerDoors;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `engine` holds what is armed; the window's tabs arm through it and show what it holds.
    // `storage` and `hotkeySteps` may be null: their steps are then skipped. `cpuSampler` may
    // be null: the status bar then shows no CPU load.
    MainWindow(TriggerEngine& engine, settings::SettingsStorage* storage,
               HotkeySteps* hotkeySteps = nullptr, CpuUsageSampler* cpuSampler = nullptr,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowControls& controls() { return ui_; }
    const MainWindowControls& controls() const { return ui_; }
    // Asked at every close and minimise; none: a tray is taken to be there.
    void setTrayPresence(const TrayPresence* tray) { tray_ = tray; }
    // The time-left window, whose place a save of the window state stores; none: the place
    // loaded last is stored again.
    void setTimeLeftWindow(const QWidget* timeLeft) { timeLeft_ = timeLeft; }

    // The controls as settings, and back: the one place where each control meets its value.
    settings::Settings currentSettings() const;
    void showSettings(const settings::Settings& values);
    // One save of the controls' values (the window state: also where the time-left window is).
    void saveSettings(settings::SaveMoment moment);
    // One save of `values` (what the controls hold, with a trigger's arming in place).
    void saveSettings(settings::SaveMoment moment, settings::Settings values);
    // The saved copy comes back into the controls.
    void reloadSettings();

    // Program-wide values loaded at creation: where the time-left window opens.
    int timeLeftTop = 0;
    int timeLeftLeft = 0;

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

    TriggerEngine& engine() { return engine_; }
    // The tabs' Start and Stop, the presets, and what the tabs show of the engine.
    TriggerDoors& triggerDoors() { return *doors_; }
    StatusBarUpdater& statusBarUpdater() { return *statusBarUpdater_; }
    // The once-a-second timers that go along with the trigger timers' ticks while they run.
    TickCompanions& tickCompanions() { return tickCompanions_; }

    // Handlers of the controls and timers.
    void onStatusTick();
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
    void onApplyClicked();   // Apply
    void onCancelClicked();  // Cancel
    // The real close: saves the window state, then says the program is to end.
    void closeForReal();

  signals:
    void exitChosen();                         // "File" / "Exit", also Esc
    void closedForReal();                      // the window state is saved; the program ends
    void targetChosen(const QString& target);  // a help page or web page (TargetOpener's target)
    void aboutChosen();                        // "About...", not modal
    void aboutModalChosen();                   // the side panel's "About programm..."
    void updatesChosen();                      // "Check for updates"
    void supportChosen();                      // "Send e-mail to support"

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
    // Out of the way without ending: hidden where the tray brings it back, else minimised.
    void putAway();
    bool trayShown() const { return tray_ == nullptr || tray_->trayShown(); }
    // Says once, in the window, that the program goes on running without a tray.
    void tellKeptRunning();

    TriggerEngine& engine_;
    settings::SettingsStorage* storage_;
    HotkeySteps* hotkeySteps_;
    MainWindowControls ui_;
    const TrayPresence* tray_ = nullptr;
    const QWidget* timeLeft_ = nullptr;
    bool keptRunningTold_ = false;
    TickCompanions tickCompanions_;
    bool fitPending_ = false;  // a fit to the content waits in the event queue
    std::unique_ptr<StatusBarUpdater> statusBarUpdater_;
    std::unique_ptr<CpuLoadSource> measuredLoad_;  // what the CPU-idle trigger reads
    TriggerDoors* doors_ = nullptr;
    bool realClose_ = false;
    bool placed_ = false;
};

}  // namespace halvane
