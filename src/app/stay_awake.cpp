#include "app/stay_awake.h"

#include <QDateTime>

#include "widgets/shown_time.h"

namespace halvane {

StayAwake::StayAwake(TriggerEngine& engine, platform::SleepInhibitor* inhibitor, QObject* parent)
    : QObject(parent), engine_(engine), inhibitor_(inhibitor) {
    connect(&engine_, &TriggerEngine::triggersChanged, this, &StayAwake::follow);
    // Emitted just before the action goes to be carried out: a power off or a hibernation must
    // not find this program holding the machine awake.
    connect(&engine_, &TriggerEngine::triggerFired, this, &StayAwake::letGo);
}

void StayAwake::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        follow();
    }
}

bool StayAwake::keepsAwake(ActionKind action) {
    switch (action) {
        case ActionKind::PowerOff:
        case ActionKind::Reboot:
        case ActionKind::LogOff:
        case ActionKind::Hibernate:
        case ActionKind::AlarmClock:
            return true;
        case ActionKind::Suspend:
        case ActionKind::MonitorOff:
            break;
    }
    return false;
}

QString StayAwake::reasonFor(const ArmedTrigger& trigger, qint64 nowMs) {
    const QString verb =
        trigger.action ? QLatin1String(actionInfo(*trigger.action).verbPhrase) : QString();
    if (trigger.kind == TriggerKind::CpuIdle) {
        //: Why the computer is kept awake; %1: what is planned ("power off this computer").
        return tr("Halvane will %1 once the processor is idle").arg(verb);
    }
    //: Why the computer is kept awake; %1: what is planned ("power off this computer"), %2:
    //: the time, with the date when it is not today.
    return tr("Halvane will %1 at %2")
        .arg(verb, shownMoment(QDateTime::fromMSecsSinceEpoch(trigger.deadlineMs),
                               QDateTime::fromMSecsSinceEpoch(nowMs)));
}

void StayAwake::follow() {
    if (inhibitor_ == nullptr) {
        return;
    }
    // The trigger due first among those whose action needs the machine awake.
    const ArmedTrigger* first = nullptr;
    const std::vector<ArmedTrigger> armed = engine_.armedTriggers();
    for (const ArmedTrigger& trigger : armed) {
        if (trigger.action && keepsAwake(*trigger.action) &&
            (first == nullptr || trigger.secondsLeft < first->secondsLeft)) {
            first = &trigger;
        }
    }
    if (!enabled_ || first == nullptr) {
        letGo();
        return;
    }
    const QString reason = reasonFor(*first, engine_.wallNowMs());
    if (reason != holding_) {
        holding_ = reason;
        inhibitor_->hold(reason);
    }
}

void StayAwake::letGo() {
    if (inhibitor_ != nullptr && !holding_.isEmpty()) {
        holding_.clear();
        inhibitor_->release();
    }
}

}  // namespace halvane
