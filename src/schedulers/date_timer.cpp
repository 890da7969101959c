#include "schedulers/date_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "schedulers/countdown.h"
#include "schedulers/time_left_text.h"

namespace halvane {

namespace {
constexpr double kUnixEpochDayCount = 25569.0;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kMsecsPerDay = 86400000.0;
constexpr int kTickMs = 1000;

// Milliseconds of a local wall-clock reading, on the same scale as the day counts.
qint64 LocalMsecs(const QDate& date, const QTime& time) {
    static const QDate dayZero(1899, 12, 30);
    return dayZero.daysTo(date) * 86400000LL + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}
}  // namespace

const QString DateTimer::kPastTargetMessage =
    QStringLiteral("The chosen date and time have already passed.");

double DayCount(const QDate& date, const QTime& time) {
    static const QDate dayZero(1899, 12, 30);
    const double days = static_cast<double>(dayZero.daysTo(date));
    const double fraction = time.isValid() ? time.msecsSinceStartOfDay() / kMsecsPerDay : 0.0;
    return days + fraction;
}

double RoundHalfEven(double value) {
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest < 0.5) {
        return lower;
    }
    if (rest > 0.5) {
        return lower + 1.0;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

qint64 UnixSeconds(double dayCount) {
    return static_cast<qint64>(RoundHalfEven((dayCount - kUnixEpochDayCount) * kSecondsPerDay));
}

DateTimer::DateTimer(TriggerHost& host, SchedulerTimers& timers, ActionSelection selectedAction,
                     ErrorBox showError, Clock now)
    : host_(host),
      timers_(timers),
      selectedAction_(std::move(selectedAction)),
      showError_(std::move(showError)),
      now_(std::move(now)) {}

bool DateTimer::start(const QDate& date, const QTime& time) {
    const QTime wholeSeconds =
        time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : QTime(0, 0);
    const QDateTime present = now_();
    // Both readings are local wall-clock times: a daylight-saving change in between shifts the
    // real moment of firing by its size.
    const qint64 left = UnixSeconds(DayCount(date, wholeSeconds)) -
                        UnixSeconds(DayCount(present.date(), present.time()));
    if (left <= 0) {
        // Counting from here would run the action a second later without any warning.
        if (showError_) {
            showError_(kPastTargetMessage);
        }
        return false;
    }
    if (const auto action = selectedAction_(); action && !host_.confirmStart(*action)) {
        return false;
    }
    if (host_.displayTimeLeft()) {
        host_.showTimeLeftWindow();
    }
    secondsLeft_ = static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max()));
    timers_.cancelPendingClose();
    runNow_.requested = false;
    // The ticks fall on whole seconds of the clock, so the one that brings the count to zero
    // comes at the chosen second: the first tick waits for the part of a second that the count
    // left out (between half a second and a second and a half), the others come every second.
    const qint64 untilTarget =
        LocalMsecs(date, wholeSeconds) - LocalMsecs(present.date(), present.time());
    const qint64 firstTick = untilTarget - (static_cast<qint64>(secondsLeft_) - 1) * kTickMs;
    timers_.date.start(static_cast<int>(std::clamp<qint64>(firstTick, 0, 2 * kTickMs)));
    return true;
}

void DateTimer::tick() {
    if (timers_.date.isActive() && timers_.date.interval() != kTickMs) {
        timers_.date.start(kTickMs);  // after the first, shorter or longer, wait
    }
    secondsLeft_ -= 1;
    const int n = secondsLeft_;
    RunTriggerTick(host_, timers_.date, runNow_, selectedAction_(), n,
                   FormatTimeLeft(n) + QString(45, QLatin1Char(' ')));
}

}  // namespace halvane
