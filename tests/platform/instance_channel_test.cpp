// The one-instance lock of the Linux back end: the local socket in a private folder, the name on
// a private D-Bus daemon, with a running instance in another process (instance_holder) that a
// test kills with SIGKILL; the launch-feedback message; the choice between the two channels.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/session_instance_channel.h"
#include "platform/linux/socket_instance_channel.h"
#include "platform/linux/unix_line_socket.h"
#include "platform/linux/x11_launch_feedback.h"

namespace halvane::platform {
namespace {

using Claim = InstanceChannel::Claim;
using Activation = InstanceChannel::Activation;

// instance_holder in a process of its own: the running instance.
class Holder {
  public:
    // Tests the Linux single-instance channels. SocketInstanceChannel keeps a lock and a listening
    // socket in a private folder, DBusInstanceChannel owns a name on a bus, and
    // SessionInstanceChannel chooses between the two. The running owner is instance_holder,
    // started through Holder in a separate process; it prints lines such as "owned", "taken" and
    // "activated <id>", which tests read with nextLine(), and killHard() ends it with SIGKILL to
    // show what a crashed owner leaves behind. PrivateBus runs its own dbus-daemon, so the D-Bus
    // tests never touch the session bus. X11LaunchFeedback's remove message is checked last.
    explicit Holder(const QStringList& arguments) {
        // Forwarding stderr leaves stdout carrying only the status lines that nextLine reads.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(HALVANE_INSTANCE_HOLDER), arguments);
    }
    ~Holder() {
        // A holder the test did not kill is ended here, so no process outlives its test.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // The next line it prints, or "" after 10 s.
    QString nextLine() {
        const QDeadlineTimer deadline(10000);
        // Waits up to 10 s for a whole line. If the process ended without printing one, the loop
        // stops early and readLine gives an empty string.
        while (!process_.canReadLine() && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(int(deadline.remainingTime())) &&
                process_.state() == QProcess::NotRunning) {
                break;
            }
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    void killHard() {
        process_.kill();  // SIGKILL: nothing of the program's own runs
        process_.waitForFinished(5000);
    }

  private:
    QProcess process_;
};

// mkdir's mode is masked by the umask, so chmod sets the exact mode afterwards; chmod also applies
// the mode when the folder already exists.
QString makePrivateFolder(const QTemporaryDir& dir, const char* name, mode_t mode = 0700) {
    const QString folder = dir.filePath(QString::fromLatin1(name));
    ::mkdir(QFile::encodeName(folder).constData(), mode);
    ::chmod(QFile::encodeName(folder).constData(), mode);
    return folder;
}

// Claims until the lock is had: the system frees a killed owner's lock a moment after its end.
Claim claimWithin(InstanceChannel& channel, int ms) {
    // Retries every 20 ms until the claim is Owned or the time runs out, then returns the last
    // result.
    const QDeadlineTimer deadline(ms);
    Claim claimed = channel.claim();
    while (claimed != Claim::Owned && !deadline.hasExpired()) {
        QThread::msleep(20);
        claimed = channel.claim();
    }
    return claimed;
}

TEST(SocketInstanceChannel, LaterStartsReachTheOwnerAndAKilledOwnerLeavesNothingThatBlocks) {
    QTemporaryDir dir;
    const QString folder = makePrivateFolder(dir, "run");
    auto holder = std::make_unique<Holder>(QStringList{QStringLiteral("socket"), folder});
    ASSERT_EQ(holder->nextLine(), QStringLiteral("owned"));

    // A second channel on the same folder finds the lock held and the socket answering.
    SocketInstanceChannel later(folder, 3000);
    EXPECT_EQ(later.claim(), Claim::Taken);
    // A second holder process also sees the lock taken and prints taken.
    EXPECT_EQ(Holder({QStringLiteral("socket"), folder}).nextLine(), QStringLiteral("taken"));
    // The launch id reaches the owner and is printed after "activated"; an empty request prints
    // "activated" alone.
    EXPECT_EQ(later.activateOwner(ActivationRequest{"launch-42_TIME7"}), Activation::Done);
    EXPECT_EQ(holder->nextLine(), QStringLiteral("activated launch-42_TIME7"));
    EXPECT_EQ(later.activateOwner(ActivationRequest{}), Activation::Done);
    EXPECT_EQ(holder->nextLine(), QStringLiteral("activated"));

    // Killed, the owner leaves its socket file and its lock file behind.
    holder->killHard();
    // After SIGKILL the socket file stays behind, yet activating finds no owner and a claim
    // succeeds at once, so a stale socket file does not block a new start.
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("halvane.socket"))));
    EXPECT_EQ(later.activateOwner(ActivationRequest{}), Activation::NoOwner);
    EXPECT_EQ(later.claim(), Claim::Owned);
    // The new owner answers on the socket it made anew.
    EXPECT_EQ(Holder({QStringLiteral("socket"), folder}).nextLine(), QStringLiteral("taken"));
}

TEST(SocketInstanceChannel, StrangersOnTheSocketGetNothingAndTheOwnerStillAnswers) {
    QTemporaryDir dir;
    const QString folder = makePrivateFolder(dir, "run");
    Holder holder({QStringLiteral("socket"), folder});
    ASSERT_EQ(holder.nextLine(), QStringLiteral("owned"));
    const QString socket = QDir(folder).filePath(QStringLiteral("halvane.socket"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &info), 0);
    // The socket is readable and writable by its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Each stranger sends something that is not a valid activation: another command, a line of
    // 4000 bytes, and a partial line with no newline. Each one is expected to get an empty answer
    // within 300 ms.
    const struct {
        const char* name;
        QByteArray sent;
    } cases[] = {
        {"another request", "shutdown\n"},
        {"a line longer than a request may be", QByteArray(4000, 'a') + '\n'},
        {"no line end and then silence", "activate"},
    };
    for (const auto& c : cases) {
        const int fd = connectUnixLineSocket(socket);
        ASSERT_GE(fd, 0) << c.name;
        EXPECT_EQ(exchangeLine(fd, c.sent, QDeadlineTimer(300), 16), QByteArray()) << c.name;
    }
    // After all three strangers, the owner still takes a proper activation, so none of them left
    // it stuck or stopped.
    SocketInstanceChannel later(folder, 3000);
    EXPECT_EQ(later.activateOwner(ActivationRequest{"after-strangers"}), Activation::Done);
    EXPECT_EQ(holder.nextLine(), QStringLiteral("activated after-strangers"));
}

TEST(SocketInstanceChannel, OnlyAPrivateFolderOfTheUserHoldsTheLock) {
    QTemporaryDir dir;
    const QString target = makePrivateFolder(dir, "target");
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(target, link));
    // Only a folder that belongs to the user, is not a link and is closed to everyone else holds
    // the lock. A missing last folder is made, but a missing parent is not.
    const struct {
        const char* name;
        QString folder;
        Claim expected;
    } cases[] = {
        {"private folder", makePrivateFolder(dir, "private"), Claim::Owned},
        {"missing folder is made private", dir.filePath(QStringLiteral("new")), Claim::Owned},
        {"others may enter", makePrivateFolder(dir, "open", 0755), Claim::Unavailable},
        {"others may write", makePrivateFolder(dir, "shared", 0733), Claim::Unavailable},
        {"a link to a folder", link, Claim::Unavailable},
        {"under a missing folder", dir.filePath(QStringLiteral("missing/run")), Claim::Unavailable},
        {"another user's folder (root only)", makePrivateFolder(dir, "foreign"),
         ::geteuid() == 0 ? Claim::Unavailable : Claim::Owned},
    };
    // When run as root, the foreign folder is handed to another user and must be refused.
    // Otherwise the chown is skipped, the folder stays the user's own, and the claim is expected
    // to be Owned.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(QStringLiteral("foreign"))).constData(),
                          65534, 65534),
                  0);
    }
    for (const auto& c : cases) {
        SocketInstanceChannel channel(c.folder);
        EXPECT_EQ(channel.claim(), c.expected) << c.name;
        // problem() explains a refusal and is empty exactly when the claim succeeded.
        EXPECT_EQ(channel.problem().isEmpty(), c.expected == Claim::Owned)
            << c.name << ": " << channel.problem().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/halvane.lock")))
        << "nothing is made through a link";
    struct stat info {};
    // The folder that the claim created has mode 0700.
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QStringLiteral("new"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(SocketInstanceChannel, TheRuntimeFolderServesWhenItIsPrivate) {
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    // The fallback is halvane-<effective uid> under the temporary folder. It is used when
    // XDG_RUNTIME_DIR is unset, relative, or open to others.
    const QString fallback =
        QDir(QDir::tempPath()).filePath(QStringLiteral("halvane-%1").arg(::geteuid()));
    const struct {
        const char* name;
        QString runtime;
        QString expected;
    } cases[] = {
        {"private runtime folder", makePrivateFolder(dir, "run"), dir.filePath("run")},
        {"runtime folder open to others", makePrivateFolder(dir, "open", 0777), fallback},
        {"relative path", QStringLiteral("run"), fallback},
        {"not set", QString(), fallback},
    };
    for (const auto& c : cases) {
        qputenv("XDG_RUNTIME_DIR", c.runtime.toUtf8());
        EXPECT_EQ(SocketInstanceChannel::defaultFolder(), c.expected) << c.name;
    }
    // Restores the variable so later tests see its earlier value.
    qputenv("XDG_RUNTIME_DIR", saved);
}

// A dbus-daemon of its own, reached by a connection of its own (the process's session bus
// stays untouched).
class PrivateBus {
  public:
    PrivateBus() {
        // With --print-address=1, dbus-daemon writes its address as the first line on stdout. If
        // nothing arrives within 10 s the address stays empty, and tests check for that before
        // using it.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=" HALVANE_TEST_BUS_CONFIG),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:path=") + dir_.filePath("bus.sock")});
        if (daemon_.waitForReadyRead(10000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus() {
        // The named connection is dropped before the daemon stops.
        QDBusConnection::disconnectFromBus(QStringLiteral("instance-test"));
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    const QString& address() const { return address_; }
    QDBusConnection connection() const {
        // Every call returns the connection named instance-test, because Qt hands back an existing
        // connection of that name rather than opening another.
        return QDBusConnection::connectToBus(address_, QStringLiteral("instance-test"));
    }

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

TEST(DBusInstanceChannel, TheNameIsTheLockAndActivateReachesTheOwner) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    auto holder = std::make_unique<Holder>(QStringList{QStringLiteral("dbus"), bus.address()});
    ASSERT_EQ(holder->nextLine(), QStringLiteral("owned"));

    // A channel on the test's own connection sees the name owned by the holder.
    DBusInstanceChannel later(bus.connection(), 3000);
    EXPECT_EQ(later.claim(), Claim::Taken);
    EXPECT_EQ(later.activateOwner(ActivationRequest{"launch-9_TIME3"}), Activation::Done);
    EXPECT_EQ(holder->nextLine(), QStringLiteral("activated launch-9_TIME3"));

    // Launchers and scripts see the freedesktop application interface on the object.
    const QDBusMessage introspection = bus.connection().call(QDBusMessage::createMethodCall(
        QString::fromLatin1(DBusInstanceChannel::kServiceName),
        QString::fromLatin1(DBusInstanceChannel::kObjectPath),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect")));
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    // The object exports org.freedesktop.Application, with platformData as an a{sv} argument.
    EXPECT_TRUE(xml.contains(QStringLiteral("<interface name=\"org.freedesktop.Application\">")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<arg name=\"platformData\" type=\"a{sv}\"")))
        << xml.toStdString();

    // The bus frees the name of a killed owner.
    holder->killHard();
    // The bus frees a killed owner's name asynchronously, so the claim is retried for up to 5 s.
    EXPECT_EQ(claimWithin(later, 5000), Claim::Owned);
    // The new owner now answers a fresh holder, which prints taken.
    EXPECT_EQ(Holder({QStringLiteral("dbus"), bus.address()}).nextLine(), QStringLiteral("taken"));
}

TEST(DBusInstanceChannel, WithoutABusNoLockCanBeHad) {
    // The socket path does not exist, so the connection has no bus behind it, and the claim is
    // Unavailable rather than Owned or Taken.
    DBusInstanceChannel channel(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/halvane-test-bus"), QStringLiteral("no-bus")));
    EXPECT_EQ(channel.claim(), Claim::Unavailable);
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

TEST(SessionInstanceChannel, ASessionBusIsNamedOrTheUsersBusSocketExists) {
    QTemporaryDir dir;
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QString withSocket = makePrivateFolder(dir, "with-socket");
    {
        // The block keeps socketMaker alive for all the cases. Its claim in subfolder x creates a
        // real listening halvane.socket, and the symlink named bus then serves as the user's bus
        // socket under XDG_RUNTIME_DIR.
        SocketInstanceChannel socketMaker(QDir(withSocket).filePath(QStringLiteral("x")));
        ASSERT_EQ(socketMaker.claim(), Claim::Owned);  // a listening socket to point "bus" at
        ASSERT_TRUE(QFile::link(QDir(withSocket).filePath(QStringLiteral("x/halvane.socket")),
                                QDir(withSocket).filePath(QStringLiteral("bus"))));
        // sessionBusExists is true when DBUS_SESSION_BUS_ADDRESS is non-empty or when
        // XDG_RUNTIME_DIR holds a bus socket. An empty runtime folder, or neither variable set,
        // gives false.
        const struct {
            const char* name;
            const char* address;
            QString runtime;
            bool expected;
        } cases[] = {
            {"address named", "unix:path=/run/user/1/bus", QString(), true},
            {"user bus socket", "", withSocket, true},
            {"runtime folder without a bus", "", makePrivateFolder(dir, "empty"), false},
            {"nothing", "", QString(), false},
        };
        for (const auto& c : cases) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", c.address);
            qputenv("XDG_RUNTIME_DIR", c.runtime.toUtf8());
            EXPECT_EQ(SessionInstanceChannel::sessionBusExists(), c.expected) << c.name;
        }
    }
    // Restores both variables so later tests see their earlier values.
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

// Two starts at the same moment, one with a session bus and one without: the lock file decides,
// and the one that loses reaches the winner over whichever channel it has.
TEST(SessionInstanceChannel, StartsWithAndWithoutABusAtOnceLeaveOneSurvivor) {
    // Twenty rounds, swapping which process gets the bus address each round, so both starting
    // orders are tried.
    constexpr int kRounds = 20;
    PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    QTemporaryDir dir;
    const QString runtime = makePrivateFolder(dir, "run");
    QProcessEnvironment withBus = QProcessEnvironment::systemEnvironment();
    withBus.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    withBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    QProcessEnvironment withoutBus = withBus;
    // The second environment differs from the first only by lacking the bus address.
    withoutBus.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QProcess starts[2];
        starts[0].setProcessEnvironment(round % 2 == 0 ? withBus : withoutBus);
        starts[1].setProcessEnvironment(round % 2 == 0 ? withoutBus : withBus);
        // Both processes are started back to back so that their claims race.
        for (QProcess& start : starts) {
            start.start(QStringLiteral(HALVANE_INSTANCE_HOLDER), {QStringLiteral("session")});
        }
        QStringList firstLines;
        int survivor = -1;
        // Reads each process's first line, waiting up to 15 s; the one that prints owned is the
        // survivor.
        for (int i = 0; i < 2; ++i) {
            const QDeadlineTimer deadline(15000);
            while (!starts[i].canReadLine() && !deadline.hasExpired()) {
                starts[i].waitForReadyRead(100);
            }
            firstLines << QString::fromUtf8(starts[i].readLine()).trimmed();
            if (firstLines.back() == QLatin1String("owned")) {
                survivor = i;
            }
        }
        ASSERT_NE(survivor, -1) << firstLines.join(u',').toStdString();
        const int other = 1 - survivor;
        // The loser reports "taken done" and exits after handing its activation to the owner.
        EXPECT_EQ(firstLines[other], QStringLiteral("taken done"));
        EXPECT_TRUE(starts[other].waitForFinished(5000));
        const QDeadlineTimer deadline(5000);
        while (!starts[survivor].canReadLine() && !deadline.hasExpired()) {
            starts[survivor].waitForReadyRead(100);
        }
        // The survivor prints the loser's activation with the id session-start, showing that the
        // hand-over worked over whichever channel the loser had.
        EXPECT_EQ(starts[survivor].readLine().trimmed(), QByteArray("activated session-start"));
        EXPECT_EQ(starts[survivor].state(), QProcess::Running);
        starts[survivor].kill();
        starts[survivor].waitForFinished(5000);
        // The next round begins once the bus has seen the name's owner go.
        QDBusConnection watcher = bus.connection();
        const QDeadlineTimer released(5000);
        while (watcher.interface()->isServiceRegistered(
                   QString::fromLatin1(DBusInstanceChannel::kServiceName)) &&
               !released.hasExpired()) {
            QThread::msleep(10);
        }
    }
}

TEST(X11LaunchFeedback, RemoveMessageQuotesIdsThatNeedIt) {
    const struct {
        QByteArray id;
        QByteArray message;
    } cases[] = {
        {"launcher-123_TIME456", "remove: ID=launcher-123_TIME456"},
        {"with blank", "remove: ID=\"with blank\""},
        {"quote\"and\\slash", "remove: ID=\"quote\\\"and\\\\slash\""},
    };
    for (const auto& c : cases) {
        // Ids with a blank, a quote or a backslash are wrapped in quotes, with quote and backslash
        // escaped, while plain ids stay bare. Each expected message ends in a NUL byte.
        EXPECT_EQ(X11LaunchFeedback::removeMessage(c.id), c.message + '\0') << c.id.constData();
    }
}

}  // namespace
}  // namespace halvane::platform
