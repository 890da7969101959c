#pragma once

#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

#include "platform/script_line.h"

namespace halvane {

// Tells listeners of the scripting interface what changed in the triggers' status: a trigger, its
// action or its moment of firing, never the seconds that pass. At most once a second: a change
// within a second of the last report waits for the second to end. The wait is a timer that runs
// only while a change waits, so nothing wakes the program for it otherwise.
class StatusPublisher {
  public:
    using Read = std::function<platform::ScriptStatus()>;
    using Report = std::function<void(const platform::ScriptStatus&, const QStringList& changed)>;
    using Clock = std::function<qint64()>;  // milliseconds, never going back

    static constexpr int kIntervalMs = 1000;
    // The triggers tick once a second, each tick a few milliseconds off the last: a change that
    // comes this little short of a second after the last report goes out at once, so that the
    // reports keep the ticks' pace instead of each waiting a few milliseconds on a timer.
    static constexpr int kTickSlackMs = 50;

    StatusPublisher(Read read, Report report, Clock now = {});

    // The status may have changed: report it now, or when the second is over.
    void refresh();
    // The end of the second after a report, with a change waiting (the holdoff's timeout).
    void holdoffEnded();

    const platform::ScriptStatus& reported() const { return reported_; }
    QTimer& holdoff() { return holdoff_; }

  private:
    void reportChanges();

    Read read_;
    Report report_;
    Clock now_;
    QTimer holdoff_;
    platform::ScriptStatus reported_;
    std::optional<qint64> lastReport_;
};

}  // namespace halvane
