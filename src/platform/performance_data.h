#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace halvane::platform {

// Result codes of the registry calls, numbered as on Windows.
inline constexpr std::int32_t kErrorSuccess = 0;
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorMoreData = 234;

// A SYSTEMTIME, as it stands in a performance data block's header.
struct SystemTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0;
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t milliseconds = 0;
};

// The Windows performance data, one method per call that reading it makes (see
// PerformanceSnapshotTimes). Names are plain ANSI strings, as the calls take them.
class PerformanceDataOperations {
  public:
    virtual ~PerformanceDataOperations() = default;

    // RegQueryValueExA on HKEY_PERFORMANCE_DATA with no type: `size` holds the buffer's size on
    // entry and the bytes written on success. Returns kErrorSuccess, kErrorMoreData when the
    // block does not fit (the buffer's contents are then of no use), or another error code.
    virtual std::int32_t queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                              std::uint32_t& size) = 0;

    // SystemTimeToFileTime: 100-ns units since 1601-01-01; nothing when a field is out of range.
    virtual std::optional<std::int64_t> systemTimeToFileTime(const SystemTime& time) = 0;
};

// The documented layout of a performance data block: the fields that reading it uses, as byte
// offsets inside their records.
namespace perf {

inline constexpr std::uint32_t kProcessorObject = 238;     // "Processor"
inline constexpr std::uint32_t kProcessorTimeCounter = 6;  // "% Processor Time" (idle time)
inline constexpr char kProcessorObjectName[] = "238";      // the value name that asks for it

// PERF_DATA_BLOCK
inline constexpr std::size_t kBlockSignature = 0x00;  // "PERF" in UTF-16
inline constexpr std::size_t kBlockLittleEndian = 0x08;
inline constexpr std::size_t kBlockVersion = 0x0C;
inline constexpr std::size_t kBlockRevision = 0x10;
inline constexpr std::size_t kBlockTotalByteLength = 0x14;
inline constexpr std::size_t kBlockHeaderLength = 0x18;
inline constexpr std::size_t kBlockNumObjectTypes = 0x1C;
inline constexpr std::size_t kBlockDefaultObject = 0x20;
inline constexpr std::size_t kBlockSystemTime = 0x24;  // a SYSTEMTIME, 16 bytes
inline constexpr std::size_t kBlockPerfTime = 0x38;
inline constexpr std::size_t kBlockPerfFreq = 0x40;
inline constexpr std::size_t kBlockPerfTime100nSec = 0x48;
inline constexpr std::size_t kBlockSize = 0x58;

// PERF_OBJECT_TYPE
inline constexpr std::size_t kObjectTotalByteLength = 0x00;
inline constexpr std::size_t kObjectDefinitionLength = 0x04;
inline constexpr std::size_t kObjectHeaderLength = 0x08;
inline constexpr std::size_t kObjectNameTitleIndex = 0x0C;
inline constexpr std::size_t kObjectDetailLevel = 0x1C;
inline constexpr std::size_t kObjectNumCounters = 0x20;
inline constexpr std::size_t kObjectDefaultCounter = 0x24;
inline constexpr std::size_t kObjectNumInstances = 0x28;
inline constexpr std::size_t kObjectCodePage = 0x2C;
inline constexpr std::size_t kObjectPerfTime = 0x30;
inline constexpr std::size_t kObjectPerfFreq = 0x38;
inline constexpr std::size_t kObjectSize = 0x40;

// PERF_COUNTER_DEFINITION
inline constexpr std::size_t kCounterByteLength = 0x00;
inline constexpr std::size_t kCounterNameTitleIndex = 0x04;
inline constexpr std::size_t kCounterDetailLevel = 0x18;
inline constexpr std::size_t kCounterType = 0x1C;
inline constexpr std::size_t kCounterSize = 0x20;
inline constexpr std::size_t kCounterOffset = 0x24;
inline constexpr std::size_t kCounterDefinitionSize = 0x28;

// PERF_INSTANCE_DEFINITION
inline constexpr std::size_t kInstanceByteLength = 0x00;
inline constexpr std::size_t kInstanceUniqueId = 0x0C;
inline constexpr std::size_t kInstanceNameOffset = 0x10;
inline constexpr std::size_t kInstanceNameLength = 0x14;
inline constexpr std::size_t kInstanceSize = 0x18;

// PERF_COUNTER_BLOCK
inline constexpr std::size_t kCounterBlockByteLength = 0x00;

inline constexpr std::uint32_t kDetailNovice = 100;               // PERF_DETAIL_NOVICE
inline constexpr std::uint32_t kNoUniqueId = 0xFFFFFFFFu;         // PERF_NO_UNIQUE_ID
inline constexpr std::uint32_t k100nsTimerInverse = 0x21510500u;  // PERF_100NSEC_TIMER_INV

}  // namespace perf

}  // namespace halvane::platform
