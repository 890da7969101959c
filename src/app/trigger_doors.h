#pragma once

#include <QObject>

#include "engine/trigger_engine.h"
#include "platform/message_box.h"

namespace halvane {

class MainWindow;
class TriggerTab;

// The main window's trigger tabs and quick-start presets, as doors of the engine and as its
// view. Start and Stop arm and stop through the engine; a tab's action and the CPU tab's
// condition follow into what is armed; the Options tab's three trigger options are what the
// engine reads. The tabs (their values, Start and Stop) and the status bar's last two panels
// show what the engine holds, whoever armed it; a Start saves the settings as the engine arms.
class TriggerDoors final : public QObject {
    Q_OBJECT
  public:
    TriggerDoors(MainWindow& window, TriggerEngine& engine);

    // Where a refused Start says why; none: it says nothing.
    void setMessageBox(platform::MessageBoxOperations* messages) { messages_ = messages; }

    // The handlers of the tabs' Start and Stop and of the presets.
    void onCountdownStartClicked();
    void onDateTimerStartClicked();
    void onCpuTimerStartClicked();
    void onWhenDoneStartClicked();
    void onStopClicked();
    void onQuickStartLinkClicked(int index);  // the six presets, 0..5

  private:
    TriggerTab& tabOf(TriggerKind kind) const;
    // After a tab's Start: refused, the box says why and the tab shows Stop again unless its
    // trigger was armed before.
    void started(TriggerKind kind, const std::optional<ArmRefusal>& refusal);
    void refuse(const ArmRefusal& refusal);
    void saveForArming(const Arming& arming);
    void showArmed(TriggerKind kind);
    void syncStartButtons();
    void showTimeLeft(TriggerKind kind, int seconds);
    void clearStatus();
    void pushOptions();
    void followCpuCondition();
    // The "when done" tab's list of programs, filled as it opens.
    void listPrograms();
    // Whether the tab's conditions can be told here (asked when the tab shows).
    void showWhenDoneSources();

    MainWindow& window_;
    TriggerEngine& engine_;
    platform::MessageBoxOperations* messages_ = nullptr;
};

}  // namespace halvane
