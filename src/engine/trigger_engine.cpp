#include "engine/trigger_engine.h"

#include "platform/platform.h"

namespace halvane {

namespace {

EngineClocks resolved(TriggerClocks clocks) {
    return EngineClocks{clocks.wall != nullptr ? *clocks.wall : platform::systemWallClock(),
                        clocks.boot != nullptr ? *clocks.boot : platform::systemBootClock()};
}

}  // namespace

TriggerEngine::TriggerEngine(ActionCarrier& carrier, TriggerClocks clocks, QObject* parent)
    : QObject(parent),
      carrier_(carrier),
      clocks_(resolved(clocks)),
      countdown_(clocks_),
      date_(clocks_),
      cpuIdle_(clocks_.wall),
      whenDone_(clocks_.boot, clocks_.wall),
      triggers_{&countdown_, &date_, &cpuIdle_, &whenDone_} {
    setObjectName(QStringLiteral("triggerEngine"));
    for (Trigger* trigger : triggers_) {
        // Through the event queue: Qt never runs a timer's timeout again while its handler is
        // on the stack, and the warning's modal loop runs inside the tick that opened it, where
        // the following ticks must go on. A tick queued before a stop is dropped.
        connect(
            &trigger->timer(), &QTimer::timeout, this,
            [this, trigger] {
                if (trigger->armed()) {
                    tickTrigger(*trigger);
                }
            },
            Qt::QueuedConnection);
    }
}

TriggerEngine::~TriggerEngine() = default;

Trigger& TriggerEngine::trigger(TriggerKind kind) {
    return const_cast<Trigger&>(std::as_const(*this).trigger(kind));
}

const Trigger& TriggerEngine::trigger(TriggerKind kind) const {
    for (const Trigger* t : triggers_) {
        if (t->kind() == kind) {
            return *t;
        }
    }
    return countdown_;  // TriggerKind::None names no trigger: never asked for
}

bool TriggerEngine::isArmed(TriggerKind kind) const {
    return kind != TriggerKind::None && trigger(kind).armed();
}

int TriggerEngine::indexOf(const Trigger& trigger) const {
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i] == &trigger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<ArmedTrigger> TriggerEngine::armedTriggers() const {
    std::vector<ArmedTrigger> armed;
    for (const Trigger* t : triggers_) {
        if (t->armed()) {
            armed.push_back(
                {t->kind(), t->action(), t->secondsLeft(), t->wallDeadlineMs(), t->waitingFor()});
        }
    }
    return armed;
}

bool TriggerEngine::dueFirst(TriggerKind kind) const {
    const Trigger& self = trigger(kind);
    if (!self.armed()) {
        return true;
    }
    const qint64 mine = self.msLeft();
    const int place = indexOf(self);
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        const Trigger& other = *triggers_[i];
        if (&other == &self || !other.armed()) {
            continue;
        }
        const qint64 theirs = other.msLeft();
        if (theirs < mine || (theirs == mine && static_cast<int>(i) < place)) {
            return false;
        }
    }
    return true;
}

std::optional<ArmRefusal> TriggerEngine::arm(const Arming& arming) {
    if (arming.kind == TriggerKind::None) {
        return std::nullopt;
    }
    Trigger& armed = trigger(arming.kind);
    if (auto refused = armed.check(arming)) {
        return refused;
    }
    if (arming.action) {
        if (const auto verdict = carrier_.refusal(*arming.action)) {
            return ArmRefusal{ArmRefusal::Reason::ActionRefused, *arming.action, *verdict, {}};
        }
    }
    emit triggerArming(arming);
    // A warning open for what is armed now, or ended now, has nothing left to say (a person
    // cannot start anything while it is open; a script can).
    closeWarning();
    if (armed.endsOthers()) {
        for (Trigger* t : triggers_) {
            t->stop();
        }
    }
    armed.action_ = arming.action;
    armed.arm(arming);
    emit triggerArmed(arming.kind);
    emit triggersChanged();
    return std::nullopt;
}

void TriggerEngine::stopAll() {
    bool wasArmed = false;
    for (Trigger* t : triggers_) {
        wasArmed = wasArmed || t->armed();
        t->stop();
    }
    closeWarning();
    emit timeLeftCleared();
    emit triggersStopped(wasArmed);
    emit triggersChanged();
}

void TriggerEngine::endAll() {
    for (Trigger* t : triggers_) {
        t->stop();
    }
    closeWarning();
}

bool TriggerEngine::setAction(TriggerKind kind, std::optional<ActionKind> action) {
    if (!isArmed(kind)) {
        return false;
    }
    Trigger& t = trigger(kind);
    if (t.action_ == action) {
        return false;
    }
    t.action_ = action;
    emit triggersChanged();
    return true;
}

void TriggerEngine::setCpuIdleCondition(CpuIdleCondition condition) {
    cpuIdle_.setCondition(condition);
}

bool TriggerEngine::postpone(TriggerKind kind, qint64 ms) {
    if (!isArmed(kind)) {
        return false;
    }
    Trigger& moved = trigger(kind);
    if (!moved.moveBy(ms)) {
        return false;
    }
    if (warningOwner_ == &moved && moved.secondsLeft() > kWarningSeconds) {
        closeWarning();  // it opens again 30 seconds before the new moment
    }
    emit triggerMoved(kind);
    emit triggersChanged();
    return true;
}

bool TriggerEngine::postponeArmed(qint64 ms) {
    bool any = false;
    for (Trigger* t : triggers_) {
        if (t->armed() && postpone(t->kind(), ms)) {
            any = true;
        }
    }
    return any;
}

void TriggerEngine::requestRunNow() {
    if (warningOwner_ != nullptr) {
        warningOwner_->runNowRequested_ = true;
    }
}

void TriggerEngine::performNow(ActionKind kind) {
    carrier_.execute(kind, options_.forceClose);
}

void TriggerEngine::checkNow() {
    for (Trigger* t : triggers_) {
        if (t->followsClock() && t->armed()) {
            t->timer().start(0);
        }
    }
}

void TriggerEngine::tick(TriggerKind kind) {
    if (kind != TriggerKind::None) {
        tickTrigger(trigger(kind));
    }
}

void TriggerEngine::tickTrigger(Trigger& t) {
    if (!t.armed()) {
        return;  // a tick that was on its way when the trigger stopped or fired
    }
    const TickStep step = t.step(options_);
    if (step.moved) {
        emit triggersChanged();
    }
    // Two triggers may be armed at once: the status bar and the time-left window tell of the
    // one that fires first, whichever ticks.
    if (dueFirst(t.kind())) {
        emit timeLeftShown(t.kind(), step.secondsLeft);
    }
    switch (step.kind) {
        case TickStep::Kind::Wait:
            followWarning(t, step.secondsLeft);
            return;
        case TickStep::Kind::Warn:
            // Nested ticks run while the window is open; the one that reaches the moment fires.
            // This tick ends when the window closes, whatever the time left has become meanwhile.
            openWarning(t, step.secondsLeft);
            return;
        case TickStep::Kind::Fire:
            break;
    }
    fire(t);
}

void TriggerEngine::fire(Trigger& t) {
    if (t.followsClock()) {
        closeWarning();
    }
    t.stop();
    if (const std::optional<ActionKind> action = t.action()) {
        emit triggerFired(t.kind(), *action);
        carrier_.execute(*action, options_.forceClose);
    }
    emit timeLeftCleared();
    emit triggersChanged();
}

void TriggerEngine::openWarning(Trigger& opener, int seconds) {
    if (warning_ == nullptr || warningOwner_ != nullptr) {
        return;  // a second trigger reaching 30 while the window is open has nothing to add
    }
    warningOwner_ = &opener;
    warning_->openModal(seconds);
    warningOwner_ = nullptr;
}

void TriggerEngine::followWarning(Trigger& t, int seconds) {
    if (warning_ == nullptr || warningOwner_ != &t) {
        return;  // only the trigger that opened the warning speaks in it
    }
    if (seconds > kWarningSeconds) {
        // The moment moved away (the clock was set back): the main window is usable again, and
        // the warning comes back at 30 seconds.
        closeWarning();
    } else {
        warning_->showSecondsLeft(seconds);
    }
}

void TriggerEngine::closeWarning() {
    if (warning_ != nullptr) {
        warning_->closeModal();
    }
}

}  // namespace halvane
