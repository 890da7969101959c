#include "app/time_left_follower.h"

#include "schedulers/time_left_text.h"

namespace halvane {

TimeLeftFollower::TimeLeftFollower(TriggerEngine& engine, TimeLeftOperations& window)
    : engine_(engine), window_(window) {
    closeTimer_.setObjectName(QStringLiteral("timeLeftCloseTimer"));
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(kCloseDelayMs);
    connect(&closeTimer_, &QTimer::timeout, this, [this] { window_.closeWindow(); });
    connect(&engine_, &TriggerEngine::triggerArmed, this, &TimeLeftFollower::armed);
    connect(&engine_, &TriggerEngine::timeLeftShown, this,
            [this](TriggerKind, int seconds) { window_.drawText(formatTimeLeft(seconds)); });
    connect(&engine_, &TriggerEngine::triggersStopped, this, [this] { closeTimer_.start(); });
}

void TimeLeftFollower::armed() {
    // A close still pending from a Stop must not take the window away while the new count runs.
    closeTimer_.stop();
    if (engine_.options().displayTimeLeft) {
        window_.showWindow();
    }
}

}  // namespace halvane
