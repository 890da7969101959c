#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include <QStringList>

#include "platform/performance_data.h"

namespace halvane::testing {

// Performance data that answers with prepared snapshot blocks, and a Windows 95 family
// statistics registry in memory. Records every call as one line of text.
class FakePerformanceData final : public platform::PerformanceDataOperations {
  public:
    // The blocks the queries answer, in turn; the last one is answered again and again.
    std::deque<std::vector<std::uint8_t>> blocks;
    // Answered instead of a block when not kErrorSuccess.
    std::int32_t failWith = platform::kErrorSuccess;
    // Bytes reported as written, when smaller than the block: a block cut short.
    std::uint32_t reportedSizeLimit = UINT32_MAX;
    std::vector<std::uint32_t> querySizes;  // the buffer size passed to every query
    bool timesConvert = true;

    // The statistics keys that open, and the value "KERNEL\CPUUsage" they answer.
    std::set<std::string> statisticsKeys = {"PerfStats\\StartStat", "PerfStats\\StatData",
                                            "PerfStats\\StopStat"};
    std::uint32_t cpuUsage = 0;
    bool valuesRead = true;

    QStringList calls;

    std::int32_t queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                      std::uint32_t& size) override;
    std::optional<std::int64_t> systemTimeToFileTime(const platform::SystemTime& time) override;
    platform::StatisticsKey openStatisticsKey(const char* path, std::uint32_t access) override;
    bool queryStatisticsValue(platform::StatisticsKey key, const char* name,
                              std::uint32_t& value) override;
    void closeStatisticsKey(platform::StatisticsKey key) override;

  private:
    std::vector<std::string> openKeys_;  // index + 1 is the key handle
};

}  // namespace halvane::testing
