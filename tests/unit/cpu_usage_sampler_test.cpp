/*
 * Tests CpuUsageSampler on top of PerformanceSnapshotTimes, which is fed by a fake platform that
 * hands back prebuilt performance-data blocks. Each collect takes one snapshot from the fake and
 * finds the "Processor" object and its counter. Each instance's usage is then worked out against
 * the sample kept from the collection before. Failures are thrown as CpuSamplerError and leave the
 * earlier sample in place. The cases cover where the object and counter sit in the block, the
 * instance count fixed by the first collection, offsets that point outside the block, and the
 * buffer growing in 4096-byte steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/performance_snapshot.h"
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

// One second in the units the blocks use for times and counter values: an idle delta of kSecond
// over snapshots one second apart means a whole second idle.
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

// The sampler over the Windows performance data's processor object.
struct NtSampler : ::testing::Test {
    // Declaration order matters: members are built in that order, times is built from data and
    // sampler from times.
    FakePerformanceData data;
    platform::PerformanceSnapshotTimes times{data};
    CpuUsageSampler sampler{times};

    // Queues one built block for the fake to return to a later query.
    void answer(const std::vector<PerfObject>& objects, std::int64_t time) {
        data.blocks.push_back(BuildPerfBlock(objects, time).bytes);
    }
    void answer(const PerfBlock& block) { data.blocks.push_back(block.bytes); }
    // Reads the usage of each instance index below count(), in index order.
    std::vector<double> usages() {
        std::vector<double> result;
        for (int i = 0; i < sampler.count(); ++i) {
            result.push_back(sampler.usage(i));
        }
        return result;
    }
};

// Before any collection, the buffer starts at 8192 bytes and processorCount reports -1.
TEST(CpuUsageSamplerStart, InitialState) {
    FakePerformanceData data;
    platform::PerformanceSnapshotTimes times(data);
    CpuUsageSampler sampler(times);
    EXPECT_EQ(times.bufferSize(), 8192u);
    EXPECT_EQ(sampler.processorCount(), -1);
    EXPECT_TRUE(data.calls.isEmpty());  // start-up asks the platform nothing
}

// Two snapshots one second apart: each instance's usage is one minus its idle share.
TEST_F(NtSampler, FindsTheProcessorObjectAndCounterWhereverTheyStand) {
    // An object with another title index, placed ahead of the processor object so the search has
    // to step over it.
    const PerfObject other{230, {PerfCounter{10, 8}, PerfCounter{6, 16}}, {{1, 2}, {3, 4}}};
    PerfObject laterCounter = ProcessorObject({});
    // Two other counters come before the one the sampler reads, so it is not the first definition.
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
                 // Each instance carries three 8-byte values; the idle value is the third, at
                 // offset 24, which is where the last counter points.
                 o.instances.push_back({7 * kSecond, 9 * kSecond, v});
             }
             return std::vector{other, o};
         },
         5},
    };
    for (const Case& c : cases) {
        FakePerformanceData fake;
        platform::PerformanceSnapshotTimes fakeTimes(fake);
        CpuUsageSampler s(fakeTimes);
        std::vector<std::int64_t> before, after;
        std::vector<double> expected;
        for (int i = 0; i < c.instances; ++i) {
            before.push_back(1000 * kSecond + i);
            // For example, i = 3 gives an idle share of 0.75: after = before + 0.75 s, so the
            // expected usage is 0.25.
            const double idleShare = (i % 5) / 4.0;  // 0, 0.25, ... 1
            after.push_back(before.back() + static_cast<std::int64_t>(idleShare * kSecond));
            expected.push_back(1.0 - idleShare);
        }
        fake.blocks.push_back(BuildPerfBlock(c.objects(before), kSampleTime).bytes);
        fake.blocks.push_back(BuildPerfBlock(c.objects(after), secondsLater(1)).bytes);
        // The first collect only sets the baseline; the second yields usage over the one second
        // between the two blocks.
        s.collect();
        s.collect();
        ASSERT_EQ(s.count(), c.instances) << c.name;
        for (int i = 0; i < c.instances; ++i) {
            EXPECT_DOUBLE_EQ(s.usage(i), expected[static_cast<std::size_t>(i)])
                << c.name << " instance " << i;
        }
    }
}

// Idle of 5 s measured against a time counted from zero is a tiny share, so the first usage comes
// out close to 1.
TEST_F(NtSampler, FirstUsageComparesWithNothingAndSameTimesGiveExactlyZero) {
    answer({ProcessorObject({5 * kSecond, 6 * kSecond})}, kSampleTime);
    // Nothing collected yet: the count and the usage collect first.
    EXPECT_EQ(sampler.count(), 2);
    EXPECT_GT(sampler.usage(0), 0.99);  // against a zero previous sample
    // count() triggered a single query, not one per call.
    EXPECT_EQ(data.querySizes.size(), 1u);

    // Same time stamp as before: with no elapsed time each usage is exactly 0, even though idle
    // went down for instance 1.
    answer({ProcessorObject({9 * kSecond, 1 * kSecond})}, kSampleTime);
    sampler.collect();
    sampler.collect();
    EXPECT_EQ(usages(), (std::vector<double>{0.0, 0.0}));
}

// Valid indices run from 0 to count() - 1; anything else throws.
TEST_F(NtSampler, IndexBounds) {
    answer({ProcessorObject({1, 2, 3})}, kSampleTime);
    sampler.collect();
    for (int index : {-1, 3, 1000}) {
        EXPECT_EQ(errorOf([&] { sampler.usage(index); }), "CPU index out of bounds") << index;
    }
    EXPECT_EQ(errorOf([&] { sampler.usage(2); }), "");
}

// The first snapshot has 2 instances; the later one's extra instances are ignored. The usages are
// 1 - 0.5 and 1 - 0.25.
TEST_F(NtSampler, TheFirstCollectionFixesTheInstanceCount) {
    answer({ProcessorObject({0, 0})}, kSampleTime);
    answer({ProcessorObject({kSecond / 2, kSecond / 4, 0, 0})}, secondsLater(1));
    sampler.collect();
    sampler.collect();
    EXPECT_EQ(sampler.count(), 2);
    EXPECT_EQ(usages(), (std::vector<double>{0.5, 0.75}));

    // Fewer instances than the first snapshot had: some would have no value.
    data.blocks = {BuildPerfBlock({ProcessorObject({kSecond})}, secondsLater(2)).bytes};
    EXPECT_EQ(errorOf([&] { sampler.collect(); }),
              "Unable to locate the \"% of CPU usage\" performance counter");
    EXPECT_EQ(usages(), (std::vector<double>{0.5, 0.75}));
}

// Baseline: idle of a quarter second over one second gives 0.75, and each failure below must leave
// that value unchanged.
TEST_F(NtSampler, AFailedSearchLeavesTheEarlierSampleInPlace) {
    answer({ProcessorObject({0})}, kSampleTime);
    answer({ProcessorObject({kSecond / 4})}, secondsLater(1));
    sampler.collect();
    sampler.collect();
    ASSERT_EQ(usages(), std::vector<double>{0.75});

    PerfObject noCounter = ProcessorObject({kSecond});
    noCounter.counters = {PerfCounter{142, 8}};
    // The failures are an object with the wrong title, no objects at all, and a processor object
    // whose only counter is not the one wanted.
    const std::pair<std::vector<PerfObject>, const char*> failures[] = {
        {{PerfObject{230, {PerfCounter{}}, {{1}}}},
         "Unable to locate the \"Processor\" performance object"},
        {{}, "Unable to locate the \"Processor\" performance object"},
        {{noCounter}, "Unable to locate the \"% of CPU usage\" performance counter"},
    };
    for (const auto& [objects, message] : failures) {
        data.blocks = {BuildPerfBlock(objects, secondsLater(5)).bytes};
        EXPECT_EQ(errorOf([&] { sampler.collect(); }), message);
        EXPECT_EQ(usages(), std::vector<double>{0.75});
    }

    // A query that fails leaves an old snapshot in the buffer: it must not pass for a new one.
    data.failWith = platform::kErrorFileNotFound;
    EXPECT_EQ(errorOf([&] { sampler.collect(); }),
              "Unable to locate the \"Processor\" performance object");
    EXPECT_EQ(usages(), std::vector<double>{0.75});
    data.failWith = platform::kErrorSuccess;
    // With the fake's time conversion failing, the snapshot is refused and reported as a missing
    // object.
    data.timesConvert = false;
    EXPECT_EQ(errorOf([&] { sampler.collect(); }),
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
             // The object count is made huge, and the processor object is retitled so no match
             // ends the walk early.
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
             // Likewise for counters: the real counter is retitled, so the search runs into the
             // oversized count.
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
             // The counter block starts 32 bytes into the first instance, as this builder lays it
             // out.
             const std::size_t counterBlock = b.instanceAt[1][0] + 32;
             b.put32(counterBlock + perf::kCounterBlockByteLength, 0xFFFFFFF0u);
         },
         counterMissing},
    };
    for (const Damage& d : damages) {
        // A fresh fake and sampler for each case, so one damaged block cannot affect the next
        // case.
        FakePerformanceData fake;
        platform::PerformanceSnapshotTimes fakeTimes(fake);
        CpuUsageSampler s(fakeTimes);
        PerfBlock block = BuildPerfBlock(objects, kSampleTime);
        d.apply(block);
        fake.blocks = {block.bytes};
        EXPECT_EQ(errorOf([&] { s.collect(); }), d.message) << d.name;
    }

    // The same block cut short by the query: only the bytes it reported count.
    for (std::uint32_t cut : {0u, 0x20u, 0x60u, 0xA0u}) {
        FakePerformanceData fake;
        platform::PerformanceSnapshotTimes fakeTimes(fake);
        CpuUsageSampler s(fakeTimes);
        fake.blocks = {BuildPerfBlock(objects, kSampleTime).bytes};
        // The fake reports only cut bytes as returned, although the whole block is in place; any
        // error is accepted.
        fake.reportedSizeLimit = cut;
        EXPECT_NE(errorOf([&] { s.collect(); }), "") << cut;
    }
}

// About 12 KB of data: the query fails at 8192 and at 12288 bytes, then fits at 16384, and that
// size is kept.
TEST_F(NtSampler, TheBufferGrowsInStepsOf4096UntilTheSnapshotFits) {
    // 300 instances take about 12 KB.
    std::vector<std::int64_t> idle(300, 0);
    answer({ProcessorObject(idle)}, kSampleTime);
    const std::size_t size = data.blocks.front().size();
    ASSERT_GT(size, 12288u);
    ASSERT_LE(size, 16384u);
    sampler.collect();
    EXPECT_EQ(data.querySizes, (std::vector<std::uint32_t>{8192, 12288, 16384}));
    EXPECT_EQ(times.bufferSize(), 16384u);
    EXPECT_EQ(sampler.count(), 300);

    data.querySizes.clear();
    sampler.collect();  // starts with the grown size
    EXPECT_EQ(data.querySizes, std::vector<std::uint32_t>{16384});
}

// The fake always says more data is needed, so growth stops at kMaxBufferSize and nothing is
// counted.
TEST_F(NtSampler, ASnapshotThatNeverFitsIsGivenUp) {
    data.failWith = platform::kErrorMoreData;
    EXPECT_EQ(errorOf([&] { sampler.collect(); }),
              "Unable to locate the \"Processor\" performance object");
    EXPECT_LE(times.bufferSize(), platform::PerformanceSnapshotTimes::kMaxBufferSize);
    EXPECT_EQ(sampler.processorCount(), -1);
}

}  // namespace
}  // namespace halvane
