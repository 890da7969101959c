/*
 * Builds fake performance data blocks byte by byte: a fixed-size header, then for each object its
 * header, its counter definitions and its instances, each instance followed by a counter block.
 * Every field is written with put(), which grows the buffer as needed. The offsets kept in
 * objectAt, counterAt and instanceAt let tests damage particular records afterwards. Length fields
 * are filled in once the parts they cover have been appended.
 */
#include "support/perf_block_builder.h"

#include <cstring>
#include <string>

#include "platform/file_time.h"

namespace halvane::testing {

namespace perf = platform::perf;

namespace {

template <typename T>
void put(std::vector<std::uint8_t>& bytes, std::size_t offset, T value) {
    // A write past the end first grows the buffer with zero bytes, so fields may be set in any
    // order.
    if (bytes.size() < offset + sizeof(T)) {
        bytes.resize(offset + sizeof(T));
    }
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

std::size_t roundUp8(std::size_t n) {
    // Rounds up to a multiple of 8: 13 gives 16, 16 stays 16 and 0 stays 0.
    return (n + 7) / 8 * 8;
}

}  // namespace

// Each idle time becomes an instance holding that single value, for the default counter.
PerfObject ProcessorObject(const std::vector<std::int64_t>& idleTimes) {
    PerfObject object;
    for (std::int64_t idle : idleTimes) {
        object.instances.push_back({idle});
    }
    return object;
}

void PerfBlock::put32(std::size_t offset, std::uint32_t value) {
    put(bytes, offset, value);
}

PerfBlock BuildPerfBlock(const std::vector<PerfObject>& objects, std::int64_t time) {
    PerfBlock block;
    std::vector<std::uint8_t>& b = block.bytes;
    b.assign(perf::kBlockSize, 0);
    const char* signature = "PERF";
    // Each letter is stored as a 16-bit unit, which takes eight bytes in all.
    for (int i = 0; i < 4; ++i) {
        put<std::uint16_t>(b, perf::kBlockSignature + 2 * i, signature[i]);
    }
    put<std::uint32_t>(b, perf::kBlockLittleEndian, 1);
    put<std::uint32_t>(b, perf::kBlockHeaderLength, perf::kBlockSize);
    put<std::uint32_t>(b, perf::kBlockNumObjectTypes, static_cast<std::uint32_t>(objects.size()));
    // The header's time stamp is the broken-down form of `time`, written as eight 16-bit fields in
    // order.
    const platform::SystemTime stamp = platform::systemTimeFromFileTime(time);
    const std::uint16_t fields[8] = {stamp.year, stamp.month,  stamp.dayOfWeek, stamp.day,
                                     stamp.hour, stamp.minute, stamp.second,    stamp.milliseconds};
    for (int i = 0; i < 8; ++i) {
        put(b, perf::kBlockSystemTime + 2 * i, fields[i]);
    }

    for (const PerfObject& object : objects) {
        // Objects follow one another, each starting where the buffer ends at that moment.
        const std::size_t at = b.size();
        block.objectAt.push_back(at);
        block.counterAt.emplace_back();
        block.instanceAt.emplace_back();
        b.resize(at + perf::kObjectSize);
        put<std::uint32_t>(b, at + perf::kObjectHeaderLength, perf::kObjectSize);
        put<std::uint32_t>(b, at + perf::kObjectNameTitleIndex, object.title);
        put<std::uint32_t>(b, at + perf::kObjectNumCounters,
                           static_cast<std::uint32_t>(object.counters.size()));
        put<std::int32_t>(b, at + perf::kObjectNumInstances,
                          static_cast<std::int32_t>(object.instances.size()));
        // Starts at 8 so that a counter block is never shorter than 8 bytes; each counter widens
        // it to its offset plus 8, so offsets 8 and 24 give 32.
        std::size_t blockLength = 8;
        for (const PerfCounter& counter : object.counters) {
            const std::size_t definition = b.size();
            block.counterAt.back().push_back(definition);
            b.resize(definition + perf::kCounterDefinitionSize);
            put<std::uint32_t>(b, definition + perf::kCounterByteLength,
                               perf::kCounterDefinitionSize);
            put<std::uint32_t>(b, definition + perf::kCounterNameTitleIndex, counter.title);
            put<std::uint32_t>(b, definition + perf::kCounterSize, 8);
            put<std::uint32_t>(b, definition + perf::kCounterOffset, counter.offset);
            blockLength = std::max<std::size_t>(blockLength, counter.offset + 8);
        }
        // The definition length spans the object header and its counter definitions, and it is
        // measured before any instance is added.
        put<std::uint32_t>(b, at + perf::kObjectDefinitionLength,
                           static_cast<std::uint32_t>(b.size() - at));
        blockLength = roundUp8(blockLength);
        for (std::size_t i = 0; i < object.instances.size(); ++i) {
            const std::size_t instance = b.size();
            block.instanceAt.back().push_back(instance);
            const std::string name = std::to_string(i);
            // The name is the index in decimal as 16-bit units plus a terminator: instance 12 is
            // named "12" and takes 6 name bytes.
            const std::size_t nameBytes = 2 * (name.size() + 1);
            const std::size_t definitionLength = roundUp8(perf::kInstanceSize + nameBytes);
            b.resize(instance + definitionLength + blockLength);
            put<std::uint32_t>(b, instance + perf::kInstanceByteLength,
                               static_cast<std::uint32_t>(definitionLength));
            put<std::uint32_t>(b, instance + perf::kInstanceNameOffset, perf::kInstanceSize);
            put<std::uint32_t>(b, instance + perf::kInstanceNameLength,
                               static_cast<std::uint32_t>(nameBytes));
            for (std::size_t c = 0; c < name.size(); ++c) {
                put<std::uint16_t>(b, instance + perf::kInstanceSize + 2 * c, name[c]);
            }
            const std::size_t counterBlock = instance + definitionLength;
            put<std::uint32_t>(b, counterBlock + perf::kCounterBlockByteLength,
                               static_cast<std::uint32_t>(blockLength));
            for (std::size_t c = 0; c < object.counters.size(); ++c) {
                // A counter with no value given in the instance is written as 0, and values beyond
                // the counters are ignored.
                put<std::int64_t>(b, counterBlock + object.counters[c].offset,
                                  c < object.instances[i].size() ? object.instances[i][c] : 0);
            }
        }
        // The total spans this object with all its instances, so it is written last.
        put<std::uint32_t>(b, at + perf::kObjectTotalByteLength,
                           static_cast<std::uint32_t>(b.size() - at));
    }
    // In the same way, the block's total length covers every object.
    put<std::uint32_t>(b, perf::kBlockTotalByteLength, static_cast<std::uint32_t>(b.size()));
    return block;
}

}  // namespace halvane::testing
