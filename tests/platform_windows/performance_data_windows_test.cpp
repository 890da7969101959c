// HKEY_PERFORMANCE_DATA "238" through the real RegQueryValueExA, and the CPU usage sampler on
// top of it. Wine answers the query with success and a bare block that holds no object at all,
// so there is no processor object to find: the sampler must raise its "Unable to locate" error
// each time it is asked, and nothing else.
#include <windows.h>
#include <winperf.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/windows/win_performance_data.h"
#include "schedulers/cpu_usage_sampler.h"

namespace halvane {
namespace {

TEST(WindowsPerformanceData, WineAnswersTheProcessorQueryWithABlockWithoutObjects) {
    platform::WinPerformanceData data;
    std::vector<std::uint8_t> buffer(CpuUsageSampler::kInitialBufferSize, 0);
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    ASSERT_EQ(data.queryPerformanceData("238", buffer.data(), size), platform::kErrorSuccess);
    ASSERT_GE(size, sizeof(PERF_DATA_BLOCK));
    ASSERT_LE(size, buffer.size());
    PERF_DATA_BLOCK block{};
    std::memcpy(&block, buffer.data(), sizeof block);
    EXPECT_EQ(std::memcmp(block.Signature, L"PERF", 4 * sizeof(WCHAR)), 0);
    EXPECT_EQ(block.NumObjectTypes, 0u);
}

TEST(WindowsPerformanceData, TheSamplerReportsTheMissingProcessorObjectEveryTime) {
    platform::WinPerformanceData data;
    CpuUsageSampler sampler(data, CpuUsageSampler::kNtPlatformId);
    ASSERT_TRUE(sampler.isNtFamily());
    const auto expectMissingObject = [](const auto& call) {
        try {
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const CpuSamplerError& error) {
            EXPECT_STREQ(error.what(), "Unable to locate the \"Processor\" performance object");
        }
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        expectMissingObject([&] { sampler.CollectCpuData(); });
        expectMissingObject([&] { sampler.GetCpuCount(); });
        expectMissingObject([&] { sampler.GetCpuUsage(0); });
    }
    // The small answer fitted at once: the buffer did not grow.
    EXPECT_EQ(sampler.bufferSize(), CpuUsageSampler::kInitialBufferSize);
    EXPECT_EQ(sampler.processorCount(), -1);
}

}  // namespace
}  // namespace halvane
