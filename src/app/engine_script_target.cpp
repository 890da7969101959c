/*
 * Passes scripting commands to the trigger engine and the action carrier. RunNow is deferred to
 * the engine's event loop and wrapped by the optional announce and handed-over callbacks, and
 * refusals come from the carrier as messages.
 */
#include "app/engine_script_target.h"

#include <QTimer>

#include "actions/power_messages.h"

namespace halvane {

EngineScriptTarget::EngineScriptTarget(TriggerEngine& engine, ActionCarrier& carrier)
    : engine_(engine), carrier_(carrier) {}

void EngineScriptTarget::setAnnounceRunNow(std::function<void(ActionKind)> announce) {
    announce_ = std::move(announce);
}

void EngineScriptTarget::setRunNowHandedOver(std::function<void(ActionKind)> handedOver) {
    handedOver_ = std::move(handedOver);
}

void EngineScriptTarget::runNow(ActionKind action) {
    // The zero-delay single shot runs after the current request has returned. With the engine as
    // context, it is dropped if the engine is destroyed first.
    QTimer::singleShot(0, &engine_, [this, action] { runAction(action); });
}

void EngineScriptTarget::runAction(ActionKind action) {
    if (announce_) {
        announce_(action);
    }
    engine_.performNow(action);
    if (handedOver_) {
        handedOver_(action);
    }
}

std::optional<QString> EngineScriptTarget::refusal(ActionKind action) {
    if (const auto verdict = carrier_.refusal(action)) {
        return refusedMessage(action, *verdict, false);
    }
    return std::nullopt;
}

}  // namespace halvane
