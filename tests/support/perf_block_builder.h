#pragma once

#include <cstdint>
#include <vector>

#include "platform/performance_data.h"

namespace halvane::testing {

// A counter definition: its title index and where its 64-bit value lies in each counter block.
struct PerfCounter {
    std::uint32_t title = platform::perf::kProcessorTimeCounter;
    std::uint32_t offset = 8;
};

// An object with its counter definitions and instances (one value per counter, in order).
struct PerfObject {
    std::uint32_t title = platform::perf::kProcessorObject;
    std::vector<PerfCounter> counters = {PerfCounter{}};
    std::vector<std::vector<std::int64_t>> instances;
};

// The processor object with counter 6 only and one instance per idle time given.
PerfObject ProcessorObject(const std::vector<std::int64_t>& idleTimes);

// A performance data block, and where its records lie (for tests that damage them).
struct PerfBlock {
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> objectAt;
    std::vector<std::vector<std::size_t>> counterAt;   // per object
    std::vector<std::vector<std::size_t>> instanceAt;  // per object

    void put32(std::size_t offset, std::uint32_t value);
};

// Lays the objects out as the platform does: the header (with `time` as its SystemTime), then
// each object with its counter definitions and its instances, each instance named after its
// index and followed by its counter block.
PerfBlock BuildPerfBlock(const std::vector<PerfObject>& objects, std::int64_t time);

// A plausible present-day time stamp in 100-ns units since 1601, and one `seconds` later.
inline constexpr std::int64_t kSampleTime = 134'070'000'000'000'000;  // in the year 2025
inline constexpr std::int64_t secondsLater(double seconds) {
    return kSampleTime + static_cast<std::int64_t>(seconds * 10'000'000);
}

}  // namespace halvane::testing
