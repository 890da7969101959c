/*
 * Checks how a processor's load is written as a text line and read back as a whole percent, and
 * how StatusBarUpdater fills numbered status-bar panels through a callback. The fixture chains
 * fake performance data through snapshot times and a CPU sampler into the updater, which reads a
 * clock the test moves. Each tick queries one snapshot from data.blocks, so the tests tick twice
 * to give the sampler two snapshots a second apart before comparing a load.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/performance_snapshot.h"
#include "schedulers/cpu_usage_sampler.h"
#include "schedulers/status_bar_updater.h"
#include "support/fake_performance_data.h"
#include "support/perf_block_builder.h"

namespace halvane {
namespace {

using testing::BuildPerfBlock;
using testing::FakePerformanceData;
using testing::kSampleTime;
using testing::ProcessorObject;
using testing::secondsLater;

// One second in the counters' units: an idle counter that grows by kSecond over secondsLater(1)
// means no load, and one that grows by kSecond / 4 means 75%.
constexpr std::int64_t kSecond = 10'000'000;

// The percent is padded so that 5.25% takes the width of 12.50%. Reading back, traced: 12.50%
// gives 12 and 98.00% gives 98, but 98.01% gives 100; negative usages give 0, and 7.5 gives 100.
TEST(ProcessorLine, FormatAndTheLoadItStandsFor) {
    EXPECT_EQ(processorLineText(3, 0.125), QStringLiteral("CPU #3 - 12.50%"));
    EXPECT_EQ(processorLineText(0, 1.0), QStringLiteral("CPU #0 - 100.00%"));
    EXPECT_EQ(processorLineText(1, 0.0525), QStringLiteral("CPU #1 -  5.25%"));
    const std::pair<double, std::optional<int>> cases[] = {
        {0.125, 12}, {0.0525, 5}, {0.9800, 98}, {0.98004, 98}, {0.9801, 100}, {0.99999, 100},
        {1.0, 100},  {0.0, 0},    {0.00004, 0}, {-0.005, 0},   {-0.25, 0},    {7.5, 100},
    };
    for (const auto& [usage, load] : cases) {
        EXPECT_EQ(loadFromProcessorLine(processorLineText(0, usage)), load) << usage;
    }
    // Empty, cut-off or non-numeric text gives no load rather than 0.
    for (const char* text : {"", "CPU #0 - ", "CPU #0 - nan%", "garbage"}) {
        EXPECT_EQ(loadFromProcessorLine(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

// Members are built in declaration order: data, times and sampler must each exist before the next
// one that takes it, and panels, writes and now must come before the updater whose callbacks use
// them.
struct StatusBarFixture : ::testing::Test {
    FakePerformanceData data;
    platform::PerformanceSnapshotTimes times{data};
    CpuUsageSampler sampler{times};
    std::map<int, QString> panels;
    int writes = 0;
    QDateTime now{QDate(2026, 12, 6), QTime(9, 5, 7)};
    StatusBarUpdater updater{&sampler,
                             [this](int panel, const QString& text) {
                                 panels[panel] = text;
                                 ++writes;
                             },
                             [this] { return now; }, QLocale::c()};
};

TEST_F(StatusBarFixture, DateTimeAndTheLoadOfTheLastInstance) {
    // Four instances; the last one (on Windows the total of three processors) is the one shown.
    data.blocks = {
        BuildPerfBlock({ProcessorObject({0, 0, 0, 0})}, kSampleTime).bytes,
        BuildPerfBlock({ProcessorObject({kSecond, 0, kSecond, kSecond * 7 / 8})}, secondsLater(1))
            .bytes};
    EXPECT_EQ(updater.currentCpuLoad(), std::nullopt);
    updater.tick();
    updater.tick();
    EXPECT_EQ(panels[1], QStringLiteral("06.12.2026"));
    EXPECT_EQ(panels[3], QStringLiteral("09:05:07"));
    // The last counter grew by 7/8 of a second, so that instance was 12.5% busy; the line shows
    // 12.50% and the panel shows the whole 12%.
    EXPECT_EQ(panels[5], QStringLiteral("12%"));
    EXPECT_EQ(updater.processorLine(), QStringLiteral("CPU #3 - 12.50%"));
    EXPECT_EQ(updater.currentCpuLoad(), 12);
    EXPECT_EQ(panels.size(), 3u);  // panels 1, 3 and 5 only
}

TEST_F(StatusBarFixture, AFailureKeepsThePanelButTheLoadIsNoLongerKnown) {
    data.blocks = {BuildPerfBlock({ProcessorObject({0})}, kSampleTime).bytes,
                   BuildPerfBlock({ProcessorObject({kSecond / 2})}, secondsLater(1)).bytes};
    updater.tick();
    updater.tick();
    ASSERT_EQ(panels[5], QStringLiteral("50%"));
    ASSERT_EQ(updater.currentCpuLoad(), 50);

    // From here every query fails: the tick still writes the new time and panel 5 keeps its last
    // text, but currentCpuLoad turns empty.
    data.failWith = platform::kErrorFileNotFound;
    now = now.addSecs(1);
    updater.tick();  // no error escapes
    EXPECT_EQ(panels[3], QStringLiteral("09:05:08"));
    EXPECT_EQ(panels[5], QStringLiteral("50%"));
    EXPECT_EQ(updater.currentCpuLoad(), std::nullopt);
    EXPECT_FALSE(updater.loadUnreadable()) << "it was read before";
}

TEST_F(StatusBarFixture, ALoadThatWasNeverReadSaysNotAvailableUntilItIs) {
    data.failWith = platform::kErrorFileNotFound;
    updater.tick();
    updater.tick();
    // A load that was never read shows n/a and sets loadUnreadable, which clears once two good
    // ticks give 50%.
    EXPECT_EQ(panels[5], QStringLiteral("n/a"));
    EXPECT_TRUE(updater.loadUnreadable());
    EXPECT_EQ(updater.currentCpuLoad(), std::nullopt);

    data.failWith = platform::kErrorSuccess;
    data.blocks = {BuildPerfBlock({ProcessorObject({0})}, kSampleTime).bytes,
                   BuildPerfBlock({ProcessorObject({kSecond / 2})}, secondsLater(1)).bytes};
    updater.tick();
    updater.tick();
    EXPECT_EQ(panels[5], QStringLiteral("50%"));
    EXPECT_FALSE(updater.loadUnreadable());
}

TEST_F(StatusBarFixture, HiddenPanelsAreLeftAloneButTheLoadIsStillMeasured) {
    data.blocks = {BuildPerfBlock({ProcessorObject({0})}, kSampleTime).bytes,
                   BuildPerfBlock({ProcessorObject({kSecond / 4})}, secondsLater(1)).bytes};
    bool shown = false;
    // With the panels hidden, ticks write nothing, but the sampler still queries both blocks.
    updater.setPanelsShown([&shown] { return shown; });
    updater.tick();
    updater.tick();
    EXPECT_EQ(writes, 0);
    // The CPU-idle timer goes on reading the load of the last second.
    EXPECT_EQ(updater.currentCpuLoad(), 75);

    // Coming into view, the panels catch up at once, without a sample of their own.
    shown = true;
    now = now.addSecs(5);
    // catchUp writes the three panels from the current clock and the last measured load; the query
    // count stays at 2.
    updater.catchUp();
    EXPECT_EQ(panels[1], QStringLiteral("06.12.2026"));
    EXPECT_EQ(panels[3], QStringLiteral("09:05:12"));
    EXPECT_EQ(panels[5], QStringLiteral("75%"));
    EXPECT_EQ(data.calls.filter(QStringLiteral("query(")).count(), 2);
    writes = 0;
    updater.catchUp();  // nothing more to catch up on
    EXPECT_EQ(writes, 0);
}

// Without a sampler, panels 1 and 3 are written but panel 5 never is.
TEST(StatusBarUpdater, WithoutASamplerTheLoadIsNeverKnown) {
    std::map<int, QString> panels;
    StatusBarUpdater updater(nullptr,
                             [&](int panel, const QString& text) { panels[panel] = text; });
    updater.tick();
    EXPECT_EQ(panels.count(1), 1u);
    EXPECT_EQ(panels.count(3), 1u);
    EXPECT_EQ(panels.count(5), 0u);
    EXPECT_EQ(updater.currentCpuLoad(), std::nullopt);
}

}  // namespace
}  // namespace halvane
