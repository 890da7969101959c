#pragma once

#include <cstdint>
#include <vector>

namespace halvane::platform {

// How long one processor was idle, and how long it was there at all, since a fixed start, in
// 100-ns units. Both only grow, and the idle time never grows faster than the total.
struct ProcessorTime {
    std::int64_t idle = 0;
    std::int64_t total = 0;
};

// Where the processors' times come from: on Linux /proc/stat, on Windows the performance data
// (or GetSystemTimes where it has no processor object). The CPU usage sampler compares two
// readings; its arithmetic is the same for both systems.
class ProcessorTimes {
  public:
    enum class Reading {
        Done,
        NoProcessors,  // the system gave no processor times
        NoIdleTimes,   // it gave processors, but not how long they were idle
    };

    virtual ~ProcessorTimes() = default;
    // One reading into `times`: one entry per processor, the total over all of them last.
    // Reuses the vector's memory: a reading with as many entries as the last allocates nothing.
    // On failure `times` is of no use.
    virtual Reading read(std::vector<ProcessorTime>& times) = 0;
};

}  // namespace halvane::platform
