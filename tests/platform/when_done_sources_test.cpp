// The Linux sources of the "when done" trigger: /proc/net/dev and /proc/diskstats as text, and
// real processes watched for their end.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/prctl.h>
#include "platform/linux/pidfd_process_watcher.h"
#include "platform/linux/proc_transfer_counters.h"

#include <csignal>

#include <QProcess>

namespace halvane::platform {
namespace {

// Sums bytes received and sent on every interface except lo. eth0's 1000 and 200 plus wlan0's 30
// and 4 give 1234, and wlan0 parses even with no space after its colon. Header lines alone give no
// reading, and a line cut short fails the whole reading.
TEST(NetworkCounters, ReceivedPlusSentOfEveryInterfaceButLoopback) {
    const QByteArray text =
        "Inter-|   Receive                                                |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets "
        "errs drop fifo colls carrier compressed\n"
        "    lo: 9000000     100    0    0    0     0          0         0  9000000     100    "
        "0    0    0     0       0          0\n"
        "  eth0:    1000      10    0    0    0     0          0         0      200       2    "
        "0    0    0     0       0          0\n"
        "wlan0:30 1 0 0 0 0 0 0 4 1 0 0 0 0 0 0\n";
    EXPECT_EQ(networkBytes(text), std::optional<std::uint64_t>(1234));
    EXPECT_EQ(networkBytes("Inter-| Receive\n face |bytes\n"), std::nullopt);
    EXPECT_EQ(networkBytes("  eth0: 12 x\n"), std::nullopt);  // cut short: no reading
}

// Takes the third and seventh numbers after the name for each disk the predicate accepts,
// multiplied by 512. sda's 1000 + 3000 and nvme0n1's 10 + 6 give 4016, while sda1 and loop0 are
// refused.
TEST(DiskCounters, SectorsOfWholePhysicalDisksOnly) {
    const QByteArray text =
        "   8       0 sda 100 0 1000 0 50 0 3000 0 0 0 0\n"
        "   8       1 sda1 100 0 1000 0 50 0 3000 0 0 0 0\n"
        "   7       0 loop0 5 0 8000 0 0 0 0 0 0 0 0\n"
        " 259       0 nvme0n1 1 0 10 0 1 0 6 0 0 0 0\n";
    const auto physical = [](const QString& name) {
        return name == QLatin1String("sda") || name == QLatin1String("nvme0n1");
    };
    EXPECT_EQ(diskBytes(text, physical), std::optional<std::uint64_t>((4000 + 16) * 512));
    // Readable, but no physical disk: nothing moves, which is quiet.
    EXPECT_EQ(diskBytes(text, [](const QString&) { return false; }),
              std::optional<std::uint64_t>(0));
    // Empty text gives no reading, unlike a readable file that holds no accepted disk.
    EXPECT_EQ(diskBytes("", physical), std::nullopt);
}

// Without a predicate, a disk counts only when the block folder holds its name with a device
// inside. Only sda qualifies here, so 2 + 2 gives 4 × 512. sda1 has no folder, and loop0 has no
// device.
TEST(DiskCounters, WholeDisksAreTheOnesWithADeviceInSysBlock) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile stats(dir.filePath(QStringLiteral("diskstats")));
    ASSERT_TRUE(stats.open(QIODevice::WriteOnly));
    stats.write(
        "8 0 sda 1 0 2 0 1 0 2 0 0 0 0\n"
        "8 1 sda1 1 0 2 0 1 0 2 0 0 0 0\n"
        "7 0 loop0 1 0 2 0 1 0 2 0 0 0 0\n");
    stats.close();
    QDir block(dir.path());
    ASSERT_TRUE(block.mkpath(QStringLiteral("block/sda/device")));
    ASSERT_TRUE(block.mkpath(QStringLiteral("block/loop0")));  // virtual: no device
    ProcDiskCounters counters(stats.fileName(), dir.filePath(QStringLiteral("block")));
    EXPECT_EQ(counters.transferredBytes(), std::optional<std::uint64_t>(4 * 512));
    // A stats file that does not exist gives no reading rather than zero.
    ProcDiskCounters missing(dir.filePath(QStringLiteral("none")));
    EXPECT_EQ(missing.transferredBytes(), std::nullopt);
}

// The command lines are given explicit lengths so their NUL separators survive. The name is the
// file name of the first argument, while a rewritten title keeps its first word. An empty command
// line falls back to the kernel name without its newline.
TEST(ProcessNames, TheProgramFileOfTheCommandLineOrTheKernelsName) {
    const struct {
        QByteArray commandLine;
        QByteArray kernelName;
        const char* name;
    } cases[] = {
        {QByteArray("/usr/bin/sleep\0"
                    "3\0",
                    17),
         "sleep\n", "sleep"},
        {QByteArray("sshd: user@pts/0\0", 17), "sshd\n", "sshd:"},
        {QByteArray(), "kworker/0:1\n", "kworker/0:1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PidfdProcessWatcher::nameFrom(c.commandLine, c.kernelName),
                  QLatin1String(c.name));
    }
}

TEST(ProcessWatch, AnEndIsHeardWithoutPollingAndAnEndedProcessIsNotWatched) {
    PidfdProcessWatcher watcher;
    QProcess child;
    // Runs in the child before exec, so sleep gets SIGTERM if the test process dies first.
    child.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    child.start(QStringLiteral("sleep"), {QStringLiteral("0.5")});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 pid = child.processId();
    EXPECT_TRUE(watcher.runs(pid));
    const std::vector<qint64> sleeping = watcher.processesNamed(QStringLiteral("sleep"));
    EXPECT_NE(std::find(sleeping.begin(), sleeping.end(), pid), sleeping.end());

    bool ended = false;
    QElapsedTimer clock;
    clock.start();
    auto watch = watcher.watch(pid, [&ended] { ended = true; });
    ASSERT_NE(watch, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 5000);
    // sleep runs for 0.5 s, so at least 300 ms shows the callback waited for the end instead of
    // firing at once.
    EXPECT_GE(clock.elapsed(), 300);
    watch.reset();

    // Once the child is reaped, its pid no longer runs, and watching it gives nullptr instead of a
    // callback.
    ASSERT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished());
    EXPECT_FALSE(watcher.runs(pid));
    EXPECT_EQ(watcher.watch(pid, [] {}), nullptr);
}

}  // namespace
}  // namespace halvane::platform
