#pragma once

#include "platform/performance_data.h"

namespace halvane::platform {

// The performance data through RegQueryValueExA on HKEY_PERFORMANCE_DATA, the dynamic
// statistics under HKEY_DYN_DATA (present on the Windows 95 family only) and
// SystemTimeToFileTime. An open statistics key is its HKEY, cast to StatisticsKey.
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
    bool queried_ = false;
};

}  // namespace halvane::platform
