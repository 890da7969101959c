/*
 * Reads each instance's idle and total times from the platform source into incoming_, keeps the
 * last two readings as current_ and previous_, and turns their difference into a busy fraction.
 * The first collect, made directly or through count() or usage(), fixes processorCount_ and fills
 * both buffers with value-initialised times, so the first usage() measures against those.
 */
#include "schedulers/cpu_usage_sampler.h"

#include <algorithm>

namespace halvane {

const char* const CpuUsageSampler::kIndexMessage = "CPU index out of bounds";
const char* const CpuUsageSampler::kObjectMessage =
    "Unable to locate the \"Processor\" performance object";
const char* const CpuUsageSampler::kCounterMessage =
    "Unable to locate the \"% of CPU usage\" performance counter";

namespace {

// 64-bit difference that wraps instead of overflowing.
std::int64_t difference(std::int64_t later, std::int64_t earlier) {
    // Subtracting as unsigned gives the two's-complement difference, so a counter that wrapped
    // past the int64 maximum still yields its small forward step, where signed subtraction would
    // overflow.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(later) -
                                     static_cast<std::uint64_t>(earlier));
}

}  // namespace

CpuUsageSampler::CpuUsageSampler(platform::ProcessorTimes& source) : source_(source) {}

void CpuUsageSampler::collect() {
    switch (source_.read(incoming_)) {
        case platform::ProcessorTimes::Reading::Done:
            break;
        case platform::ProcessorTimes::Reading::NoProcessors:
            throw CpuSamplerError(kObjectMessage);
        case platform::ProcessorTimes::Reading::NoIdleTimes:
            throw CpuSamplerError(kCounterMessage);
    }
    // -1 means nothing has been collected yet; only the first successful reading sets the count,
    // and copy_n below ignores any extra instances in later readings.
    if (processorCount_ == -1) {
        processorCount_ = static_cast<int>(incoming_.size());
        current_.assign(incoming_.size(), {});
        previous_.assign(incoming_.size(), {});
    }
    // A reading with fewer instances than the first one has no value for some of them.
    if (incoming_.size() < current_.size()) {
        throw CpuSamplerError(kCounterMessage);
    }
    // The old current becomes previous without copying, and the new current reuses the old
    // previous storage; a throw above leaves both untouched.
    previous_.swap(current_);
    std::copy_n(incoming_.begin(), current_.size(), current_.begin());
}

int CpuUsageSampler::count() {
    if (processorCount_ == -1) {
        collect();
    }
    return processorCount_;
}

double CpuUsageSampler::usage(int index) {
    if (processorCount_ == -1) {
        collect();
    }
    if (index < 0 || index >= processorCount_) {
        throw CpuSamplerError(kIndexMessage);
    }
    const auto i = static_cast<std::size_t>(index);
    const std::int64_t elapsed = difference(current_[i].total, previous_[i].total);
    // Two readings with the same total would otherwise divide by zero.
    if (elapsed == 0) {
        return 0.0;
    }
    const std::int64_t idle = difference(current_[i].idle, previous_[i].idle);
    // Example: total advanced by 1000 and idle by 250 gives 1 - 0.25 = 0.75.
    return 1.0 - static_cast<double>(idle) / static_cast<double>(elapsed);
}

}  // namespace halvane
