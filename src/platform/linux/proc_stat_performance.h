#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/performance_data.h"

namespace halvane::platform {

// Performance data built from /proc/stat in the layout of the Windows performance data block:
// one object, the processor object, with one counter, the idle time in 100-ns units, and one
// instance per possible CPU ("0", "1", ...) followed by the total ("_Total"). The time stamp in
// the block's header is the monotonic clock, written as a calendar time counted from 1601, so
// that its conversion gives 100-ns units since boot.
//
// The layout is fixed when the object is made, so a CPU that goes offline or comes back never
// changes the number of instances. The idle times are kept consistent with the time stamp: each
// instance's idle time grows by at most the time elapsed, an offline CPU counts as idle, and the
// total grows by the mean idle time of the CPUs that were online at both readings. Every load
// the sampler computes from two blocks therefore lies within 0..1.
//
// A query reads /proc/stat once and allocates nothing, unless the CPU lines outgrow the read
// buffer. One caller at a time.
class ProcStatPerformanceData final : public PerformanceDataOperations {
  public:
    struct Sources {
        std::string stat = "/proc/stat";
        std::string possibleCpus = "/sys/devices/system/cpu/possible";
        long ticksPerSecond = 0;                             // 0: sysconf(_SC_CLK_TCK)
        std::function<std::int64_t()> monotonicNanoseconds;  // empty: CLOCK_MONOTONIC
    };

    ProcStatPerformanceData();
    explicit ProcStatPerformanceData(Sources sources);

    std::int32_t queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                      std::uint32_t& size) override;
    std::optional<std::int64_t> systemTimeToFileTime(const SystemTime& time) override;
    // Linux has no dynamic statistics keys: nothing opens.
    StatisticsKey openStatisticsKey(const char* path, std::uint32_t access) override;
    bool queryStatisticsValue(StatisticsKey key, const char* name, std::uint32_t& value) override;
    void closeStatisticsKey(StatisticsKey key) override;

    // Instances before the total: the number of possible CPUs.
    int cpuSlots() const { return static_cast<int>(cpus_.size()); }
    // The bytes one block takes.
    std::uint32_t blockSize() const;

    static constexpr int kMaxCpus = 8192;

  private:
    struct Cpu {
        std::uint64_t raw = 0;      // idle + iowait from /proc/stat, in 100-ns units
        std::int64_t reported = 0;  // the idle time the block shows
        bool online = false;        // at the previous reading
        bool onlineNow = false;     // at this reading
        std::uint64_t rawNow = 0;
    };

    bool readStat();
    bool parseCpuLines();
    std::int64_t now100ns() const;
    void advance(std::int64_t now);
    void writeBlock(std::uint8_t* buffer, std::int64_t now) const;

    Sources sources_;
    std::vector<char> text_;  // the start of /proc/stat
    std::size_t textLength_ = 0;
    std::vector<Cpu> cpus_;
    std::int64_t total_ = 0;  // the total's idle time
    std::int64_t time_ = 0;   // the previous reading's time stamp
    bool primed_ = false;
};

}  // namespace halvane::platform
