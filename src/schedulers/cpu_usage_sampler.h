#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/processor_times.h"

namespace halvane {

// A failure of the CPU usage sampler, with one of the sampler's fixed messages.
class CpuSamplerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Measures how busy the processors are, as a fraction 0..1 per instance (each processor, then
// the total over all of them), from two successive readings of the processors' idle and total
// times: one minus the idle share of the time that passed. One per program; used from the GUI
// thread only.
class CpuUsageSampler {
  public:
    static const char* const kIndexMessage;
    static const char* const kObjectMessage;
    static const char* const kCounterMessage;

    explicit CpuUsageSampler(platform::ProcessorTimes& source);
    CpuUsageSampler(const CpuUsageSampler&) = delete;
    CpuUsageSampler& operator=(const CpuUsageSampler&) = delete;

    // Takes one sample. A failure changes nothing of the previous sample. The first sample fixes
    // the number of instances; a later one with fewer fails.
    void collect();
    // The number of instances (collecting first while nothing has been collected).
    int count();
    // The usage of one instance, 1.0 meaning fully busy, from the last two samples (the first
    // is compared with nothing: the share since the times began); 0 when no time passed.
    double usage(int index);

    int processorCount() const { return processorCount_; }

  private:
    platform::ProcessorTimes& source_;
    int processorCount_ = -1;
    std::vector<platform::ProcessorTime> current_;
    std::vector<platform::ProcessorTime> previous_;
    std::vector<platform::ProcessorTime> incoming_;  // a reading before it is taken over
};

}  // namespace halvane
