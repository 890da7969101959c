#pragma once

#include <QStringList>
#include <QTimer>

#include <functional>

#include "platform/script_line.h"

namespace halvane {

// Tells listeners of the scripting interface what changed in the triggers' status, at most once
// a second: a change within a second of the last report waits for the second to end. The wait
// is a timer that runs only after a report, so nothing wakes the idle program.
class StatusPublisher {
  public:
    using Read = std::function<platform::ScriptStatus()>;
    using Report = std::function<void(const platform::ScriptStatus&, const QStringList& changed)>;

    StatusPublisher(Read read, Report report);

    // The status may have changed: report it now, or when the second is over.
    void refresh();
    // The end of the second after a report (the holdoff timer's timeout).
    void holdoffEnded();

    const platform::ScriptStatus& reported() const { return reported_; }
    QTimer& holdoff() { return holdoff_; }

  private:
    void reportChanges();

    Read read_;
    Report report_;
    QTimer holdoff_;
    platform::ScriptStatus reported_;
    bool pending_ = false;
};

}  // namespace halvane
