#pragma once

#include <vector>

#include "platform/performance_data.h"
#include "platform/performance_snapshot.h"
#include "platform/processor_times.h"

namespace halvane::platform {

// The performance data through RegQueryValueExA on HKEY_PERFORMANCE_DATA and
// SystemTimeToFileTime.
class WinPerformanceData final : public PerformanceDataOperations {
  public:
    WinPerformanceData() = default;
    // Closes HKEY_PERFORMANCE_DATA, which the first query opened.
    ~WinPerformanceData() override;
    WinPerformanceData(const WinPerformanceData&) = delete;
    WinPerformanceData& operator=(const WinPerformanceData&) = delete;

    std::int32_t queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                      std::uint32_t& size) override;
    std::optional<std::int64_t> systemTimeToFileTime(const SystemTime& time) override;

  private:
    bool queried_ = false;
};

// The processors' times on Windows: from the performance data's processor object, or, where it
// has none (Wine answers an empty block, and Windows systems whose performance counters are
// disabled answer an error or an empty block too), from GetSystemTimes: one entry, the total,
// whose total time is the processors' busy and idle time together. Decided at the first
// reading, for the rest of the run.
class WinProcessorTimes final : public ProcessorTimes {
  public:
    WinProcessorTimes();

    Reading read(std::vector<ProcessorTime>& times) override;

  private:
    Reading systemTimes(std::vector<ProcessorTime>& times);

    WinPerformanceData data_;
    PerformanceSnapshotTimes snapshots_{data_};
    bool fromSystemTimes_ = false;
    std::int64_t lastTotal_ = 0;  // the previous reading of GetSystemTimes, in 100-ns units
    std::int64_t lastIdle_ = 0;
    std::int64_t reportedIdle_ = 0;
};

}  // namespace halvane::platform
