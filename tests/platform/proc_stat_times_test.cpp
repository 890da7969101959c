// The Linux processor times: readings of /proc/stat fixtures, through the CPU usage sampler,
// and once from the live file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_time.h"
#include "platform/linux/proc_stat_times.h"
#include "platform/performance_data.h"
#include "schedulers/cpu_usage_sampler.h"

namespace halvane::platform {
namespace {

// The fixture's clock counts nanoseconds, but readings give times in 100-ns units, so 1000 s on
// this clock is expected as 1000 * 10'000'000.
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

// A /proc/stat with one line per CPU: idle ticks (at 100 per second), or nothing for a CPU
// that is offline, and the ticks waiting for I/O where given.
std::string statText(const std::vector<std::optional<std::uint64_t>>& idle,
                     const std::vector<std::uint64_t>& iowait = {}) {
    // This aggregate line's idle field is 0, yet the first test expects the total entry's idle at
    // the mean of the CPU lines, so these figures do not reach the results.
    std::string text = "cpu  100 0 100 0 0 0 0 0 0 0\n";
    for (std::size_t i = 0; i < idle.size(); ++i) {
        if (idle[i]) {
            // The fourth number is the idle ticks and the fifth the I/O wait, so statText({10})
            // gives "cpu0 4705 356 584 10 0 0 15 0 0 0". An offline CPU gets no line, and its
            // number is skipped.
            text += "cpu" + std::to_string(i) + " 4705 356 584 " + std::to_string(*idle[i]) + " " +
                    std::to_string(i < iowait.size() ? iowait[i] : 0) + " 0 15 0 0 0\n";
        }
    }
    return text + "intr 114930548 113199788 3 0 5 263 0 0 0 1\nctxt 1990473\nbtime 1062191376\n";
}

// Each test gets its own folder for the stat and possible files, and a clock moved by hand that
// starts at 1000 s. clockReads counts how often the reader asks for the time.
struct ProcStatFixture : ::testing::Test {
    QTemporaryDir dir;
    std::int64_t clock = 1000 * kNanosPerSecond;
    int clockReads = 0;

    std::string path(const char* name) {
        return (dir.path() + QLatin1Char('/') + name).toStdString();
    }
    void write(const char* name, const std::string& text) {
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // At 100 ticks per second, one tick is 10 ms, or 100'000 units of 100 ns.
    ProcStatTimes::Sources sources() {
        ProcStatTimes::Sources s;
        s.stat = path("stat");
        s.possibleCpus = path("possible");
        s.ticksPerSecond = 100;
        // The lambda reads clock through this at every call, so a test moves time on by changing
        // clock between readings.
        s.monotonicNanoseconds = [this] {
            ++clockReads;
            return clock;
        };
        return s;
    }
    // The count is asserted first, so a wrong layout stops before expected is indexed out of
    // range. Each usage is then checked to 1e-12 and against 0..1.
    static void expectUsages(CpuUsageSampler& sampler, const std::vector<double>& expected,
                             const char* what) {
        ASSERT_EQ(sampler.count(), static_cast<int>(expected.size())) << what;
        for (int i = 0; i < sampler.count(); ++i) {
            const double usage = sampler.usage(i);
            EXPECT_NEAR(usage, expected[static_cast<std::size_t>(i)], 1e-12)
                << what << ", instance " << i;
            EXPECT_GE(usage, 0.0) << what << ", instance " << i;
            EXPECT_LE(usage, 1.0) << what << ", instance " << i;
        }
    }
};

TEST_F(ProcStatFixture, OneEntryPerCpuThenTheTotalOnTheMonotonicClock) {
    write("possible", "0-3\n");
    write("stat", statText({10, 20, 30, 40}));  // 0.1 s, 0.2 s, 0.3 s and 0.4 s idle
    ProcStatTimes data(sources());
    std::vector<ProcessorTime> times;
    ASSERT_EQ(data.read(times), ProcessorTimes::Reading::Done);
    ASSERT_EQ(times.size(), 5u);
    // Every entry's total is the monotonic clock, to the millisecond, in 100-ns units.
    const std::int64_t now = 1000 * 10'000'000LL;
    // These are idle ticks times 100'000: cpu0's 10 ticks give 1'000'000, and the total's
    // 2'500'000 is (1 + 2 + 3 + 4) million / 4.
    const std::int64_t idle[] = {1'000'000, 2'000'000, 3'000'000, 4'000'000, 2'500'000};
    for (std::size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(times[i].total, now) << i;
        EXPECT_EQ(times[i].idle, idle[i]) << i;  // the total's: the mean of the CPUs'
    }
    // A second reading into the same vector must leave its capacity as it was.
    const auto capacity = times.capacity();
    clock += kNanosPerSecond;
    ASSERT_EQ(data.read(times), ProcessorTimes::Reading::Done);
    EXPECT_EQ(times.capacity(), capacity) << "a reading reuses the entries' memory";
}

TEST_F(ProcStatFixture, UsageIsTheBusyShareOfTheClockBetweenTwoReadings) {
    write("possible", "0-3\n");
    write("stat", statText({50'000, 100'000, 0, 80'000}));  // 500 s, 1000 s, 0 s, 800 s idle
    ProcStatTimes data(sources());
    CpuUsageSampler sampler(data);
    // The first collect has no earlier reading, so each usage is 1 minus idle over the 1000 s
    // clock. For example, cpu3 gives 1 - 800 / 1000 = 0.2, and the total is (0.5 + 0 + 1 + 0.2) /
    // 4 = 0.425.
    sampler.collect();
    // Against nothing: the share since boot, 1000 s ago.
    expectUsages(sampler, {0.5, 0.0, 1.0, 0.2, 0.425}, "first");

    // One second later: +0.5 s, +1 s, +0 s, +0.25 s idle (0.15 s of it waiting for I/O).
    clock += kNanosPerSecond + 400'000;  // the fraction of a millisecond drops out
    // The clock moved 1.0004 s, taken as 1 s or 100 ticks. cpu3's 10 idle ticks plus 15 of I/O
    // wait make its 0.25 s, so I/O wait counts as idle and its usage is 0.75.
    write("stat", statText({50'050, 100'100, 0, 80'010}, {0, 0, 0, 15}));
    sampler.collect();
    expectUsages(sampler, {0.5, 0.0, 1.0, 0.75, (0.5 + 0 + 1 + 0.75) / 4}, "second");
}

// CPUs going offline and coming back keep the layout and every usage within 0..1.
TEST_F(ProcStatFixture, OfflineCpusAndTickRoundingStayWithinBounds) {
    write("possible", "0-2\n");
    struct Reading {
        const char* what;
        std::vector<std::optional<std::uint64_t>> idle;
        std::vector<double> usage;  // cpu0, cpu1, cpu2, total
    };
    // Each reading comes 100 ticks after the one before, and an offline CPU shows 0. The totals
    // match the mean over the CPUs online in both readings, e.g. (1.0 + 0.5) / 2 = 0.75 when cpu2
    // comes back. Idle that falls below its last value gives 1.0, and idle beyond the elapsed
    // ticks (101 to 103 of 100) is held at 0.0.
    const Reading readings[] = {
        {"all online", {100'000, 100'000, 100'000}, {}},
        {"cpu2 offline", {100'050, 100'100, std::nullopt}, {0.5, 0.0, 0.0, 0.25}},
        {"still offline", {100'150, 100'150, std::nullopt}, {0.0, 0.5, 0.0, 0.25}},
        {"cpu2 back, counter restarted", {100'150, 100'200, 7}, {1.0, 0.5, 1.0, 0.75}},
        {"all online again", {100'250, 100'300, 107}, {0.0, 0.0, 0.0, 0.0}},
        {"idle ahead of the clock", {100'351, 100'402, 210}, {0.0, 0.0, 0.0, 0.0}},
        {"counters going back", {100'000, 100'402, 200}, {1.0, 1.0, 1.0, 1.0}},
        {"only cpu1", {std::nullopt, 100'452, std::nullopt}, {0.0, 0.5, 0.0, 0.5}},
    };
    write("stat", statText(readings[0].idle));
    ProcStatTimes data(sources());
    CpuUsageSampler sampler(data);
    sampler.collect();
    for (const Reading& r : readings) {
        // The first row has no usages; it was already collected above as the baseline.
        if (r.usage.empty()) {
            continue;
        }
        clock += kNanosPerSecond;
        write("stat", statText(r.idle));
        sampler.collect();
        expectUsages(sampler, r.usage, r.what);
    }
}

TEST_F(ProcStatFixture, CpusFromTheStatFileWhenThePossibleListIsMissingOrDamaged) {
    for (const char* possible :
         std::initializer_list<const char*>{nullptr, "", "3-1\n", "0-99999\n", "x\n"}) {
        // The file is removed first, so the nullptr case runs with no possible file at all.
        QFile::remove(QString::fromStdString(path("possible")));
        if (possible != nullptr) {
            write("possible", possible);
        }
        // cpu2 has no line and cpu3 is the highest number, so every case must find four slots: the
        // highest CPU number plus one.
        write("stat", statText({1, 1, std::nullopt, 1}));
        ProcStatTimes data(sources());
        EXPECT_EQ(data.cpuSlots(), 4) << (possible ? possible : "(none)");
    }
}

TEST_F(ProcStatFixture, DamagedLinesAreSkippedAndAnUnreadableFileFails) {
    write("possible", "0-3\n");
    write("stat",
          "cpu  1 2 3 4\ncpu0 1 2 3 100 0\ncpu1 abc\ncpu2 1 2\n"
          "cpu3 1 2 3 999999999999999999999999\ncpu99999999999999999999 1 2 3 4\nintr 1\n");
    // Only cpu0 parses here. cpu1 is not a number, cpu2 is short of fields, and cpu3's idle and
    // the last line's CPU number overflow. The layout still holds the four possible CPUs plus the
    // total.
    ProcStatTimes data(sources());
    CpuUsageSampler sampler(data);
    sampler.collect();
    EXPECT_EQ(sampler.count(), 5);
    EXPECT_DOUBLE_EQ(sampler.usage(0), 1.0 - 1.0 / 1000);  // 1 s idle of 1000

    write("stat", "intr 1\n");  // no CPU line at all
    EXPECT_THROW(sampler.collect(), CpuSamplerError);
    QFile::remove(QString::fromStdString(path("stat")));
    EXPECT_THROW(sampler.collect(), CpuSamplerError);
    // The failed collections leave the last good usages in place.
    EXPECT_DOUBLE_EQ(sampler.usage(0), 1.0 - 1.0 / 1000);
}

TEST_F(ProcStatFixture, CpuLinesLongerThanTheReadBufferAreReadWhole) {
    write("possible", "0-1\n");
    std::string text = "cpu  1 2 3 4\n";
    for (int i = 0; i < 400; ++i) {
        // Lines for CPUs beyond the possible ones are read past and ignored.
        const int cpu = i < 2 ? i : 1000 + i;
        // Each line runs over 200 bytes. cpu0's 50'000 ticks are 500 s and cpu1's 100'000 are 1000
        // s, which gives 0.5, 0.0 and a total of 0.25.
        text += "cpu" + std::to_string(cpu) + " 1 2 3 " + std::to_string(50'000 + 50'000 * i) +
                " 0 0 0 0 0 0" + std::string(200, ' ') + "\n";
    }
    write("stat", text + "intr 1");  // the last line without its newline
    ProcStatTimes data(sources());
    CpuUsageSampler sampler(data);
    sampler.collect();
    expectUsages(sampler, {0.5, 0.0, 0.25}, "long lines");
}

TEST(ProcStatLive, TheRunningSystem) {
    ProcStatTimes data;
    // The slots cover every possible CPU, so there are at least as many as the hardware runs
    // threads at once. The count adds one for the total.
    EXPECT_GE(data.cpuSlots(), static_cast<int>(std::thread::hardware_concurrency()));
    CpuUsageSampler sampler(data);
    for (int collection = 0; collection < 3; ++collection) {
        sampler.collect();
        ASSERT_EQ(sampler.count(), data.cpuSlots() + 1);
        for (int i = 0; i < sampler.count(); ++i) {
            const double usage = sampler.usage(i);
            EXPECT_GE(usage, 0.0) << collection << " " << i;
            EXPECT_LE(usage, 1.0) << collection << " " << i;
        }
    }
}

TEST(FileTime, CalendarTimesAsSystemTimeToFileTimeCountsThem) {
    // Fields run year, month, weekday, day, hour, minute, second, millisecond. File times count
    // 100 ns from the start of 1601, so the 1970 case is 11'644'473'600 s in.
    const std::pair<SystemTime, std::int64_t> cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 116'444'736'000'000'000},
        {{2024, 2, 4, 29, 23, 59, 59, 999}, 133'537'247'999'990'000},
        {{2026, 12, 0, 6, 9, 5, 7, 250}, 134'410'215'072'500'000},
    };
    for (const auto& [time, fileTime] : cases) {
        EXPECT_EQ(fileTimeFromSystemTime(time), fileTime) << time.year;
        const SystemTime back = systemTimeFromFileTime(fileTime);
        // memcmp compares every field, weekday included, so converting back must give the weekday
        // each case carries.
        EXPECT_EQ(std::memcmp(&back, &time, sizeof time), 0) << time.year;
    }
    // Each case puts one field out of range: a year before 1601, February 29 in a year that is not
    // leap, month 13, April 31, day 0, hour 24, minute 60, second 60 and millisecond 1000.
    const SystemTime invalid[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0}, {2023, 2, 0, 29, 0, 0, 0, 0}, {2023, 13, 0, 1, 0, 0, 0, 0},
        {2023, 4, 0, 31, 0, 0, 0, 0},  {2023, 1, 0, 0, 0, 0, 0, 0},  {2023, 1, 0, 1, 24, 0, 0, 0},
        {2023, 1, 0, 1, 0, 60, 0, 0},  {2023, 1, 0, 1, 0, 0, 60, 0}, {2023, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (const SystemTime& time : invalid) {
        EXPECT_EQ(fileTimeFromSystemTime(time), std::nullopt)
            << time.year << "-" << time.month << "-" << time.day;
    }
    // By the century rule, 1900 is not a leap year but 2000, divisible by 400, is, so February 29
    // of 2000 is accepted.
    EXPECT_EQ(fileTimeFromSystemTime({1900, 2, 3, 28, 0, 0, 0, 0}).has_value(), true);
    EXPECT_EQ(fileTimeFromSystemTime({2000, 2, 2, 29, 0, 0, 0, 0}).has_value(), true);
}

}  // namespace
}  // namespace halvane::platform
