/*
 * Connects the platform-neutral performance-data reader to Win32. It runs registry queries on
 * HKEY_PERFORMANCE_DATA, closing the key on destruction, and converts calendar times to FILETIME
 * units. Static checks make sure the reader's fixed offsets match the winperf.h structures.
 * WinProcessorTimes first uses the snapshot reader built on that data; once that fails, it
 * switches for good to GetSystemTimes. From those cumulative counters it builds one total entry
 * whose idle part never grows faster than the total.
 */
#include "platform/windows/win_performance_data.h"

#include <windows.h>
#include <winperf.h>

#include <algorithm>
#include <cstddef>

namespace halvane::platform {

namespace {

// The offsets the snapshot reader reads are those of the platform's own records.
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
// RegQueryValueExA answers ERROR_MORE_DATA when the buffer is too small; the neutral code tests
// for it under its own name, so the two values must be equal.
static_assert(ERROR_MORE_DATA == kErrorMoreData);

// Joins the two 32-bit halves into one count of 100-ns units; for example, high 1 and low 0 give
// 4294967296.
std::int64_t unitsOf(const FILETIME& time) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                     time.dwLowDateTime);
}

}  // namespace

WinPerformanceData::~WinPerformanceData() {
    // The flag keeps an object that never queried from closing a key it did not open.
    if (queried_) {
        RegCloseKey(HKEY_PERFORMANCE_DATA);
    }
}

std::int32_t WinPerformanceData::queryPerformanceData(const char* valueName, std::uint8_t* buffer,
                                                      std::uint32_t& size) {
    // Set before the call, so a failing query still leads to the key being closed.
    queried_ = true;
    DWORD bytes = size;
    const LONG result =
        RegQueryValueExA(HKEY_PERFORMANCE_DATA, valueName, nullptr, nullptr, buffer, &bytes);
    if (result == ERROR_SUCCESS) {
        // On any failure, ERROR_MORE_DATA included, size keeps the caller's buffer length; the
        // returned code tells what happened.
        size = bytes;
    }
    return static_cast<std::int32_t>(result);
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
    // Invalid fields, such as month 13, make the conversion fail, and that is reported as an empty
    // result.
    if (!SystemTimeToFileTime(&calendar, &fileTime)) {
        return std::nullopt;
    }
    return unitsOf(fileTime);
}

WinProcessorTimes::WinProcessorTimes() = default;

ProcessorTimes::Reading WinProcessorTimes::read(std::vector<ProcessorTime>& times) {
    if (!fromSystemTimes_) {
        // Any outcome other than Done, on the first or a later reading, switches every later call
        // to GetSystemTimes.
        if (snapshots_.read(times) == Reading::Done) {
            return Reading::Done;
        }
        fromSystemTimes_ = true;
    }
    return systemTimes(times);
}

ProcessorTimes::Reading WinProcessorTimes::systemTimes(std::vector<ProcessorTime>& times) {
    FILETIME idle{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetSystemTimes(&idle, &kernel, &user)) {
        // On failure the stored previous values stay as they were.
        return Reading::NoProcessors;
    }
    // Kernel time includes the idle time. The idle time never grows by more than the total, so
    // the load stays within 0..1.
    const std::int64_t total = unitsOf(kernel) + unitsOf(user);
    const std::int64_t idleNow = unitsOf(idle);
    // The first reading reports the idle time as it is. Each later reading adds the idle growth,
    // clamped to between 0 and the total's growth. For example, with a previous total of 1000 and
    // idle of 400, a new total of 1100 and idle of 520 give an idle growth of 120, clamped to 100.
    reportedIdle_ =
        lastTotal_ == 0
            ? idleNow
            : reportedIdle_ + std::clamp<std::int64_t>(idleNow - lastIdle_, 0, total - lastTotal_);
    lastTotal_ = total;
    lastIdle_ = idleNow;
    // Replaces the vector's contents with the single total entry.
    times.assign(1, ProcessorTime{reportedIdle_, total});
    return Reading::Done;
}

}  // namespace halvane::platform
