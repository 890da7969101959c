#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace halvane::platform {

// A shutdown the system itself has scheduled (`shutdown +30`, `shutdown -r 22:00`).
struct ScheduledShutdown {
    enum class Kind { PowerOff, Reboot, Halt, Other };
    Kind kind = Kind::PowerOff;
    qint64 wallMs = 0;  // when, on the wall clock, in milliseconds since 1970 UTC

    bool operator==(const ScheduledShutdown&) const = default;
};

// The system's own schedule of shutdowns: what is scheduled, news of a change, and a way to
// cancel it.
class SystemSchedule {
  public:
    // Empty: cancelled; otherwise why not, in plain words.
    using CancelDone = std::function<void(const QString& refusal)>;

    virtual ~SystemSchedule() = default;
    // What is scheduled now; nothing when nothing is.
    virtual std::optional<ScheduledShutdown> scheduled() = 0;
    // `changed` is called from the event loop whenever the schedule may have changed; nothing
    // polls for it.
    virtual void watch(std::function<void()> changed) = 0;
    // Asks the system to cancel it (the system may ask for a password); `done` says how it went.
    virtual void cancel(CancelDone done) = 0;
};

}  // namespace halvane::platform
