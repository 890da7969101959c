#include "schedulers/cpu_usage_sampler.h"

#include <algorithm>
#include <cstring>

namespace halvane {

namespace perf = platform::perf;

const char* const CpuUsageSampler::kVersionMessage = "Can't get the Windows version";
const char* const CpuUsageSampler::kIndexMessage = "CPU index out of bounds";
const char* const CpuUsageSampler::kObjectMessage =
    "Unable to locate the \"Processor\" performance object";
const char* const CpuUsageSampler::kCounterMessage =
    "Unable to locate the \"% of CPU usage\" performance counter";
const char* const CpuUsageSampler::kStartMessage = "Unable to start performance monitoring";
const char* const CpuUsageSampler::kReadMessage = "Unable to read performance data";

namespace {

constexpr char kStartStatKey[] = "PerfStats\\StartStat";
constexpr char kStatDataKey[] = "PerfStats\\StatData";
constexpr char kStopStatKey[] = "PerfStats\\StopStat";
constexpr char kCpuUsageValue[] = "KERNEL\\CPUUsage";

// Reads fields of a snapshot, each only when it lies wholly inside the bytes the query returned
// (and, once limited, inside the record being walked). Offsets are 64-bit so that adding a
// length read from the block can never wrap.
class BlockReader {
  public:
    BlockReader(const std::uint8_t* data, std::uint64_t size) : data_(data), end_(size) {}

    void limitTo(std::uint64_t end) { end_ = std::min(end_, end); }

    template <typename T>
    std::optional<T> read(std::uint64_t offset) const {
        if (offset > end_ || end_ - offset < sizeof(T)) {
            return std::nullopt;
        }
        T value;
        std::memcpy(&value, data_ + offset, sizeof(T));
        return value;
    }
    std::optional<std::uint32_t> u32(std::uint64_t offset) const {
        return read<std::uint32_t>(offset);
    }

    std::optional<platform::SystemTime> systemTime(std::uint64_t offset) const {
        std::uint16_t fields[8];
        if (offset > end_ || end_ - offset < sizeof fields) {
            return std::nullopt;
        }
        std::memcpy(fields, data_ + offset, sizeof fields);
        return platform::SystemTime{fields[0], fields[1], fields[2], fields[3],
                                    fields[4], fields[5], fields[6], fields[7]};
    }

  private:
    const std::uint8_t* data_;
    std::uint64_t end_;
};

// Walks a chain of records: up to `count` of them from `first`, each followed by the next at
// its own length. Returns the offset of the first whose title index (at `titleField`) is
// `wanted`, or nothing when none is, or the chain leaves the bytes.
std::optional<std::uint64_t> findRecord(const BlockReader& reader, std::uint64_t first,
                                        std::uint32_t count, std::size_t lengthField,
                                        std::size_t titleField, std::uint32_t wanted) {
    std::uint64_t record = first;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto title = reader.u32(record + titleField);
        if (!title) {
            return std::nullopt;
        }
        if (*title == wanted) {
            return record;
        }
        const auto length = reader.u32(record + lengthField);
        if (!length || *length == 0) {
            return std::nullopt;
        }
        record += *length;
    }
    return std::nullopt;
}

// 64-bit difference that wraps instead of overflowing.
std::int64_t difference(std::int64_t later, std::int64_t earlier) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(later) -
                                     static_cast<std::uint64_t>(earlier));
}

}  // namespace

CpuUsageSampler::CpuUsageSampler(platform::PerformanceDataOperations& data,
                                 std::optional<std::uint32_t> platformId)
    : data_(data), buffer_(kInitialBufferSize, 0) {
    if (!platformId) {
        throw CpuSamplerError(kVersionMessage);
    }
    ntFamily_ = *platformId == kNtPlatformId;
}

CpuUsageSampler::~CpuUsageSampler() {
    if (!ntFamily_) {
        stopLegacy();
    }
}

void CpuUsageSampler::CollectCpuData() {
    if (ntFamily_) {
        collectNt();
    } else {
        collectLegacy();
    }
}

int CpuUsageSampler::GetCpuCount() {
    if (!ntFamily_) {
        return 1;
    }
    if (processorCount_ == -1) {
        collectNt();
    }
    return processorCount_;
}

double CpuUsageSampler::GetCpuUsage(int index) {
    if (!ntFamily_) {
        if (index != 0) {
            throw CpuSamplerError(kIndexMessage);
        }
        if (!collecting_) {
            collectLegacy();
        }
        return legacyUsage_ / 100.0;
    }
    if (processorCount_ == -1) {
        collectNt();
    }
    if (index < 0 || index >= processorCount_) {
        throw CpuSamplerError(kIndexMessage);
    }
    if (sampleTime_ == previousSampleTime_) {
        return 0.0;
    }
    const auto i = static_cast<std::size_t>(index);
    const std::int64_t idle = difference(current_[i], previous_[i]);
    const std::int64_t elapsed = difference(sampleTime_, previousSampleTime_);
    return 1.0 - static_cast<double>(idle) / static_cast<double>(elapsed);
}

void CpuUsageSampler::collectNt() {
    // The platform says how much it wrote only on success; until then the buffer grows in
    // fixed steps and keeps its size for the next collections.
    std::uint32_t size = bufferSize_;
    std::int32_t result =
        data_.queryPerformanceData(perf::kProcessorObjectName, buffer_.data(), size);
    while (result == platform::kErrorMoreData) {
        if (bufferSize_ > kMaxBufferSize - kBufferStep) {
            throw CpuSamplerError(kObjectMessage);
        }
        bufferSize_ += kBufferStep;
        buffer_.resize(bufferSize_, 0);
        size = bufferSize_;
        result = data_.queryPerformanceData(perf::kProcessorObjectName, buffer_.data(), size);
    }
    if (result != platform::kErrorSuccess) {
        // The buffer holds nothing new: parsing it again would pass an old snapshot off as
        // a new one.
        throw CpuSamplerError(kObjectMessage);
    }

    BlockReader reader(buffer_.data(), std::min(size, bufferSize_));
    const auto headerLength = reader.u32(perf::kBlockHeaderLength);
    const auto objectCount = reader.u32(perf::kBlockNumObjectTypes);
    const auto stamp = reader.systemTime(perf::kBlockSystemTime);
    if (!headerLength || !objectCount || !stamp) {
        throw CpuSamplerError(kObjectMessage);
    }
    const auto object =
        findRecord(reader, *headerLength, *objectCount, perf::kObjectTotalByteLength,
                   perf::kObjectNameTitleIndex, perf::kProcessorObject);
    if (!object) {
        throw CpuSamplerError(kObjectMessage);
    }
    const auto objectLength = reader.u32(*object + perf::kObjectTotalByteLength);
    const auto definitionLength = reader.u32(*object + perf::kObjectDefinitionLength);
    const auto objectHeaderLength = reader.u32(*object + perf::kObjectHeaderLength);
    const auto counterCount = reader.u32(*object + perf::kObjectNumCounters);
    const auto instanceCount = reader.read<std::int32_t>(*object + perf::kObjectNumInstances);
    const auto sampleTime = data_.systemTimeToFileTime(*stamp);
    // Every instance takes at least its definition and a counter block.
    const std::uint64_t smallestInstance = perf::kInstanceSize + sizeof(std::uint32_t);
    if (!objectLength || !definitionLength || !objectHeaderLength || !counterCount ||
        !instanceCount || *instanceCount < 0 ||
        static_cast<std::uint64_t>(*instanceCount) * smallestInstance > size || !sampleTime) {
        throw CpuSamplerError(kObjectMessage);
    }
    reader.limitTo(*object + *objectLength);

    if (processorCount_ == -1) {
        processorCount_ = *instanceCount;
        current_.assign(static_cast<std::size_t>(processorCount_), 0);
        previous_.assign(static_cast<std::size_t>(processorCount_), 0);
        incoming_.assign(static_cast<std::size_t>(processorCount_), 0);
    }

    const auto counter =
        findRecord(reader, *object + *objectHeaderLength, *counterCount, perf::kCounterByteLength,
                   perf::kCounterNameTitleIndex, perf::kProcessorTimeCounter);
    const auto counterOffset = counter ? reader.u32(*counter + perf::kCounterOffset) : std::nullopt;
    // A snapshot with fewer instances than the first one has no value for some of them.
    if (!counterOffset || *instanceCount < processorCount_) {
        throw CpuSamplerError(kCounterMessage);
    }

    std::uint64_t instance = *object + *definitionLength;
    for (std::size_t i = 0; i < incoming_.size(); ++i) {
        const auto instanceLength = reader.u32(instance + perf::kInstanceByteLength);
        const std::uint64_t counterBlock = instance + instanceLength.value_or(0);
        const auto blockLength = reader.u32(counterBlock + perf::kCounterBlockByteLength);
        const auto value = reader.read<std::int64_t>(counterBlock + *counterOffset);
        if (!instanceLength || !blockLength || !value) {
            throw CpuSamplerError(kCounterMessage);
        }
        incoming_[i] = *value;
        instance = counterBlock + *blockLength;
    }

    previous_.swap(current_);
    std::copy(incoming_.begin(), incoming_.end(), current_.begin());
    previousSampleTime_ = sampleTime_;
    sampleTime_ = *sampleTime;
}

void CpuUsageSampler::collectLegacy() {
    std::uint32_t value = 0;
    if (!collecting_) {
        const platform::StatisticsKey start =
            data_.openStatisticsKey(kStartStatKey, perf::kStatisticsAllAccess);
        if (start == 0) {
            throw CpuSamplerError(kStartMessage);
        }
        // Reading this value starts the statistics.
        if (data_.queryStatisticsValue(start, kCpuUsageValue, value)) {
            legacyUsage_ = value;
        }
        data_.closeStatisticsKey(start);
        statisticsKey_ = data_.openStatisticsKey(kStatDataKey, perf::kStatisticsRead);
        if (statisticsKey_ == 0) {
            throw CpuSamplerError(kReadMessage);
        }
        collecting_ = true;
    }
    // Two readings in succession; the second is the one kept.
    for (int reading = 0; reading < 2; ++reading) {
        if (data_.queryStatisticsValue(statisticsKey_, kCpuUsageValue, value)) {
            legacyUsage_ = value;
        }
    }
}

void CpuUsageSampler::stopLegacy() {
    if (!collecting_) {
        return;
    }
    collecting_ = false;
    data_.closeStatisticsKey(statisticsKey_);
    statisticsKey_ = 0;
    // Reading this value stops the statistics.
    const platform::StatisticsKey stop =
        data_.openStatisticsKey(kStopStatKey, perf::kStatisticsAllAccess);
    if (stop != 0) {
        std::uint32_t value = 0;
        data_.queryStatisticsValue(stop, kCpuUsageValue, value);
        data_.closeStatisticsKey(stop);
    }
}

}  // namespace halvane
