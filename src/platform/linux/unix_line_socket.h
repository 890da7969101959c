#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <cstdint>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace halvane::platform {

// A local stream socket where each peer writes one line and reads one answer. Plain POSIX
// sockets watched by the event loop: the one-instance lock needs nothing more, and a network
// library would cost every running program its pages.
//
// Idle peers cannot wear the program down: at most kMaxPeers are held at once (a newcomer
// pushes out the one waiting longest), each is dropped after kPeerTimeoutMs without a full line,
// and when accepting fails for want of descriptors or memory the server pauses for
// kAcceptPauseMs instead of being woken again at once.
class UnixLineServer {
  public:
    static constexpr std::size_t kMaxPeers = 16;
    static constexpr int kPeerTimeoutMs = 2000;
    static constexpr int kAcceptPauseMs = 250;

    // Gets a line without its end and gives the answer to write back, or nothing to hang up.
    using Handler = std::function<std::optional<QByteArray>(const QByteArray& line)>;

    UnixLineServer(Handler handler, qsizetype maxLineBytes);
    ~UnixLineServer();
    UnixLineServer(const UnixLineServer&) = delete;
    UnixLineServer& operator=(const UnixLineServer&) = delete;

    // Listens at `path`, replacing whatever file is there; only the user may connect.
    bool listen(const QString& path);
    void close();

  private:
    struct Peer;
    void acceptPending();
    void pauseAccepting();
    void makeRoom();
    void readFrom(int fd);
    void hangUp(int fd);

    Handler handler_;
    qsizetype maxLineBytes_;
    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::map<int, std::unique_ptr<Peer>> peers_;
    std::uint64_t acceptedCount_ = 0;
};

// Whether `path` fits a local socket's address (108 bytes on Linux, its terminating zero
// included).
bool fitsSocketAddress(const QString& path);

// A connection to a UnixLineServer, or -1 with errno set when nobody listens at `path` just now
// (ENAMETOOLONG when the path does not fit a socket address).
int connectUnixLineSocket(const QString& path);

// Writes `line` (ending in a newline) on a connection from connectUnixLineSocket and reads the
// answer's first line, newline included, waiting until `deadline` at most. Closes `fd`.
QByteArray exchangeLine(int fd, const QByteArray& line, const QDeadlineTimer& deadline,
                        qsizetype maxAnswerBytes);

}  // namespace halvane::platform
