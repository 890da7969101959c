#include "engine/counting_trigger.h"

namespace halvane {

namespace {
constexpr qint64 kSecondMs = 1000;
// A wait this short would wake the program twice within a few milliseconds: the next whole
// second is taken instead, unless the moment itself comes first.
constexpr qint64 kShortestWaitMs = 20;
}  // namespace

CountingTrigger::CountingTrigger(TriggerKind kind, const char* timerName, Clock clock,
                                 EngineClocks clocks)
    : Trigger(kind, timerName), clock_(clock), clocks_(clocks) {}

qint64 CountingTrigger::nowMs() const {
    return clock_ == Clock::Wall ? clocks_.wall.nowMs() : clocks_.boot.nowMs();
}

void CountingTrigger::moveTo(qint64 deadlineMs) {
    deadline_ = deadlineMs;
    wallDeadline_ = clock_ == Clock::Wall ? deadlineMs : wallNowMs() + msLeft();
}

void CountingTrigger::countTo(qint64 deadlineMs) {
    moveTo(deadlineMs);
    const qint64 left = msLeft();
    warningDue_ = secondsShown(left) > kWarningSeconds;
    runNowRequested_ = false;
    planNextTick(left);
}

bool CountingTrigger::moveBy(qint64 ms) {
    if (!armed()) {
        return false;
    }
    moveTo(deadline_ + ms);
    const qint64 left = msLeft();
    if (secondsShown(left) > kWarningSeconds) {
        warningDue_ = true;  // moved away: warned again at 30 seconds
    }
    planNextTick(left);
    return true;
}

void CountingTrigger::planNextTick(qint64 left) {
    qint64 wait = left % kSecondMs;
    if (wait <= 0) {
        wait += kSecondMs;
    }
    if (wait < kShortestWaitMs && left > kSecondMs) {
        wait += kSecondMs;
    }
    timer().start(static_cast<int>(wait));
}

TickStep CountingTrigger::step(const TriggerOptions& options) {
    TickStep result;
    qint64 left = msLeft();
    if (options.warnings && warningDue_ && !runNowRequested_ && secondsShown(left) == 0) {
        // The moment came while nobody could be warned: nobody is powered off without a word.
        moveTo(nowMs() + kWarningSeconds * kSecondMs);
        left = msLeft();
        result.moved = true;
    }
    const int shown = secondsShown(left);
    result.secondsLeft = shown;
    if (shown > kWarningSeconds) {
        warningDue_ = true;  // also after a warning shown before the moment moved away
    }
    if (options.warnings && warningDue_ && shown <= kWarningSeconds) {
        warningDue_ = false;
        planNextTick(left);
        result.kind = TickStep::Kind::Warn;
        return result;
    }
    if (left > 0 && !runNowRequested_) {
        planNextTick(left);
        result.kind = TickStep::Kind::Wait;
        return result;
    }
    runNowRequested_ = false;
    result.kind = TickStep::Kind::Fire;
    return result;
}

}  // namespace halvane
