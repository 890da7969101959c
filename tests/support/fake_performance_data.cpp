#include "support/fake_performance_data.h"

#include <algorithm>
#include <cstring>

#include "platform/file_time.h"

namespace halvane::testing {

std::int32_t FakePerformanceData::queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                                       std::uint32_t& size) {
    calls << QStringLiteral("query(%1,%2)").arg(QString::fromLatin1(valueName)).arg(size);
    querySizes.push_back(size);
    if (failWith != platform::kErrorSuccess) {
        return failWith;
    }
    if (blocks.empty()) {
        return platform::kErrorFileNotFound;
    }
    const std::vector<std::uint8_t>& block = blocks.front();
    if (block.size() > size) {
        return platform::kErrorMoreData;
    }
    std::memcpy(buffer, block.data(), block.size());
    size = std::min(static_cast<std::uint32_t>(block.size()), reportedSizeLimit);
    if (blocks.size() > 1) {
        blocks.pop_front();
    }
    return platform::kErrorSuccess;
}

std::optional<std::int64_t> FakePerformanceData::systemTimeToFileTime(
    const platform::SystemTime& time) {
    if (!timesConvert) {
        return std::nullopt;
    }
    return platform::FileTimeFromSystemTime(time);
}

platform::StatisticsKey FakePerformanceData::openStatisticsKey(const char* path,
                                                               std::uint32_t access) {
    calls << QStringLiteral("open(%1,0x%2)").arg(QString::fromLatin1(path)).arg(access, 0, 16);
    if (statisticsKeys.count(path) == 0) {
        return 0;
    }
    openKeys_.emplace_back(path);
    return openKeys_.size();
}

bool FakePerformanceData::queryStatisticsValue(platform::StatisticsKey key, const char* name,
                                               std::uint32_t& value) {
    const QString path = key >= 1 && key <= openKeys_.size()
                             ? QString::fromStdString(openKeys_[key - 1])
                             : QStringLiteral("?");
    calls << QStringLiteral("read(%1,%2)").arg(path, QString::fromLatin1(name));
    if (!valuesRead) {
        return false;
    }
    value = cpuUsage;
    return true;
}

void FakePerformanceData::closeStatisticsKey(platform::StatisticsKey key) {
    const QString path = key >= 1 && key <= openKeys_.size()
                             ? QString::fromStdString(openKeys_[key - 1])
                             : QStringLiteral("?");
    calls << QStringLiteral("close(%1)").arg(path);
}

}  // namespace halvane::testing
