#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace halvane::platform {

// One running program as a list shows it.
struct RunningProgram {
    qint64 pid = 0;
    QString name;         // the program's name, as the system lists it
    QString windowTitle;  // empty where it has no window, or the system does not say
};

// While it lives, a process is watched for its end; destroying it ends the watch.
class ProcessEndWatch {
  public:
    virtual ~ProcessEndWatch() = default;
};

// The running processes: listed when a person picks one, and watched for their end without
// polling (the system wakes the program once when one ends).
class ProcessWatcher {
  public:
    virtual ~ProcessWatcher() = default;
    // Every process the user could pick, by process id.
    virtual std::vector<RunningProgram> runningPrograms() = 0;
    // Whether process `pid` runs now.
    virtual bool runs(qint64 pid) = 0;
    // The processes named `name` (as runningPrograms() names them) that run now.
    virtual std::vector<qint64> processesNamed(const QString& name) = 0;
    // Watches `pid`: `ended` is called once, from the event loop, when it has ended. Null when
    // no such process runs now (or it cannot be watched).
    virtual std::unique_ptr<ProcessEndWatch> watch(qint64 pid, std::function<void()> ended) = 0;
};

// The bytes that went through the network interfaces (received plus sent, loopback left out)
// since the system started.
class NetworkCounters {
  public:
    virtual ~NetworkCounters() = default;
    // Nothing when they cannot be read now.
    virtual std::optional<std::uint64_t> transferredBytes() = 0;
};

// The bytes read from and written to the physical disks (whole disks, not their partitions)
// since the system started.
class DiskCounters {
  public:
    virtual ~DiskCounters() = default;
    // Nothing when they cannot be read now.
    virtual std::optional<std::uint64_t> transferredBytes() = 0;
};

// How long nobody touched the keyboard or the mouse. Input only: a playing video that keeps the
// screen awake does not count as activity.
class InputIdleness {
  public:
    virtual ~InputIdleness() = default;
    // Milliseconds since the last input; nothing when no source answers now.
    virtual std::optional<qint64> idleMs() = 0;
    // Why the idleness cannot be known here, in words a person reads; empty when it can.
    virtual QString unavailableReason() = 0;
};

}  // namespace halvane::platform
