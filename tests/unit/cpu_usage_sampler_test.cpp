#include <gtest/gtest.h>

#include <functional>

#include "schedulers/cpu_usage_sampler.h"
#include "support/fake_performance_data.h"
#include "support/perf_block_builder.h"

namespace halvane {
namespace {

namespace perf = platform::perf;
using testing::BuildPerfBlock;
using testing::FakePerformanceData;
using testing::kSampleTime;
using testing::PerfBlock;
using testing::PerfCounter;
using testing::PerfObject;
using testing::ProcessorObject;
using testing::secondsLater;

constexpr std::int64_t kSecond = 10'000'000;

// Runs `action` and returns the sampler error's message, or "" when nothing is raised.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const CpuSamplerError& error) {
        return error.what();
    }
    return {};
}

struct NtSampler : ::testing::Test {
    FakePerformanceData data;
    CpuUsageSampler sampler{data, 2};

    void answer(const std::vector<PerfObject>& objects, std::int64_t time) {
        data.blocks.push_back(BuildPerfBlock(objects, time).bytes);
    }
    void answer(const PerfBlock& block) { data.blocks.push_back(block.bytes); }
    std::vector<double> usages() {
        std::vector<double> result;
        for (int i = 0; i < sampler.GetCpuCount(); ++i) {
            result.push_back(sampler.GetCpuUsage(i));
        }
        return result;
    }
};

TEST(CpuUsageSamplerStart, PlatformFamilyAndInitialState) {
    FakePerformanceData data;
    EXPECT_EQ(errorOf([&] { CpuUsageSampler s(data, std::nullopt); }),
              "Can't get the Windows version");

    CpuUsageSampler nt(data, 2);
    EXPECT_TRUE(nt.isNtFamily());
    EXPECT_EQ(nt.bufferSize(), 8192u);
    EXPECT_EQ(nt.processorCount(), -1);
    CpuUsageSampler legacy(data, 1);
    EXPECT_FALSE(legacy.isNtFamily());
    EXPECT_TRUE(data.calls.isEmpty());  // start-up asks the platform nothing
}

// Two snapshots one second apart: each instance's usage is one minus its idle share.
TEST_F(NtSampler, FindsTheProcessorObjectAndCounterWhereverTheyStand) {
    const PerfObject other{230, {PerfCounter{10, 8}, PerfCounter{6, 16}}, {{1, 2}, {3, 4}}};
    PerfObject laterCounter = ProcessorObject({});
    laterCounter.counters = {PerfCounter{142, 8}, PerfCounter{144, 16}, PerfCounter{6, 24}};
    struct Case {
        const char* name;
        std::function<std::vector<PerfObject>(const std::vector<std::int64_t>&)> objects;
        int instances;
    };
    const Case cases[] = {
        {"alone", [](auto& idle) { return std::vector{ProcessorObject(idle)}; }, 4},
        {"one instance", [](auto& idle) { return std::vector{ProcessorObject(idle)}; }, 1},
        {"64 instances", [](auto& idle) { return std::vector{ProcessorObject(idle)}; }, 64},
        {"third object",
         [&](auto& idle) {
             return std::vector{other, other, ProcessorObject(idle)};
         },
         3},
        {"counter not first",
         [&](auto& idle) {
             PerfObject o = laterCounter;
             for (std::int64_t v : idle) {
                 o.instances.push_back({7 * kSecond, 9 * kSecond, v});
             }
             return std::vector{other, o};
         },
         5},
    };
    for (const Case& c : cases) {
        FakePerformanceData fake;
        CpuUsageSampler s(fake, 2);
        std::vector<std::int64_t> before, after;
        std::vector<double> expected;
        for (int i = 0; i < c.instances; ++i) {
            before.push_back(1000 * kSecond + i);
            const double idleShare = (i % 5) / 4.0;  // 0, 0.25, ... 1
            after.push_back(before.back() + static_cast<std::int64_t>(idleShare * kSecond));
            expected.push_back(1.0 - idleShare);
        }
        fake.blocks.push_back(BuildPerfBlock(c.objects(before), kSampleTime).bytes);
        fake.blocks.push_back(BuildPerfBlock(c.objects(after), secondsLater(1)).bytes);
        s.CollectCpuData();
        s.CollectCpuData();
        ASSERT_EQ(s.GetCpuCount(), c.instances) << c.name;
        for (int i = 0; i < c.instances; ++i) {
            EXPECT_DOUBLE_EQ(s.GetCpuUsage(i), expected[static_cast<std::size_t>(i)])
                << c.name << " instance " << i;
        }
    }
}

TEST_F(NtSampler, FirstUsageComparesWithNothingAndSameTimesGiveExactlyZero) {
    answer({ProcessorObject({5 * kSecond, 6 * kSecond})}, kSampleTime);
    // Nothing collected yet: the count and the usage collect first.
    EXPECT_EQ(sampler.GetCpuCount(), 2);
    EXPECT_GT(sampler.GetCpuUsage(0), 0.99);  // against a zero previous sample
    EXPECT_EQ(data.querySizes.size(), 1u);

    answer({ProcessorObject({9 * kSecond, 1 * kSecond})}, kSampleTime);
    sampler.CollectCpuData();
    sampler.CollectCpuData();
    EXPECT_EQ(usages(), (std::vector<double>{0.0, 0.0}));
}

TEST_F(NtSampler, IndexBounds) {
    answer({ProcessorObject({1, 2, 3})}, kSampleTime);
    sampler.CollectCpuData();
    for (int index : {-1, 3, 1000}) {
        EXPECT_EQ(errorOf([&] { sampler.GetCpuUsage(index); }), "CPU index out of bounds") << index;
    }
    EXPECT_EQ(errorOf([&] { sampler.GetCpuUsage(2); }), "");
}

TEST_F(NtSampler, TheFirstCollectionFixesTheInstanceCount) {
    answer({ProcessorObject({0, 0})}, kSampleTime);
    answer({ProcessorObject({kSecond / 2, kSecond / 4, 0, 0})}, secondsLater(1));
    sampler.CollectCpuData();
    sampler.CollectCpuData();
    EXPECT_EQ(sampler.GetCpuCount(), 2);
    EXPECT_EQ(usages(), (std::vector<double>{0.5, 0.75}));

    // Fewer instances than the first snapshot had: some would have no value.
    data.blocks = {BuildPerfBlock({ProcessorObject({kSecond})}, secondsLater(2)).bytes};
    EXPECT_EQ(errorOf([&] { sampler.CollectCpuData(); }),
              "Unable to locate the \"% of CPU usage\" performance counter");
    EXPECT_EQ(usages(), (std::vector<double>{0.5, 0.75}));
}

TEST_F(NtSampler, AFailedSearchLeavesTheEarlierSampleInPlace) {
    answer({ProcessorObject({0})}, kSampleTime);
    answer({ProcessorObject({kSecond / 4})}, secondsLater(1));
    sampler.CollectCpuData();
    sampler.CollectCpuData();
    ASSERT_EQ(usages(), std::vector<double>{0.75});

    PerfObject noCounter = ProcessorObject({kSecond});
    noCounter.counters = {PerfCounter{142, 8}};
    const std::pair<std::vector<PerfObject>, const char*> failures[] = {
        {{PerfObject{230, {PerfCounter{}}, {{1}}}},
         "Unable to locate the \"Processor\" performance object"},
        {{}, "Unable to locate the \"Processor\" performance object"},
        {{noCounter}, "Unable to locate the \"% of CPU usage\" performance counter"},
    };
    for (const auto& [objects, message] : failures) {
        data.blocks = {BuildPerfBlock(objects, secondsLater(5)).bytes};
        EXPECT_EQ(errorOf([&] { sampler.CollectCpuData(); }), message);
        EXPECT_EQ(usages(), std::vector<double>{0.75});
    }

    // A query that fails leaves an old snapshot in the buffer: it must not pass for a new one.
    data.failWith = platform::kErrorFileNotFound;
    EXPECT_EQ(errorOf([&] { sampler.CollectCpuData(); }),
              "Unable to locate the \"Processor\" performance object");
    EXPECT_EQ(usages(), std::vector<double>{0.75});
    data.failWith = platform::kErrorSuccess;
    data.timesConvert = false;
    EXPECT_EQ(errorOf([&] { sampler.CollectCpuData(); }),
              "Unable to locate the \"Processor\" performance object");
    EXPECT_EQ(usages(), std::vector<double>{0.75});
}

// Offsets and lengths read from the block are checked against the bytes the query returned.
TEST_F(NtSampler, OffsetsPointingOutsideTheBlockAreNeverFollowed) {
    const char* const objectMissing = "Unable to locate the \"Processor\" performance object";
    const char* const counterMissing =
        "Unable to locate the \"% of CPU usage\" performance counter";
    const std::vector<PerfObject> objects = {PerfObject{230, {PerfCounter{}}, {{1}}},
                                             ProcessorObject({kSecond, 2 * kSecond})};
    struct Damage {
        const char* name;
        std::function<void(PerfBlock&)> apply;
        const char* message;
    };
    const Damage damages[] = {
        {"header length past the end",
         [](PerfBlock& b) { b.put32(perf::kBlockHeaderLength, 0xFFFFFFF0u); }, objectMissing},
        {"object length past the end",
         [](PerfBlock& b) { b.put32(b.objectAt[0] + perf::kObjectTotalByteLength, 0x7FFFFFFF); },
         objectMissing},
        {"object length zero",
         [](PerfBlock& b) { b.put32(b.objectAt[0] + perf::kObjectTotalByteLength, 0); },
         objectMissing},
        {"more objects than there are",
         [](PerfBlock& b) {
             b.put32(perf::kBlockNumObjectTypes, 0xFFFFFFFFu);
             b.put32(b.objectAt[1] + perf::kObjectNameTitleIndex, 1);
         },
         objectMissing},
        {"huge instance count",
         [](PerfBlock& b) { b.put32(b.objectAt[1] + perf::kObjectNumInstances, 0x7FFFFFFF); },
         objectMissing},
        {"negative instance count",
         [](PerfBlock& b) { b.put32(b.objectAt[1] + perf::kObjectNumInstances, 0xFFFFFFFFu); },
         objectMissing},
        {"counter definitions past the end",
         [](PerfBlock& b) { b.put32(b.objectAt[1] + perf::kObjectHeaderLength, 0xFFFFFF00u); },
         counterMissing},
        {"more counters than there are",
         [](PerfBlock& b) {
             b.put32(b.objectAt[1] + perf::kObjectNumCounters, 1000);
             b.put32(b.counterAt[1][0] + perf::kCounterNameTitleIndex, 7);
         },
         counterMissing},
        {"counter offset past the end",
         [](PerfBlock& b) { b.put32(b.counterAt[1][0] + perf::kCounterOffset, 0xFFFFFFF8u); },
         counterMissing},
        {"instances past the end",
         [](PerfBlock& b) { b.put32(b.objectAt[1] + perf::kObjectDefinitionLength, 0x10000); },
         counterMissing},
        {"instance length past the end",
         [](PerfBlock& b) { b.put32(b.instanceAt[1][0] + perf::kInstanceByteLength, 0x10000); },
         counterMissing},
        {"counter block length past the end",
         [](PerfBlock& b) {
             const std::size_t counterBlock = b.instanceAt[1][0] + 32;
             b.put32(counterBlock + perf::kCounterBlockByteLength, 0xFFFFFFF0u);
         },
         counterMissing},
    };
    for (const Damage& d : damages) {
        FakePerformanceData fake;
        CpuUsageSampler s(fake, 2);
        PerfBlock block = BuildPerfBlock(objects, kSampleTime);
        d.apply(block);
        fake.blocks = {block.bytes};
        EXPECT_EQ(errorOf([&] { s.CollectCpuData(); }), d.message) << d.name;
    }

    // The same block cut short by the query: only the bytes it reported count.
    for (std::uint32_t cut : {0u, 0x20u, 0x60u, 0xA0u}) {
        FakePerformanceData fake;
        CpuUsageSampler s(fake, 2);
        fake.blocks = {BuildPerfBlock(objects, kSampleTime).bytes};
        fake.reportedSizeLimit = cut;
        EXPECT_NE(errorOf([&] { s.CollectCpuData(); }), "") << cut;
    }
}

TEST_F(NtSampler, TheBufferGrowsInStepsOf4096UntilTheSnapshotFits) {
    // 300 instances take about 12 KB.
    std::vector<std::int64_t> idle(300, 0);
    answer({ProcessorObject(idle)}, kSampleTime);
    const std::size_t size = data.blocks.front().size();
    ASSERT_GT(size, 12288u);
    ASSERT_LE(size, 16384u);
    sampler.CollectCpuData();
    EXPECT_EQ(data.querySizes, (std::vector<std::uint32_t>{8192, 12288, 16384}));
    EXPECT_EQ(sampler.bufferSize(), 16384u);
    EXPECT_EQ(sampler.GetCpuCount(), 300);

    data.querySizes.clear();
    sampler.CollectCpuData();  // starts with the grown size
    EXPECT_EQ(data.querySizes, std::vector<std::uint32_t>{16384});
}

TEST_F(NtSampler, ASnapshotThatNeverFitsIsGivenUp) {
    data.failWith = platform::kErrorMoreData;
    EXPECT_EQ(errorOf([&] { sampler.CollectCpuData(); }),
              "Unable to locate the \"Processor\" performance object");
    EXPECT_LE(sampler.bufferSize(), CpuUsageSampler::kMaxBufferSize);
    EXPECT_EQ(sampler.processorCount(), -1);
}

struct LegacySampler : ::testing::Test {
    FakePerformanceData data;
    std::optional<CpuUsageSampler> sampler{std::in_place, data, 1};
};

TEST_F(LegacySampler, OneInstanceWithoutAnyPlatformCall) {
    EXPECT_EQ(sampler->GetCpuCount(), 1);
    EXPECT_EQ(errorOf([&] { sampler->GetCpuUsage(1); }), "CPU index out of bounds");
    EXPECT_EQ(errorOf([&] { sampler->GetCpuUsage(-1); }), "CPU index out of bounds");
    EXPECT_TRUE(data.calls.isEmpty());
}

TEST_F(LegacySampler, StartsReadsTwiceAndStopsTheStatistics) {
    data.cpuUsage = 37;
    EXPECT_DOUBLE_EQ(sampler->GetCpuUsage(0), 0.37);  // collects first
    EXPECT_EQ(data.calls, (QStringList{
                              "open(PerfStats\\StartStat,0xf003f)",
                              "read(PerfStats\\StartStat,KERNEL\\CPUUsage)",
                              "close(PerfStats\\StartStat)",
                              "open(PerfStats\\StatData,0x20019)",
                              "read(PerfStats\\StatData,KERNEL\\CPUUsage)",
                              "read(PerfStats\\StatData,KERNEL\\CPUUsage)",
                          }));
    data.calls.clear();
    data.cpuUsage = 81;
    sampler->CollectCpuData();
    EXPECT_DOUBLE_EQ(sampler->GetCpuUsage(0), 0.81);
    EXPECT_EQ(data.calls, (QStringList{"read(PerfStats\\StatData,KERNEL\\CPUUsage)",
                                       "read(PerfStats\\StatData,KERNEL\\CPUUsage)"}));
    data.calls.clear();
    data.valuesRead = false;  // read errors keep the last value
    sampler->CollectCpuData();
    EXPECT_DOUBLE_EQ(sampler->GetCpuUsage(0), 0.81);

    data.calls.clear();
    sampler.reset();
    EXPECT_EQ(
        data.calls,
        (QStringList{"close(PerfStats\\StatData)", "open(PerfStats\\StopStat,0xf003f)",
                     "read(PerfStats\\StopStat,KERNEL\\CPUUsage)", "close(PerfStats\\StopStat)"}));
}

TEST_F(LegacySampler, KeysThatDoNotOpen) {
    data.statisticsKeys = {"PerfStats\\StatData"};
    EXPECT_EQ(errorOf([&] { sampler->CollectCpuData(); }),
              "Unable to start performance monitoring");
    data.statisticsKeys = {"PerfStats\\StartStat"};
    EXPECT_EQ(errorOf([&] { sampler->CollectCpuData(); }), "Unable to read performance data");
    // Nothing was started, so shutdown stops nothing.
    data.calls.clear();
    sampler.reset();
    EXPECT_TRUE(data.calls.isEmpty());
}

}  // namespace
}  // namespace halvane
