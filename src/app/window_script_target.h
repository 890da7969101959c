#pragma once

#include <functional>

#include "actions/action_executor.h"
#include "app/script_commands.h"

namespace halvane {

class MainWindow;
class TrayCommands;

// The scripting commands carried out on the main window as a person would: the tab's controls
// are set to the request and its "Start" is clicked; Stop is the tray's "Stop timer"; RunNow is
// the tray's item for the action.
class WindowScriptTarget final : public ScriptTarget {
  public:
    WindowScriptTarget(MainWindow& window, TrayCommands& tray, ActionExecutor& executor);

    // Told just before RunNow hands its action over, and once the executor has it (a failure it
    // could tell at once has been reported by then).
    void setAnnounceRunNow(std::function<void(ActionKind)> announce);
    void setRunNowHandedOver(std::function<void(ActionKind)> handedOver);

    void startCountdown(int seconds, ActionKind action) override;
    void startAt(qint64 unixSeconds, ActionKind action) override;
    void startCpuIdle(int minutes, int percent, ActionKind action) override;
    void stop() override;
    // Runs once the request has been answered: an action that fails shows a message box,
    // which must not hold the script's answer back.
    void runNow(ActionKind action) override;
    std::optional<QString> refusal(ActionKind action) override;
    std::vector<RunningTrigger> running() const override;

  private:
    void endWarning();
    void runAction(ActionKind action);

    MainWindow& window_;
    TrayCommands& tray_;
    ActionExecutor& executor_;
    std::function<void(ActionKind)> announce_;
    std::function<void(ActionKind)> handedOver_;
};

}  // namespace halvane
