#pragma once

#include "platform/activity_sources.h"

namespace halvane::platform {

// The processes from a Toolhelp snapshot (window titles from the top-level windows); an end
// from OpenProcess(SYNCHRONIZE) and RegisterWaitForSingleObject, told on the GUI thread.
class WinProcessWatcher final : public ProcessWatcher {
  public:
    std::vector<RunningProgram> runningPrograms() override;
    bool runs(qint64 pid) override;
    std::vector<qint64> processesNamed(const QString& name) override;
    std::unique_ptr<ProcessEndWatch> watch(qint64 pid, std::function<void()> ended) override;
};

// GetIfTable2: the octets in and out of the hardware interfaces (loopback is none).
class WinNetworkCounters final : public NetworkCounters {
  public:
    std::optional<std::uint64_t> transferredBytes() override;
};

// The performance counter "\PhysicalDisk(_Total)\Disk Bytes/sec" through PDH, read raw: the
// bytes read and written since the system started.
class WinDiskCounters final : public DiskCounters {
  public:
    WinDiskCounters();
    ~WinDiskCounters() override;
    WinDiskCounters(const WinDiskCounters&) = delete;
    WinDiskCounters& operator=(const WinDiskCounters&) = delete;
    std::optional<std::uint64_t> transferredBytes() override;

  private:
    void* query_ = nullptr;
    void* counter_ = nullptr;
};

// GetLastInputInfo: the last keyboard or mouse input of the session.
class WinInputIdleness final : public InputIdleness {
  public:
    std::optional<qint64> idleMs() override;
    QString unavailableReason() override { return {}; }
};

}  // namespace halvane::platform
