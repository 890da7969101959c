#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/processor_times.h"

namespace halvane::platform {

// The processors' times from /proc/stat: one entry per possible CPU, then the total. Each
// entry's total time is the monotonic clock, to the millisecond (100-ns units since boot); its
// idle time is what /proc/stat counts as idle and waiting for I/O.
//
// The number of entries is fixed when the object is made, so a CPU that goes offline or comes
// back never changes it. The idle times are kept consistent with the clock: each one grows by at
// most the time elapsed, an offline CPU counts as idle, and the total's grows by the mean idle
// time of the CPUs that were online at both readings. Every load the sampler computes from two
// readings therefore lies within 0..1.
//
// A reading reads /proc/stat once and allocates nothing, unless the CPU lines outgrow the read
// buffer. One caller at a time.
class ProcStatTimes final : public ProcessorTimes {
  public:
    struct Sources {
        std::string stat = "/proc/stat";
        std::string possibleCpus = "/sys/devices/system/cpu/possible";
        long ticksPerSecond = 0;                             // 0: sysconf(_SC_CLK_TCK)
        std::function<std::int64_t()> monotonicNanoseconds;  // empty: CLOCK_MONOTONIC
    };

    ProcStatTimes();
    explicit ProcStatTimes(Sources sources);

    Reading read(std::vector<ProcessorTime>& times) override;

    // Entries before the total: the number of possible CPUs.
    int cpuSlots() const { return static_cast<int>(cpus_.size()); }

    static constexpr int kMaxCpus = 8192;

  private:
    struct Cpu {
        std::uint64_t raw = 0;      // idle + iowait from /proc/stat, in 100-ns units
        std::int64_t reported = 0;  // the idle time a reading gives
        bool online = false;        // at the previous reading
        bool onlineNow = false;     // at this reading
        std::uint64_t rawNow = 0;
    };

    bool readStat();
    bool parseCpuLines();
    std::int64_t now100ns() const;
    void advance(std::int64_t now);

    Sources sources_;
    std::vector<char> text_;  // the start of /proc/stat
    std::size_t textLength_ = 0;
    std::vector<Cpu> cpus_;
    std::int64_t total_ = 0;  // the total's idle time
    std::int64_t time_ = 0;   // the previous reading's time stamp
    bool primed_ = false;
};

}  // namespace halvane::platform
