#include "app/status_publisher.h"

namespace halvane {

StatusPublisher::StatusPublisher(Read read, Report report)
    : read_(std::move(read)), report_(std::move(report)) {
    holdoff_.setSingleShot(true);
    holdoff_.setInterval(1000);
    // A coarse timer may end up to 5 % early; a precise one never does.
    holdoff_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&holdoff_, &QTimer::timeout, [this] { holdoffEnded(); });
}

void StatusPublisher::refresh() {
    if (holdoff_.isActive()) {
        pending_ = true;
        return;
    }
    reportChanges();
}

void StatusPublisher::holdoffEnded() {
    holdoff_.stop();
    if (pending_) {
        pending_ = false;
        reportChanges();
    }
}

void StatusPublisher::reportChanges() {
    const platform::ScriptStatus now = read_();
    QStringList changed;
    if (now.trigger != reported_.trigger) {
        changed << QStringLiteral("Trigger");
    }
    if (now.action != reported_.action) {
        changed << QStringLiteral("Action");
    }
    if (now.secondsLeft != reported_.secondsLeft) {
        changed << QStringLiteral("SecondsLeft");
    }
    if (changed.isEmpty()) {
        return;
    }
    reported_ = now;
    report_(now, changed);
    holdoff_.start();
}

}  // namespace halvane
