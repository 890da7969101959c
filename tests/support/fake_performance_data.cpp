/*
 * Answers performance queries from the blocks queued in `blocks` and converts times only while
 * `timesConvert` holds; each query is logged before any answer is chosen.
 */
#include "support/fake_performance_data.h"

#include <algorithm>
#include <cstring>

#include "platform/file_time.h"

namespace halvane::testing {

std::int32_t FakePerformanceData::queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                                       std::uint32_t& size) {
    // Logged with the buffer size offered, so repeated queries with growing buffers show one line
    // each.
    calls << QStringLiteral("query(%1,%2)").arg(QString::fromLatin1(valueName)).arg(size);
    querySizes.push_back(size);
    if (failWith != platform::kErrorSuccess) {
        return failWith;
    }
    if (blocks.empty()) {
        return platform::kErrorFileNotFound;
    }
    const std::vector<std::uint8_t>& block = blocks.front();
    // A buffer that is too small leaves the block queued and `size` unchanged.
    if (block.size() > size) {
        return platform::kErrorMoreData;
    }
    std::memcpy(buffer, block.data(), block.size());
    // The whole block is copied, but with a limit of 100 a 200-byte block reports only 100 bytes
    // written.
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
    return platform::fileTimeFromSystemTime(time);
}

}  // namespace halvane::testing
