#pragma once

#include <functional>

#include "actions/action_carrier.h"
#include "app/script_commands.h"
#include "engine/trigger_engine.h"

namespace halvane {

// The scripting commands carried out by the engine: a start arms (the tab shows it because it
// follows the engine), Stop is the shared Stop, RunNow the engine's instant action.
class EngineScriptTarget final : public ScriptTarget {
  public:
    // `carrier` answers whether the system would refuse a RunNow's action.
    EngineScriptTarget(TriggerEngine& engine, ActionCarrier& carrier);

    // Told just before RunNow hands its action over, and once the carrier has it (a failure it
    // could tell at once has been reported by then).
    void setAnnounceRunNow(std::function<void(ActionKind)> announce);
    void setRunNowHandedOver(std::function<void(ActionKind)> handedOver);

    std::optional<ArmRefusal> arm(const Arming& arming) override { return engine_.arm(arming); }
    void stop() override { engine_.stopAll(); }
    bool postpone(qint64 seconds) override { return engine_.postponeArmed(seconds * 1000); }
    // Runs once the request has been answered: an action that fails shows a message box,
    // which must not hold the script's answer back.
    void runNow(ActionKind action) override;
    std::optional<QString> refusal(ActionKind action) override;
    std::vector<ArmedTrigger> running() const override { return engine_.armedTriggers(); }

  private:
    void runAction(ActionKind action);

    TriggerEngine& engine_;
    ActionCarrier& carrier_;
    std::function<void(ActionKind)> announce_;
    std::function<void(ActionKind)> handedOver_;
};

}  // namespace halvane
