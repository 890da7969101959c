#include "platform/linux/unix_line_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace halvane::platform {

namespace {

// The socket address of `path`, or nothing when the path does not fit.
std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

}  // namespace

bool fitsSocketAddress(const QString& path) {
    return addressOf(path).has_value();
}

struct UnixLineServer::Peer {
    int fd;
    std::uint64_t order;     // accepted as the n-th
    bool answering = false;  // its line is being handled: it stays until answered
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<QTimer> timeout;
};

UnixLineServer::UnixLineServer(Handler handler, qsizetype maxLineBytes)
    : handler_(std::move(handler)), maxLineBytes_(maxLineBytes) {}

UnixLineServer::~UnixLineServer() {
    close();
}

bool UnixLineServer::listen(const QString& path) {
    close();
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    ::unlink(address->sun_path);
    // Closed to others before anyone can connect: a socket only listens after listen().
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::chmod(address->sun_path, 0600) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { acceptPending(); });
    return true;
}

void UnixLineServer::close() {
    for (auto& [fd, peer] : peers_) {
        ::close(fd);
    }
    peers_.clear();
    notifier_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void UnixLineServer::acceptPending() {
    // A bounded number per wake-up, so that a flood of connections never starves the program.
    for (std::size_t round = 0; round < 4 * kMaxPeers && fd_ >= 0; ++round) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the socket stays readable, and waking again at
                // once would only fail again.
                pauseAccepting();
            }
            return;
        }
        makeRoom();
        auto peer = std::make_unique<Peer>();
        peer->fd = fd;
        peer->order = acceptedCount_++;
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(peer->notifier.get(), &QSocketNotifier::activated, peer->notifier.get(),
                         [this, fd] { readFrom(fd); });
        peer->timeout = std::make_unique<QTimer>();
        peer->timeout->setSingleShot(true);
        QObject::connect(peer->timeout.get(), &QTimer::timeout, peer->timeout.get(),
                         [this, fd] { hangUp(fd); });
        peer->timeout->start(kPeerTimeoutMs);
        peers_[fd] = std::move(peer);
        readFrom(fd);  // a start writes its line right after connecting: it is often here already
    }
}

void UnixLineServer::pauseAccepting() {
    notifier_->setEnabled(false);
    QTimer::singleShot(kAcceptPauseMs, notifier_.get(), [this] { notifier_->setEnabled(true); });
}

void UnixLineServer::makeRoom() {
    while (peers_.size() >= kMaxPeers) {
        auto oldest = peers_.end();
        for (auto it = peers_.begin(); it != peers_.end(); ++it) {
            if (!it->second->answering &&
                (oldest == peers_.end() || it->second->order < oldest->second->order)) {
                oldest = it;
            }
        }
        if (oldest == peers_.end()) {
            return;
        }
        hangUp(oldest->first);
    }
}

void UnixLineServer::readFrom(int fd) {
    const auto found = peers_.find(fd);
    if (found == peers_.end()) {
        return;
    }
    Peer& peer = *found->second;
    char chunk[256];
    const ssize_t count = ::recv(fd, chunk, sizeof(chunk), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        return;
    }
    if (count <= 0) {
        hangUp(fd);  // gone before its line ended
        return;
    }
    peer.received.append(chunk, count);
    const qsizetype end = peer.received.indexOf('\n');
    if (end < 0) {
        if (peer.received.size() > maxLineBytes_) {
            hangUp(fd);
        }
        return;
    }
    if (end > maxLineBytes_) {
        hangUp(fd);
        return;
    }
    const QByteArray line = peer.received.left(end);
    // One line per peer; the handler may run an event loop, in which this peer must not time
    // out nor be pushed out, and its descriptor's number must not pass to another peer.
    peer.notifier->setEnabled(false);
    peer.timeout->stop();
    peer.answering = true;
    const Peer* self = &peer;
    const std::optional<QByteArray> answer = handler_(line);
    const auto still = peers_.find(fd);
    if (still == peers_.end() || still->second.get() != self) {
        return;  // the server was closed meanwhile
    }
    if (answer) {
        // A short answer fits the empty send buffer whole.
        (void)::send(fd, answer->constData(), size_t(answer->size()), MSG_NOSIGNAL);
    }
    hangUp(fd);
}

void UnixLineServer::hangUp(int fd) {
    const auto found = peers_.find(fd);
    if (found == peers_.end()) {
        return;
    }
    // Called from the notifier's or the timer's own signal: both are stopped now and deleted by
    // the event loop.
    QSocketNotifier* notifier = found->second->notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    QTimer* timeout = found->second->timeout.release();
    timeout->stop();
    timeout->deleteLater();
    peers_.erase(found);
    ::close(fd);
}

int connectUnixLineSocket(const QString& path) {
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    // A local connect ends at once: accepted into the backlog, refused, or the backlog is full.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

QByteArray exchangeLine(int fd, const QByteArray& line, const QDeadlineTimer& deadline,
                        qsizetype maxAnswerBytes) {
    QByteArray answer;
    if (::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size()) {
        ::close(fd);
        return answer;
    }
    while (!answer.endsWith('\n') && answer.size() < maxAnswerBytes) {
        pollfd waiting{fd, POLLIN, 0};
        const int wait = deadline.isForever() ? -1 : int(qMax<qint64>(0, deadline.remainingTime()));
        const int ready = ::poll(&waiting, 1, wait);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;  // the deadline passed
        }
        char chunk[64];
        const ssize_t count = ::recv(
            fd, chunk, size_t(qMin<qsizetype>(sizeof(chunk), maxAnswerBytes - answer.size())), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (count <= 0) {
            break;  // hung up
        }
        answer.append(chunk, count);
    }
    ::close(fd);
    return answer;
}

}  // namespace halvane::platform
