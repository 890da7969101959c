#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/performance_data.h"

namespace halvane {

// A failure of the CPU usage sampler, with one of the sampler's fixed messages.
class CpuSamplerError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Measures how busy the processors are, as a fraction 0..1 per instance. On the NT family it
// reads the processor object of the performance data and compares two successive snapshots;
// on the Windows 95 family it reads the percentage of the dynamic statistics. One per program,
// made while the program starts and destroyed when it ends; used from the GUI thread only.
class CpuUsageSampler {
  public:
    static constexpr std::uint32_t kInitialBufferSize = 8192;
    static constexpr std::uint32_t kBufferStep = 4096;
    // A snapshot that will not fit in this much is given up.
    static constexpr std::uint32_t kMaxBufferSize = 16u << 20;
    static constexpr std::uint32_t kNtPlatformId = 2;  // VER_PLATFORM_WIN32_NT

    static const char* const kVersionMessage;
    static const char* const kIndexMessage;
    static const char* const kObjectMessage;
    static const char* const kCounterMessage;
    static const char* const kStartMessage;
    static const char* const kReadMessage;

    // Start-up. `platformId` is what GetVersionExA reported, nothing when the call failed
    // (raises kVersionMessage).
    CpuUsageSampler(platform::PerformanceDataOperations& data,
                    std::optional<std::uint32_t> platformId);
    // Shutdown: on the Windows 95 family the statistics are stopped.
    ~CpuUsageSampler();
    CpuUsageSampler(const CpuUsageSampler&) = delete;
    CpuUsageSampler& operator=(const CpuUsageSampler&) = delete;

    // Takes one sample. A failure changes nothing of the previous sample.
    void CollectCpuData();
    // The number of instances: 1 on the Windows 95 family, else ProcessorCount (collecting
    // first while nothing has been collected).
    int GetCpuCount();
    // The usage of one instance, 1.0 meaning fully busy, from the last two samples.
    double GetCpuUsage(int index);

    bool isNtFamily() const { return ntFamily_; }
    std::uint32_t bufferSize() const { return bufferSize_; }
    int processorCount() const { return processorCount_; }

  private:
    void collectNt();
    void collectLegacy();
    void stopLegacy();

    platform::PerformanceDataOperations& data_;
    bool ntFamily_ = false;

    // NT family
    std::vector<std::uint8_t> buffer_;
    std::uint32_t bufferSize_ = kInitialBufferSize;
    int processorCount_ = -1;
    std::vector<std::int64_t> current_;
    std::vector<std::int64_t> previous_;
    std::vector<std::int64_t> incoming_;  // a snapshot's counters before they are taken over
    std::int64_t sampleTime_ = 0;
    std::int64_t previousSampleTime_ = 0;

    // Windows 95 family
    bool collecting_ = false;
    platform::StatisticsKey statisticsKey_ = 0;
    std::uint32_t legacyUsage_ = 0;
};

}  // namespace halvane
