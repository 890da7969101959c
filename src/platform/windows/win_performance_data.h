#pragma once

#include "platform/performance_data.h"

namespace halvane::platform {

// The performance data through RegQueryValueExA on HKEY_PERFORMANCE_DATA, the dynamic
// statistics under HKEY_DYN_DATA (present on the Windows 95 family only) and
// SystemTimeToFileTime. An open statistics key is its HKEY, cast to StatisticsKey.
//
// Where the performance data has no processor object (Wine answers an empty block, and Windows
// systems whose performance counters are disabled answer an error or an empty block too), the
// processor object is made from GetSystemTimes instead: one instance, the total. Its time stamp
// is the processors' busy and idle time together, so the sampler's load is the share of that
// time not spent idle.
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
    StatisticsKey openStatisticsKey(const char* path, std::uint32_t access) override;
    bool queryStatisticsValue(StatisticsKey key, const char* name, std::uint32_t& value) override;
    void closeStatisticsKey(StatisticsKey key) override;

  private:
    // The block made from GetSystemTimes; the system's error when that fails too.
    std::int32_t systemTimesBlock(std::uint8_t* buffer, std::uint32_t& size);

    bool queried_ = false;
    bool fromSystemTimes_ = false;  // decided at the first query that answers
    std::int64_t lastTotal_ = 0;    // the previous block's time stamp, in 100-ns units
    std::int64_t lastIdle_ = 0;     // the previous idle time of GetSystemTimes
    std::int64_t reportedIdle_ = 0;
};

}  // namespace halvane::platform
