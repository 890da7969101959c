#include "schedulers/trigger_count.h"

#include <QTimer>

namespace halvane {

namespace {
constexpr qint64 kSecondMs = 1000;
// A wait this short would wake the program twice within a few milliseconds: the next whole
// second is taken instead, unless the moment itself comes first.
constexpr qint64 kShortestWaitMs = 20;
}  // namespace

int SecondsShown(qint64 ms) {
    if (ms <= 0) {
        return 0;
    }
    return static_cast<int>((ms + kSecondMs / 2) / kSecondMs);
}

TriggerCount::TriggerCount(TriggerBoard& board, QTimer& timer, Clock clock)
    : board_(board), timer_(timer), clock_(clock) {
    place_ = board_.enter([this] { return running(); }, [this] { return msLeft(); }, &timer_);
}

qint64 TriggerCount::nowMs() const {
    return clock_ == Clock::Wall ? board_.wallNowMs() : board_.bootNowMs();
}

bool TriggerCount::running() const {
    return timer_.isActive();
}

void TriggerCount::moveTo(qint64 deadlineMs) {
    deadline_ = deadlineMs;
    wallDeadline_ = clock_ == Clock::Wall ? deadlineMs : board_.wallNowMs() + msLeft();
}

void TriggerCount::startAt(qint64 deadlineMs) {
    moveTo(deadlineMs);
    const qint64 left = msLeft();
    warningDue_ = SecondsShown(left) > kWarningSeconds;
    planNextTick(left);
    board_.changed();
}

void TriggerCount::planNextTick(qint64 left) {
    qint64 wait = left % kSecondMs;
    if (wait <= 0) {
        wait += kSecondMs;
    }
    if (wait < kShortestWaitMs && left > kSecondMs) {
        wait += kSecondMs;
    }
    timer_.start(static_cast<int>(wait));
}

TickStep TriggerCount::step(bool warningsOn, RunNowRequest& runNow) {
    qint64 left = msLeft();
    if (warningsOn && warningDue_ && !runNow.requested && SecondsShown(left) == 0) {
        // The moment came while nobody could be warned (the machine slept, the program was
        // stopped, the clock jumped): nobody is powered off without a word.
        moveTo(nowMs() + kWarningSeconds * kSecondMs);
        left = msLeft();
        board_.changed();
    }
    const int shown = SecondsShown(left);
    if (shown > kWarningSeconds) {
        warningDue_ = true;  // also after a warning shown before the moment moved away
    }
    if (warningsOn && warningDue_ && shown <= kWarningSeconds) {
        warningDue_ = false;
        planNextTick(left);
        return {TickStep::Kind::Warn, shown};
    }
    if (left > 0 && !runNow.requested) {
        planNextTick(left);
        return {TickStep::Kind::Wait, shown};
    }
    runNow.requested = false;
    return {TickStep::Kind::Fire, shown};
}

void TriggerCount::stop() {
    timer_.stop();
}

}  // namespace halvane
