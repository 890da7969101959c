#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <QStringList>

#include "platform/performance_data.h"

namespace halvane::testing {

// Performance data that answers with prepared snapshot blocks. Records every query as one line
// of text.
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

    QStringList calls;

    std::int32_t queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                      std::uint32_t& size) override;
    std::optional<std::int64_t> systemTimeToFileTime(const platform::SystemTime& time) override;
};

}  // namespace halvane::testing
