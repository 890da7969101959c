/*
 * Keeps one running instance per user with an flock() lock file and a local socket in the same
 * folder. claim() makes the folder, takes the exclusive lock and starts a UnixLineServer that
 * answers each "activate" line by calling the handler and replying "ok\n". A later start calls
 * activateOwner(), which connects, sends its line and waits for that answer. It tells an owner
 * that has gone from one that is silent through lockState(), which tests the lock with a shared
 * flock() and creates nothing. problem_ holds the reason for the last failure and is cleared when
 * claim() or activateOwner() starts.
 */
#include "platform/linux/socket_instance_channel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>

#include "platform/linux/private_folder.h"

namespace halvane::platform {

namespace {

// Longest request taken from a peer; the server hangs up on longer lines.
constexpr qint64 kMaxRequestBytes = 1024;
const QByteArray kRequest = QByteArrayLiteral("activate");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

const QString kLockName = QStringLiteral("halvane.lock");

}  // namespace

SocketInstanceChannel::SocketInstanceChannel(QString folder, int answerTimeoutMs)
    : folder_(std::move(folder)), answerTimeoutMs_(answerTimeoutMs) {}

// The server goes first, so no request is taken once the lock is gone and another process may
// already own the instance.
SocketInstanceChannel::~SocketInstanceChannel() {
    server_.reset();
    if (lockFd_ >= 0) {
        ::close(lockFd_);  // drops the lock
    }
}

// With XDG_RUNTIME_DIR=/run/user/1000 passing every check, the cleaned path is returned; otherwise
// uid 1000 gives <temp>/halvane-1000, or /tmp/halvane-1000 when that socket path would not fit in
// sun_path, a fallback whose fit is not checked.
QString SocketInstanceChannel::defaultFolder() {
    const auto socketFits = [](const QString& folder) {
        return fitsSocketAddress(QDir(folder).filePath(QStringLiteral("halvane.socket")));
    };
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) &&
        PrivateFolder(runtime, PrivateFolder::Open::Existing).ok() && socketFits(runtime)) {
        return QDir::cleanPath(runtime);
    }
    const QString own = QStringLiteral("halvane-%1").arg(::geteuid());
    const QString inTemp = QDir(QDir::tempPath()).filePath(own);
    return socketFits(inTemp) ? inTemp : QStringLiteral("/tmp/") + own;
}

QString SocketInstanceChannel::lockPath() const {
    return QDir(folder_).filePath(kLockName);
}

QString SocketInstanceChannel::socketPath() const {
    return QDir(folder_).filePath(QStringLiteral("halvane.socket"));
}

SocketInstanceChannel::Lock SocketInstanceChannel::lockState() {
    const PrivateFolder folder(folder_, PrivateFolder::Open::Existing);
    if (folder.state() == PrivateFolder::State::Missing) {
        return Lock::Free;  // the running instance makes the folder: none ran here
    }
    if (!folder.ok()) {
        problem_ = folder.problem();
        return Lock::Unsafe;
    }
    // Nothing is made here: a lock file that is not there is held by nobody.
    const int fd = folder.openFile(kLockName, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return Lock::Free;
    }
    // A shared lock: testers never stand in each other's way, only the holder of the lock.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Lock::Held : Lock::Free;
}

InstanceChannel::Claim SocketInstanceChannel::claim() {
    // Claiming again while owning changes nothing.
    if (lockFd_ >= 0) {
        return Claim::Owned;
    }
    problem_.clear();
    const PrivateFolder folder(folder_, PrivateFolder::Open::Create);
    if (!folder.ok()) {
        problem_ = folder.problem();
        return Claim::Unavailable;
    }
    const int fd = folder.openFile(kLockName, O_RDWR | O_CREAT | O_NOCTTY);
    if (fd < 0) {
        problem_ = QStringLiteral("the lock file %1 cannot be opened: %2")
                       .arg(lockPath(), QString::fromLocal8Bit(std::strerror(errno)));
        return Claim::Unavailable;
    }
    // Non-blocking, so a second start never waits; EWOULDBLOCK means another process owns the
    // instance and leaves problem_ empty.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Claim::Taken;
        }
        problem_ = QStringLiteral("the lock file %1 cannot be locked: %2")
                       .arg(lockPath(), QString::fromLocal8Bit(std::strerror(error)));
        return Claim::Unavailable;
    }
    // The descriptor stays open while this object lives; closing it is what releases the lock.
    lockFd_ = fd;
    // A socket file left by a killed instance is ours to replace: we hold the lock.
    server_ = std::make_unique<UnixLineServer>(
        [this](const QByteArray& received) -> std::optional<QByteArray> {
            // "activate abc\n" gives the startup id "abc" and "activate\n" an empty one;
            // "activated" is refused because the word must end the line or be followed by a space,
            // and a refused line gets no answer.
            const QByteArray line = received.trimmed();
            if (line != kRequest && !line.startsWith(kRequest + ' ')) {
                return std::nullopt;
            }
            if (handler_) {
                handler_(ActivationRequest{line.mid(kRequest.size()).trimmed()});
            }
            return kAnswer;
        },
        kMaxRequestBytes);
    // Without the socket later starts cannot reach us, but the lock still keeps them from
    // running a second instance: they report that the running one does not answer, and why.
    if (!server_->listen(socketPath())) {
        // The result is still Owned: holding the lock is what decides ownership.
        problem_ = QStringLiteral("cannot listen on %1: %2")
                       .arg(socketPath(), QString::fromLocal8Bit(std::strerror(errno)));
    }
    return Claim::Owned;
}

InstanceChannel::Activation SocketInstanceChannel::activateOwner(const ActivationRequest& request) {
    // Line breaks in the id become spaces so it cannot end the line early: the id "a\nb" is sent
    // as "activate a b\n".
    QByteArray line = kRequest;
    if (!request.startupId.isEmpty()) {
        QByteArray id = request.startupId;
        id.replace('\n', ' ').replace('\r', ' ');
        line += ' ' + id.trimmed();
    }
    line += '\n';

    problem_.clear();
    // One deadline covers both the connection retries and the wait for the answer.
    const QDeadlineTimer deadline(answerTimeoutMs_);
    // The owner may have taken the lock a moment ago and not be listening yet.
    int fd = connectUnixLineSocket(socketPath());
    while (fd < 0) {
        const int error = errno;
        if (!lockHeld()) {
            return Activation::NoOwner;
        }
        // A path too long for a socket address fails the same way on every try, so it is not
        // retried.
        if (deadline.hasExpired() || error == ENAMETOOLONG) {
            problem_ =
                QStringLiteral(
                    "the running instance holds %1, but its socket %2 cannot "
                    "be reached: %3")
                    .arg(lockPath(), socketPath(), QString::fromLocal8Bit(std::strerror(error)));
            return Activation::NoAnswer;
        }
        QThread::msleep(50);
        fd = connectUnixLineSocket(socketPath());
    }
    // exchangeLine() closes the descriptor whatever it returns.
    const QByteArray answer = exchangeLine(fd, line, deadline, kAnswer.size());
    if (answer == kAnswer) {
        return Activation::Done;
    }
    // A missing or wrong answer from a process that has since dropped the lock means it exited
    // meanwhile, which is no owner rather than a silent one.
    if (!lockHeld()) {
        return Activation::NoOwner;
    }
    problem_ = QStringLiteral(
                   "the running instance took the request on %1 but gave no answer "
                   "within %2 ms")
                   .arg(socketPath())
                   .arg(answerTimeoutMs_);
    return Activation::NoAnswer;
}

void SocketInstanceChannel::setActivationHandler(
    std::function<void(const ActivationRequest&)> handler) {
    handler_ = std::move(handler);
}

}  // namespace halvane::platform
