#include "app/status_publisher.h"

#include <QElapsedTimer>

namespace halvane {

namespace {

qint64 monotonicMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) {
        clock.start();
    }
    return clock.elapsed();
}

}  // namespace

StatusPublisher::StatusPublisher(Read read, Report report, Clock now)
    : read_(std::move(read)),
      report_(std::move(report)),
      now_(now ? std::move(now) : Clock(&monotonicMs)) {
    holdoff_.setSingleShot(true);
    // A coarse timer may end up to 5 % early; a precise one never does.
    holdoff_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&holdoff_, &QTimer::timeout, [this] { holdoffEnded(); });
}

void StatusPublisher::refresh() {
    if (holdoff_.isActive()) {
        return;  // the waiting report reads the status when it goes out
    }
    if (read_().sameStory(reported_)) {
        return;
    }
    const qint64 since = lastReport_ ? now_() - *lastReport_ : kIntervalMs;
    // The ticks that change the count come a second apart, give or take a little: one a few
    // milliseconds early still goes out at once instead of waiting for a timer of its own.
    if (since >= kIntervalMs - kTickSlackMs) {
        reportChanges();
    } else {
        holdoff_.start(static_cast<int>(kIntervalMs - since));
    }
}

void StatusPublisher::holdoffEnded() {
    holdoff_.stop();
    reportChanges();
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
    if (now.deadline != reported_.deadline) {
        // The seconds left follow the moment: their value as of now goes with it.
        changed << QStringLiteral("Deadline") << QStringLiteral("SecondsLeft");
    }
    if (changed.isEmpty()) {
        return;
    }
    reported_ = now;
    lastReport_ = now_();
    report_(now, changed);
}

}  // namespace halvane
