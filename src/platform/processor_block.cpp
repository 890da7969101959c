/*
 * Builds a performance data block in the layout described in performance_data.h, so the reader
 * that walks the system's snapshots can walk this one the same way. The layout is fixed: the block
 * header, one object header, one counter definition, then the instances at a constant stride. Each
 * instance is its definition, a 16-byte name field and a 16-byte counter block. The caller sizes
 * the buffer with processorBlockSize() and lays it out with writeProcessorBlock(). After that,
 * setProcessorIdleTime() only patches one value in place.
 */
#include "platform/processor_block.h"

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstring>

namespace halvane::platform {

namespace {

// Used as the frequency, so the 100-ns time and the performance time hold the same count.
constexpr std::int64_t kTicksPerSecond100ns = 10'000'000;
// "8191" needs 10 bytes with its zero and "_Total" needs 14, so both fit in 16.
constexpr std::size_t kNameField = 16;  // room for "_Total" and "8191" in UTF-16, with the zero
constexpr std::size_t kCounterBlockSize = 16;
// 24 + 16 + 16 = 56 bytes per instance.
constexpr std::size_t kInstanceStride = perf::kInstanceSize + kNameField + kCounterBlockSize;
constexpr std::size_t kObjectStart = perf::kBlockSize;
constexpr std::size_t kCounterStart = kObjectStart + perf::kObjectSize;
// The object starts at 88, the counter definition at 88 + 64 = 152, and the first instance at 152
// + 40 = 192.
constexpr std::size_t kFirstInstance = kCounterStart + perf::kCounterDefinitionSize;
// The block's length sits at 0, and the 64-bit value sits at 8 through 15, inside the 16-byte
// block.
constexpr std::uint32_t kValueOffset = 8;  // the counter's place in each counter block

void put16(std::uint8_t* at, std::uint16_t value) {
    std::memcpy(at, &value, sizeof value);
}
void put32(std::uint8_t* at, std::uint32_t value) {
    std::memcpy(at, &value, sizeof value);
}
void put64(std::uint8_t* at, std::int64_t value) {
    std::memcpy(at, &value, sizeof value);
}

// For instance 2: 192 + 2 × 56 + 24 + 16 = 344.
std::uint8_t* counterBlockOf(std::uint8_t* block, std::uint32_t instance) {
    return block + kFirstInstance + kInstanceStride * instance + perf::kInstanceSize + kNameField;
}

}  // namespace

// For 4 instances: 192 + 4 × 56 = 416 bytes.
std::uint32_t processorBlockSize(std::uint32_t instances) {
    return static_cast<std::uint32_t>(kFirstInstance + kInstanceStride * instances);
}

void writeProcessorBlock(std::uint8_t* block, std::uint32_t instances, const SystemTime& stamp,
                         std::int64_t now) {
    const std::uint32_t size = processorBlockSize(instances);
    // Zeroing gives every field not written below its 0, and it gives the names their terminating
    // zero.
    std::memset(block, 0, size);

    for (int i = 0; i < 4; ++i) {
        put16(block + perf::kBlockSignature + 2 * i, static_cast<std::uint16_t>("PERF"[i]));
    }
    put32(block + perf::kBlockLittleEndian, std::endian::native == std::endian::little ? 1 : 0);
    put32(block + perf::kBlockVersion, 1);
    put32(block + perf::kBlockRevision, 1);
    put32(block + perf::kBlockTotalByteLength, size);
    // The object follows right after the 88-byte header, at kObjectStart.
    put32(block + perf::kBlockHeaderLength, perf::kBlockSize);
    put32(block + perf::kBlockNumObjectTypes, 1);
    put32(block + perf::kBlockDefaultObject, perf::kProcessorObject);
    const std::uint16_t fields[8] = {stamp.year, stamp.month,  stamp.dayOfWeek, stamp.day,
                                     stamp.hour, stamp.minute, stamp.second,    stamp.milliseconds};
    for (int i = 0; i < 8; ++i) {
        put16(block + perf::kBlockSystemTime + 2 * i, fields[i]);
    }
    put64(block + perf::kBlockPerfTime, now);
    put64(block + perf::kBlockPerfFreq, kTicksPerSecond100ns);
    put64(block + perf::kBlockPerfTime100nSec, now);

    std::uint8_t* object = block + kObjectStart;
    // The object runs to the block's end, so a reader limited to it still reaches the last
    // instance: 416 − 88 = 328 for 4 instances.
    put32(object + perf::kObjectTotalByteLength, static_cast<std::uint32_t>(size - kObjectStart));
    // 192 − 88 = 104 bytes, covering the object header and the one counter definition, so the
    // first instance is found at object + 104.
    put32(object + perf::kObjectDefinitionLength,
          static_cast<std::uint32_t>(kFirstInstance - kObjectStart));
    put32(object + perf::kObjectHeaderLength, perf::kObjectSize);
    put32(object + perf::kObjectNameTitleIndex, perf::kProcessorObject);
    put32(object + perf::kObjectDetailLevel, perf::kDetailNovice);
    put32(object + perf::kObjectNumCounters, 1);
    put32(object + perf::kObjectNumInstances, instances);
    put64(object + perf::kObjectPerfTime, now);
    put64(object + perf::kObjectPerfFreq, kTicksPerSecond100ns);

    std::uint8_t* counter = block + kCounterStart;
    put32(counter + perf::kCounterByteLength, perf::kCounterDefinitionSize);
    put32(counter + perf::kCounterNameTitleIndex, perf::kProcessorTimeCounter);
    put32(counter + perf::kCounterDetailLevel, perf::kDetailNovice);
    put32(counter + perf::kCounterType, perf::k100nsTimerInverse);
    put32(counter + perf::kCounterSize, 8);
    put32(counter + perf::kCounterOffset, kValueOffset);

    for (std::uint32_t i = 0; i < instances; ++i) {
        std::uint8_t* instance = block + kFirstInstance + kInstanceStride * i;
        const bool total = i + 1 == instances;
        char name[8] = "_Total";
        std::size_t nameLength = 6;
        if (!total) {
            // to_chars writes the index's decimal digits without a zero and returns their end, so
            // 12 gives "12" and a length of 2.
            nameLength = static_cast<std::size_t>(std::to_chars(name, name + 7, i).ptr - name);
        }
        // This covers the definition and the name field, so the counter block follows at instance
        // + 40, where counterBlockOf() puts it.
        put32(instance + perf::kInstanceByteLength,
              static_cast<std::uint32_t>(perf::kInstanceSize + kNameField));
        put32(instance + perf::kInstanceUniqueId, perf::kNoUniqueId);
        put32(instance + perf::kInstanceNameOffset, perf::kInstanceSize);
        // The length is in bytes with the terminating zero, so "_Total" gives 14.
        put32(instance + perf::kInstanceNameLength, static_cast<std::uint32_t>(2 * nameLength + 2));
        for (std::size_t c = 0; c < nameLength; ++c) {
            put16(instance + perf::kInstanceSize + 2 * c, static_cast<std::uint16_t>(name[c]));
        }
        // Stepping on by this length gives 40 + 16 = 56 bytes, the stride, so a reader's walk
        // lands on the next instance.
        put32(counterBlockOf(block, i) + perf::kCounterBlockByteLength, kCounterBlockSize);
    }
}

// Nothing checks `instance`: it must be below the count the block was written with.
void setProcessorIdleTime(std::uint8_t* block, std::uint32_t instance, std::int64_t idle) {
    put64(counterBlockOf(block, instance) + kValueOffset, idle);
}

}  // namespace halvane::platform
