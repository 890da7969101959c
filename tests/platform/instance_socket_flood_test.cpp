// The one-instance socket against what a crowded machine brings: a flood of idle connections to
// a running instance that may open no more than 1024 descriptors, a process out of descriptors,
// a runtime folder too long for a socket's path, and starts with and without a session bus at
// the same moment.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <ctime>
#include <vector>

#include "platform/linux/socket_instance_channel.h"
#include "platform/linux/unix_line_socket.h"

namespace halvane::platform {
namespace {

using Activation = InstanceChannel::Activation;

QString privateFolder(const QTemporaryDir& dir, const QString& name) {
    const QString folder = dir.filePath(name);
    EXPECT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

// The CPU time a process has used so far, in milliseconds (user and system).
double cpuMsOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    // Fields after the command's closing parenthesis: state is the 3rd, utime the 14th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    return ticks * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

// A non-blocking connection to `path`, or -1 (the listener's backlog may be full).
int connectQuietly(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 &&
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Raises this process's descriptor limit for the test's own connections, and puts it back.
class DescriptorRoom {
  public:
    explicit DescriptorRoom(rlim_t wanted) {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit raised = saved_;
        raised.rlim_cur = std::min(wanted, saved_.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &raised);
        ::getrlimit(RLIMIT_NOFILE, &now_);
    }
    ~DescriptorRoom() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    rlim_t limit() const { return now_.rlim_cur; }

  private:
    rlimit saved_{};
    rlimit now_{};
};

TEST(InstanceSocketFlood, IdleConnectionsCostNothingAndALaterStartStillHandsOver) {
    constexpr int kConnections = 1200;
    DescriptorRoom room(kConnections + 200);
    if (room.limit() < kConnections + 100) {
        GTEST_SKIP() << "this process may open only " << room.limit() << " descriptors";
    }
    QTemporaryDir dir;
    const QString folder = privateFolder(dir, QStringLiteral("run"));
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral("prlimit"),
                 {QStringLiteral("--nofile=1024:1024"), QStringLiteral(HALVANE_INSTANCE_HOLDER),
                  QStringLiteral("socket"), folder});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("owned"));
    const QString socket = QDir(folder).filePath(QStringLiteral("halvane.socket"));

    // Connections that never write, made as fast as the listener takes them in.
    std::vector<int> idle;
    QElapsedTimer flooding;
    flooding.start();
    while (int(idle.size()) < kConnections && flooding.elapsed() < 20000) {
        const int fd = connectQuietly(socket);
        if (fd >= 0) {
            idle.push_back(fd);
        } else {
            QThread::msleep(1);
        }
    }
    EXPECT_EQ(int(idle.size()), kConnections) << "connections made in 20 s";

    // Left alone with them, the instance stays idle: no busy loop on a full descriptor table.
    const double before = cpuMsOf(holder.processId());
    QThread::msleep(3000);
    const double used = cpuMsOf(holder.processId()) - before;
    EXPECT_LT(used, 150.0) << "ms of CPU in 3 s";
    RecordProperty("idle_cpu_ms_in_3_s", QString::number(used).toStdString());

    // Every idle connection has been dropped by now (2 s each at most), and a start answered.
    for (int fd : idle) {
        char byte = 0;
        EXPECT_EQ(::recv(fd, &byte, 1, MSG_DONTWAIT), 0) << "an idle connection still open";
        ::close(fd);
        if (HasFailure()) {
            break;
        }
    }
    SocketInstanceChannel later(folder, 5000);
    EXPECT_EQ(later.activateOwner(ActivationRequest{"after-the-flood"}), Activation::Done)
        << later.problem().toStdString();
    ASSERT_TRUE(holder.waitForReadyRead(5000));
    EXPECT_EQ(holder.readLine().trimmed(), QByteArray("activated after-the-flood"));
    holder.kill();
    holder.waitForFinished(5000);
}

TEST(InstanceSocketFlood, ALaterStartIsAnsweredWhileIdlePeersHoldEverySlot) {
    QTemporaryDir dir;
    const QString folder = privateFolder(dir, QStringLiteral("run"));
    QProcess holder;
    holder.start(QStringLiteral(HALVANE_INSTANCE_HOLDER), {QStringLiteral("socket"), folder});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("owned"));
    const QString socket = QDir(folder).filePath(QStringLiteral("halvane.socket"));
    std::vector<int> idle;
    for (std::size_t i = 0; i < 3 * UnixLineServer::kMaxPeers; ++i) {
        const int fd = connectQuietly(socket);
        if (fd >= 0) {
            idle.push_back(fd);
        }
    }
    QElapsedTimer answered;
    answered.start();
    SocketInstanceChannel later(folder, 5000);
    EXPECT_EQ(later.activateOwner(ActivationRequest{"squeezed-in"}), Activation::Done);
    EXPECT_LT(answered.elapsed(), UnixLineServer::kPeerTimeoutMs);
    for (int fd : idle) {
        ::close(fd);
    }
    holder.kill();
    holder.waitForFinished(5000);
}

TEST(InstanceSocketFlood, OutOfDescriptorsTheServerWaitsInsteadOfSpinning) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' check of a virtual call opens a pipe of its own: with every descriptor
    // taken, it reports sound objects as broken. The plain build runs this test.
    GTEST_SKIP() << "needs every file descriptor, which the sanitizers' checks use too";
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("line.socket"));
    UnixLineServer server([](const QByteArray&) { return QByteArray("ok\n"); }, 64);
    ASSERT_TRUE(server.listen(path));
    const int client = connectUnixLineSocket(path);
    ASSERT_GE(client, 0);
    ASSERT_EQ(::send(client, "hello\n", 6, MSG_NOSIGNAL), 6);

    // Every descriptor taken: the waiting connection cannot be accepted.
    rlimit saved{};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    std::vector<int> fillers;
    rlimit lowered = saved;
    lowered.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    for (int fd; (fd = ::dup(client)) >= 0;) {
        fillers.push_back(fd);
    }
    timespec start{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    QEventLoop waiting;
    QTimer::singleShot(1000, &waiting, &QEventLoop::quit);
    waiting.exec();
    timespec end{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double usedMs =
        double(end.tv_sec - start.tv_sec) * 1e3 + double(end.tv_nsec - start.tv_nsec) / 1e6;
    for (int fd : fillers) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_LT(usedMs, 200.0) << "ms of CPU in 1 s without descriptors";

    // With descriptors again, the waiting start is answered.
    QDeadlineTimer answering(3000);
    QByteArray answer;
    while (answer.isEmpty() && !answering.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        char chunk[16];
        const ssize_t got = ::recv(client, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (got > 0) {
            answer.append(chunk, got);
        }
    }
    EXPECT_EQ(answer, QByteArray("ok\n"));
    ::close(client);
}

TEST(InstanceSocketFlood, ARuntimeFolderTooLongForASocketPathIsPassedOver) {
    QTemporaryDir dir;
    QString longFolder = dir.path();
    while (longFolder.size() < 120) {
        longFolder += QStringLiteral("/a-rather-long-folder-name");
    }
    ASSERT_TRUE(QDir().mkpath(longFolder));
    ::chmod(QFile::encodeName(longFolder).constData(), 0700);
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(longFolder));
    const QString chosen = SocketInstanceChannel::defaultFolder();
    qputenv("XDG_RUNTIME_DIR", saved);
    EXPECT_NE(chosen, longFolder);
    EXPECT_TRUE(fitsSocketAddress(QDir(chosen).filePath(QStringLiteral("halvane.socket"))))
        << chosen.toStdString();

    // Given such a folder anyway, a later start says why it cannot reach the owner at once.
    SocketInstanceChannel owner(longFolder);
    ASSERT_EQ(owner.claim(), InstanceChannel::Claim::Owned);
    EXPECT_TRUE(owner.problem().contains(QLatin1String("cannot listen on")));
    QProcess later;
    later.start(QStringLiteral(HALVANE_INSTANCE_HOLDER), {QStringLiteral("socket"), longFolder});
    ASSERT_TRUE(later.waitForFinished(10000));
    EXPECT_EQ(later.readAllStandardOutput().trimmed(), QByteArray("taken"));
    SocketInstanceChannel asking(longFolder, 5000);
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(asking.activateOwner(ActivationRequest{}), Activation::NoAnswer);
    EXPECT_LT(took.elapsed(), 1000);
    EXPECT_TRUE(asking.problem().contains(QLatin1String("File name too long")))
        << asking.problem().toStdString();
}

}  // namespace
}  // namespace halvane::platform
