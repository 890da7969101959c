#include "platform/linux/unix_line_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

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

struct UnixLineServer::Peer {
    int fd;
    QByteArray received;
    std::unique_ptr<QSocketNotifier> notifier;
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
    for (;;) {
        const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // EAGAIN once every waiting peer is in; other errors wait for the next one
        }
        auto peer = std::make_unique<Peer>();
        peer->fd = fd;
        peer->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(peer->notifier.get(), &QSocketNotifier::activated, peer->notifier.get(),
                         [this, fd] { readFrom(fd); });
        peers_[fd] = std::move(peer);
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
    peer.notifier->setEnabled(false);  // one line per peer; the handler may run an event loop
    const std::optional<QByteArray> answer = handler_(line);
    if (answer && peers_.count(fd) != 0) {
        // A short answer fits the empty send buffer whole; a peer that left gets nothing.
        (void)::send(fd, answer->constData(), size_t(answer->size()), MSG_NOSIGNAL);
    }
    hangUp(fd);
}

void UnixLineServer::hangUp(int fd) {
    const auto found = peers_.find(fd);
    if (found == peers_.end()) {
        return;
    }
    // Called from the notifier's own signal: it is disabled now and deleted by the event loop.
    QSocketNotifier* notifier = found->second->notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    peers_.erase(found);
    ::close(fd);
}

int connectUnixLineSocket(const QString& path) {
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) {
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    // A local connect ends at once: accepted into the backlog, refused, or the backlog is full.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        ::close(fd);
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
