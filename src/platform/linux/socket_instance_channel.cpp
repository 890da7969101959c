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

namespace halvane::platform {

namespace {

constexpr qint64 kMaxRequestBytes = 1024;
const QByteArray kRequest = QByteArrayLiteral("activate");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

// A folder that exists, is no symbolic link, belongs to this user and is closed to others.
bool isPrivateFolder(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Opens the lock file without following a link planted in its place.
int openLockFile(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                  0600);
}

}  // namespace

SocketInstanceChannel::SocketInstanceChannel(QString folder, int answerTimeoutMs)
    : folder_(std::move(folder)), answerTimeoutMs_(answerTimeoutMs) {}

SocketInstanceChannel::~SocketInstanceChannel() {
    server_.reset();
    if (lockFd_ >= 0) {
        ::close(lockFd_);  // drops the lock
    }
}

QString SocketInstanceChannel::defaultFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime)) {
        return QDir::cleanPath(runtime);
    }
    return QDir(QDir::tempPath()).filePath(QStringLiteral("halvane-%1").arg(::geteuid()));
}

QString SocketInstanceChannel::lockPath() const {
    return QDir(folder_).filePath(QStringLiteral("halvane.lock"));
}

QString SocketInstanceChannel::socketPath() const {
    return QDir(folder_).filePath(QStringLiteral("halvane.socket"));
}

bool SocketInstanceChannel::lockHeld() const {
    const int fd = openLockFile(lockPath());
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

InstanceChannel::Claim SocketInstanceChannel::claim() {
    if (lockFd_ >= 0) {
        return Claim::Owned;
    }
    ::mkdir(QFile::encodeName(folder_).constData(), 0700);  // exists already in most cases
    if (!isPrivateFolder(folder_)) {
        return Claim::Unavailable;
    }
    const int fd = openLockFile(lockPath());
    if (fd < 0) {
        return Claim::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return taken ? Claim::Taken : Claim::Unavailable;
    }
    lockFd_ = fd;
    // A socket file left by a killed instance is ours to replace: we hold the lock.
    server_ = std::make_unique<UnixLineServer>(
        [this](const QByteArray& received) -> std::optional<QByteArray> {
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
    // running a second instance: they report that the running one does not answer.
    server_->listen(socketPath());
    return Claim::Owned;
}

InstanceChannel::Activation SocketInstanceChannel::activateOwner(const ActivationRequest& request) {
    QByteArray line = kRequest;
    if (!request.startupId.isEmpty()) {
        QByteArray id = request.startupId;
        id.replace('\n', ' ').replace('\r', ' ');
        line += ' ' + id.trimmed();
    }
    line += '\n';

    const QDeadlineTimer deadline(answerTimeoutMs_);
    // The owner may have taken the lock a moment ago and not be listening yet.
    int fd = connectUnixLineSocket(socketPath());
    while (fd < 0) {
        if (!lockHeld()) {
            return Activation::NoOwner;
        }
        if (deadline.hasExpired()) {
            return Activation::NoAnswer;
        }
        QThread::msleep(50);
        fd = connectUnixLineSocket(socketPath());
    }
    const QByteArray answer = exchangeLine(fd, line, deadline, kAnswer.size());
    if (answer == kAnswer) {
        return Activation::Done;
    }
    return lockHeld() ? Activation::NoAnswer : Activation::NoOwner;
}

void SocketInstanceChannel::setActivationHandler(
    std::function<void(const ActivationRequest&)> handler) {
    handler_ = std::move(handler);
}

}  // namespace halvane::platform
