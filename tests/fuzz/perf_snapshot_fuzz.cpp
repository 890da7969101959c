// libFuzzer target for the reading of performance data blocks (PerformanceSnapshotTimes) under
// the CPU usage sampler: two snapshots of arbitrary bytes are collected in turn, then the count
// and every usage read. A block that cannot be used is refused with the sampler's error; nothing
// reads outside the bytes the query returned, and every usage it gives is a finite number.
//
// Input: two bytes (little-endian) giving the length of the first snapshot, then the first
// snapshot, then the second.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file_time.h"
#include "platform/performance_snapshot.h"
#include "schedulers/cpu_usage_sampler.h"

namespace {

using namespace halvane;

// Answers each query with the next snapshot, exactly as many bytes as it holds.
class SnapshotData final : public platform::PerformanceDataOperations {
  public:
    std::vector<std::vector<std::uint8_t>> snapshots;
    std::size_t next = 0;

    std::int32_t queryPerformanceData(const char*, std::uint8_t* buffer,
                                      std::uint32_t& size) override {
        const auto& block = snapshots[std::min(next, snapshots.size() - 1)];
        if (block.size() > size) {
            return platform::kErrorMoreData;
        }
        ++next;
        if (!block.empty()) {
            std::memcpy(buffer, block.data(), block.size());
        }
        size = static_cast<std::uint32_t>(block.size());
        return platform::kErrorSuccess;
    }
    std::optional<std::int64_t> systemTimeToFileTime(const platform::SystemTime& time) override {
        return platform::fileTimeFromSystemTime(time);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const std::size_t firstLength = std::min<std::size_t>(data[0] | (data[1] << 8), size - 2);
    SnapshotData source;
    source.snapshots.emplace_back(data + 2, data + 2 + firstLength);
    source.snapshots.emplace_back(data + 2 + firstLength, data + size);

    platform::PerformanceSnapshotTimes times(source);
    CpuUsageSampler sampler(times);
    for (int collection = 0; collection < 2; ++collection) {
        try {
            sampler.collect();
        } catch (const CpuSamplerError&) {
        }
    }
    try {
        const int count = sampler.count();
        for (int i = 0; i < count; ++i) {
            if (!std::isfinite(sampler.usage(i))) {
                std::abort();
            }
        }
    } catch (const CpuSamplerError&) {
    }
    return 0;
}
