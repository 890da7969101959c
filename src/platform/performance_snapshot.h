#pragma once

#include <cstdint>
#include <vector>

#include "platform/performance_data.h"
#include "platform/processor_times.h"

namespace halvane::platform {

// The processors' times from the Windows performance data: a snapshot of the processor object
// (238) holds, per instance, the idle time (counter 6) in 100-ns units, and the snapshot's time
// stamp is every instance's total. Used on Windows; shared so that it is tested natively.
//
// The snapshot buffer starts at 8192 bytes and grows in steps of 4096 while the query answers
// that the block does not fit; it keeps its size, so a steady-state reading allocates nothing.
// Offsets and lengths read from the block are checked against the bytes the query returned.
class PerformanceSnapshotTimes final : public ProcessorTimes {
  public:
    static constexpr std::uint32_t kInitialBufferSize = 8192;
    static constexpr std::uint32_t kBufferStep = 4096;
    // A snapshot that will not fit in this much is given up.
    static constexpr std::uint32_t kMaxBufferSize = 16u << 20;

    explicit PerformanceSnapshotTimes(PerformanceDataOperations& data);

    Reading read(std::vector<ProcessorTime>& times) override;

    std::uint32_t bufferSize() const { return bufferSize_; }

  private:
    PerformanceDataOperations& data_;
    std::vector<std::uint8_t> buffer_;
    std::uint32_t bufferSize_ = kInitialBufferSize;
};

}  // namespace halvane::platform
