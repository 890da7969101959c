#include "platform/performance_snapshot.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace halvane::platform {

namespace {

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

    std::optional<SystemTime> systemTime(std::uint64_t offset) const {
        std::uint16_t fields[8];
        if (offset > end_ || end_ - offset < sizeof fields) {
            return std::nullopt;
        }
        std::memcpy(fields, data_ + offset, sizeof fields);
        return SystemTime{fields[0], fields[1], fields[2], fields[3],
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

}  // namespace

PerformanceSnapshotTimes::PerformanceSnapshotTimes(PerformanceDataOperations& data)
    : data_(data), buffer_(kInitialBufferSize, 0) {}

ProcessorTimes::Reading PerformanceSnapshotTimes::read(std::vector<ProcessorTime>& times) {
    // The platform says how much it wrote only on success; until then the buffer grows in
    // fixed steps and keeps its size for the next readings.
    std::uint32_t size = bufferSize_;
    std::int32_t result =
        data_.queryPerformanceData(perf::kProcessorObjectName, buffer_.data(), size);
    while (result == kErrorMoreData) {
        if (bufferSize_ > kMaxBufferSize - kBufferStep) {
            return Reading::NoProcessors;
        }
        bufferSize_ += kBufferStep;
        buffer_.resize(bufferSize_, 0);
        size = bufferSize_;
        result = data_.queryPerformanceData(perf::kProcessorObjectName, buffer_.data(), size);
    }
    if (result != kErrorSuccess) {
        // The buffer holds nothing new: reading it again would pass an old snapshot off as a
        // new one.
        return Reading::NoProcessors;
    }

    BlockReader reader(buffer_.data(), std::min(size, bufferSize_));
    const auto headerLength = reader.u32(perf::kBlockHeaderLength);
    const auto objectCount = reader.u32(perf::kBlockNumObjectTypes);
    const auto stamp = reader.systemTime(perf::kBlockSystemTime);
    if (!headerLength || !objectCount || !stamp) {
        return Reading::NoProcessors;
    }
    const auto object =
        findRecord(reader, *headerLength, *objectCount, perf::kObjectTotalByteLength,
                   perf::kObjectNameTitleIndex, perf::kProcessorObject);
    if (!object) {
        return Reading::NoProcessors;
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
        return Reading::NoProcessors;
    }
    reader.limitTo(*object + *objectLength);

    const auto counter =
        findRecord(reader, *object + *objectHeaderLength, *counterCount, perf::kCounterByteLength,
                   perf::kCounterNameTitleIndex, perf::kProcessorTimeCounter);
    const auto counterOffset = counter ? reader.u32(*counter + perf::kCounterOffset) : std::nullopt;
    if (!counterOffset) {
        return Reading::NoIdleTimes;
    }

    times.resize(static_cast<std::size_t>(*instanceCount));
    std::uint64_t instance = *object + *definitionLength;
    for (ProcessorTime& time : times) {
        const auto instanceLength = reader.u32(instance + perf::kInstanceByteLength);
        const std::uint64_t counterBlock = instance + instanceLength.value_or(0);
        const auto blockLength = reader.u32(counterBlock + perf::kCounterBlockByteLength);
        const auto value = reader.read<std::int64_t>(counterBlock + *counterOffset);
        if (!instanceLength || !blockLength || !value) {
            return Reading::NoIdleTimes;
        }
        // The counter is the idle time; every instance was there for the whole time stamp.
        time = ProcessorTime{*value, *sampleTime};
        instance = counterBlock + *blockLength;
    }
    return Reading::Done;
}

}  // namespace halvane::platform
