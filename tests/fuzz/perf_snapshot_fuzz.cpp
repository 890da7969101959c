// libFuzzer target for the CPU usage sampler's reading of performance data blocks: two
// snapshots of arbitrary bytes are collected in turn, then the count and every usage read. A
// block the sampler cannot use is refused with its error; nothing reads outside the bytes the
// query returned, and every usage it gives is a finite number.
//
// Input: two bytes (little-endian) giving the length of the first snapshot, then the first
// snapshot, then the second.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/file_time.h"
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
        return platform::FileTimeFromSystemTime(time);
    }
    platform::StatisticsKey openStatisticsKey(const char*, std::uint32_t) override { return 0; }
    bool queryStatisticsValue(platform::StatisticsKey, const char*, std::uint32_t&) override {
        return false;
    }
    void closeStatisticsKey(platform::StatisticsKey) override {}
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

    CpuUsageSampler sampler(source, CpuUsageSampler::kNtPlatformId);
    for (int collection = 0; collection < 2; ++collection) {
        try {
            sampler.CollectCpuData();
        } catch (const CpuSamplerError&) {
        }
    }
    try {
        const int count = sampler.GetCpuCount();
        for (int i = 0; i < count; ++i) {
            if (!std::isfinite(sampler.GetCpuUsage(i))) {
                std::abort();
            }
        }
    } catch (const CpuSamplerError&) {
    }
    return 0;
}
