// HKEY_PERFORMANCE_DATA "238" through the real RegQueryValueExA, and the CPU usage sampler on
// top of the Windows processor times. Wine answers the query with success and a bare block that
// holds no object at all; the processor times then come from GetSystemTimes, so the sampler
// reads a load all the same.
#include <windows.h>
#include <winperf.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/windows/win_performance_data.h"
#include "schedulers/cpu_usage_sampler.h"

namespace halvane {
namespace {

TEST(WindowsPerformanceData, WineAnswersTheProcessorQueryWithABlockWithoutObjects) {
    std::vector<std::uint8_t> buffer(platform::PerformanceSnapshotTimes::kInitialBufferSize, 0);
    DWORD size = static_cast<DWORD>(buffer.size());
    ASSERT_EQ(
        RegQueryValueExA(HKEY_PERFORMANCE_DATA, "238", nullptr, nullptr, buffer.data(), &size),
        ERROR_SUCCESS);
    RegCloseKey(HKEY_PERFORMANCE_DATA);
    ASSERT_GE(size, sizeof(PERF_DATA_BLOCK));
    PERF_DATA_BLOCK block{};
    std::memcpy(&block, buffer.data(), sizeof block);
    EXPECT_EQ(std::memcmp(block.Signature, L"PERF", 4 * sizeof(WCHAR)), 0);
    EXPECT_EQ(block.NumObjectTypes, 0u);
}

TEST(WindowsPerformanceData, WithoutAProcessorObjectTheLoadComesFromTheSystemTimes) {
    platform::WinProcessorTimes times;
    CpuUsageSampler sampler(times);
    ASSERT_EQ(sampler.count(), 1) << "one instance: the total";

    // A busy thread for half a second: the processors are not idle all that time.
    std::atomic<bool> spinning{true};
    std::thread busy([&spinning] {
        while (spinning.load()) {
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    sampler.collect();
    spinning = false;
    busy.join();
    const double usage = sampler.usage(0);
    EXPECT_GT(usage, 0.0);
    EXPECT_LE(usage, 1.0);

    for (int sample = 0; sample < 5; ++sample) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sampler.collect();
        const double next = sampler.usage(0);
        EXPECT_GE(next, 0.0) << sample;
        EXPECT_LE(next, 1.0) << sample;
    }
}

}  // namespace
}  // namespace halvane
