#include "platform/windows/win_performance_data.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winperf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/processor_block.h"

namespace halvane::platform {

namespace {

// The offsets the sampler reads are those of the platform's own records.
static_assert(offsetof(PERF_DATA_BLOCK, TotalByteLength) == perf::kBlockTotalByteLength);
static_assert(offsetof(PERF_DATA_BLOCK, HeaderLength) == perf::kBlockHeaderLength);
static_assert(offsetof(PERF_DATA_BLOCK, NumObjectTypes) == perf::kBlockNumObjectTypes);
static_assert(offsetof(PERF_DATA_BLOCK, SystemTime) == perf::kBlockSystemTime);
static_assert(offsetof(PERF_DATA_BLOCK, PerfTime100nSec) == perf::kBlockPerfTime100nSec);
static_assert(sizeof(PERF_DATA_BLOCK) == perf::kBlockSize);
static_assert(offsetof(PERF_OBJECT_TYPE, ObjectNameTitleIndex) == perf::kObjectNameTitleIndex);
static_assert(offsetof(PERF_OBJECT_TYPE, NumCounters) == perf::kObjectNumCounters);
static_assert(offsetof(PERF_OBJECT_TYPE, NumInstances) == perf::kObjectNumInstances);
static_assert(sizeof(PERF_OBJECT_TYPE) == perf::kObjectSize);
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterNameTitleIndex) ==
              perf::kCounterNameTitleIndex);
static_assert(offsetof(PERF_COUNTER_DEFINITION, CounterOffset) == perf::kCounterOffset);
static_assert(sizeof(PERF_COUNTER_DEFINITION) == perf::kCounterDefinitionSize);
static_assert(offsetof(PERF_INSTANCE_DEFINITION, NameOffset) == perf::kInstanceNameOffset);
static_assert(sizeof(PERF_INSTANCE_DEFINITION) == perf::kInstanceSize);
static_assert(PERF_100NSEC_TIMER_INV == perf::k100nsTimerInverse);
static_assert(ERROR_MORE_DATA == kErrorMoreData);
static_assert(KEY_ALL_ACCESS == perf::kStatisticsAllAccess);
static_assert(KEY_READ == perf::kStatisticsRead);

HKEY handleOf(StatisticsKey key) {
    return reinterpret_cast<HKEY>(key);
}

std::int64_t unitsOf(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

// Whether a block the system answered holds the processor object.
bool hasProcessorObject(const std::uint8_t* buffer, std::uint32_t size) {
    PERF_DATA_BLOCK header;
    if (size < sizeof header) {
        return false;
    }
    std::memcpy(&header, buffer, sizeof header);
    std::uint64_t offset = header.HeaderLength;
    for (DWORD i = 0; i < header.NumObjectTypes; ++i) {
        PERF_OBJECT_TYPE object;
        if (offset > size || size - offset < sizeof object) {
            return false;
        }
        std::memcpy(&object, buffer + offset, sizeof object);
        if (object.ObjectNameTitleIndex == perf::kProcessorObject) {
            return true;
        }
        if (object.TotalByteLength == 0) {
            return false;
        }
        offset += object.TotalByteLength;
    }
    return false;
}

constexpr std::int64_t kUnitsPerMillisecond = 10'000;

}  // namespace

WinPerformanceData::~WinPerformanceData() {
    if (queried_) {
        RegCloseKey(HKEY_PERFORMANCE_DATA);
    }
}

std::int32_t WinPerformanceData::queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                                      std::uint32_t& size) {
    if (fromSystemTimes_) {
        return systemTimesBlock(buffer, size);
    }
    queried_ = true;
    DWORD bytes = size;
    const LONG result =
        RegQueryValueExA(HKEY_PERFORMANCE_DATA, valueName, nullptr, nullptr, buffer, &bytes);
    if (result == ERROR_MORE_DATA) {
        return kErrorMoreData;
    }
    if (result == ERROR_SUCCESS && hasProcessorObject(buffer, bytes)) {
        size = bytes;
        return kErrorSuccess;
    }
    fromSystemTimes_ = true;
    return systemTimesBlock(buffer, size);
}

std::int32_t WinPerformanceData::systemTimesBlock(std::uint8_t* buffer, std::uint32_t& size) {
    const std::uint32_t needed = processorBlockSize(1);
    if (buffer == nullptr || size < needed) {
        return kErrorMoreData;
    }
    FILETIME idle{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetSystemTimes(&idle, &kernel, &user)) {
        return static_cast<std::int32_t>(GetLastError());
    }
    // Kernel time includes the idle time. The block's time stamp has whole milliseconds only, so
    // both times are counted in whole milliseconds; the idle time never grows by more than the
    // total, so the load stays within 0..1.
    const std::int64_t total =
        (unitsOf(kernel) + unitsOf(user)) / kUnitsPerMillisecond * kUnitsPerMillisecond;
    const std::int64_t idleNow = unitsOf(idle) / kUnitsPerMillisecond * kUnitsPerMillisecond;
    reportedIdle_ =
        lastTotal_ == 0
            ? idleNow
            : reportedIdle_ + std::clamp<std::int64_t>(idleNow - lastIdle_, 0, total - lastTotal_);
    lastTotal_ = total;
    lastIdle_ = idleNow;

    FILETIME stampTime{};
    stampTime.dwLowDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(total));
    stampTime.dwHighDateTime = static_cast<DWORD>(static_cast<std::uint64_t>(total) >> 32);
    SYSTEMTIME calendar{};
    if (!FileTimeToSystemTime(&stampTime, &calendar)) {
        return static_cast<std::int32_t>(GetLastError());
    }
    const SystemTime stamp{calendar.wYear,   calendar.wMonth,       calendar.wDayOfWeek,
                           calendar.wDay,    calendar.wHour,        calendar.wMinute,
                           calendar.wSecond, calendar.wMilliseconds};
    writeProcessorBlock(buffer, 1, stamp, total);
    setProcessorIdleTime(buffer, 0, reportedIdle_);
    size = needed;
    return kErrorSuccess;
}

std::optional<std::int64_t> WinPerformanceData::systemTimeToFileTime(const SystemTime& time) {
    SYSTEMTIME calendar{};
    calendar.wYear = time.year;
    calendar.wMonth = time.month;
    calendar.wDayOfWeek = time.dayOfWeek;
    calendar.wDay = time.day;
    calendar.wHour = time.hour;
    calendar.wMinute = time.minute;
    calendar.wSecond = time.second;
    calendar.wMilliseconds = time.milliseconds;
    FILETIME fileTime{};
    if (!SystemTimeToFileTime(&calendar, &fileTime)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(fileTime.dwHighDateTime) << 32) |
                                     fileTime.dwLowDateTime);
}

StatisticsKey WinPerformanceData::openStatisticsKey(const char* path, std::uint32_t access) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_DYN_DATA, path, 0, static_cast<REGSAM>(access), &opened) !=
        ERROR_SUCCESS) {
        return 0;
    }
    return reinterpret_cast<StatisticsKey>(opened);
}

bool WinPerformanceData::queryStatisticsValue(StatisticsKey key, const char* name,
                                              std::uint32_t& value) {
    DWORD data = 0;
    DWORD size = sizeof data;
    if (RegQueryValueExA(handleOf(key), name, nullptr, nullptr, reinterpret_cast<LPBYTE>(&data),
                         &size) != ERROR_SUCCESS) {
        return false;
    }
    value = data;
    return true;
}

void WinPerformanceData::closeStatisticsKey(StatisticsKey key) {
    if (key != 0) {
        RegCloseKey(handleOf(key));
    }
}

}  // namespace halvane::platform
