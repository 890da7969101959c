#include "schedulers/tick_companions.h"

#include <QTimer>

namespace halvane {

TickCompanions::~TickCompanions() {
    // The timers may belong to objects that outlive this one.
    for (const QMetaObject::Connection& connection : connections_) {
        QObject::disconnect(connection);
    }
}

void TickCompanions::add(QTimer& timer, std::function<void()> work) {
    const std::size_t index = companions_.size();
    companions_.push_back(Companion{&timer, std::move(work), timer.interval(), {}});
    connections_.push_back(QObject::connect(&timer, &QTimer::timeout, &timer, [this, index] {
        Companion& companion = companions_[index];
        companion.sinceWork.start();
        if (companion.timer->interval() != companion.period) {
            companion.timer->setInterval(companion.period);  // back on its own period
        }
    }));
}

void TickCompanions::ride(QTimer& trigger) {
    // Direct: inside the trigger's own timer event, before any queued handler of its tick.
    connections_.push_back(
        QObject::connect(&trigger, &QTimer::timeout, &trigger, [this] { triggerTicked(); }));
}

void TickCompanions::triggerTicked() {
    for (Companion& companion : companions_) {
        if (!companion.timer->isActive()) {
            continue;  // not started yet, or ended with the program
        }
        // Two triggers may tick at different phases: the work goes with the first of them.
        if (!companion.sinceWork.isValid() ||
            companion.sinceWork.elapsed() >= companion.period / 2) {
            companion.work();
            companion.sinceWork.start();
        }
        companion.timer->start(companion.period + companion.period / 2);
    }
}

}  // namespace halvane
