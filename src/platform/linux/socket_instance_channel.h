#pragma once

#include <QString>

#include <memory>

#include "platform/instance_channel.h"
#include "platform/linux/unix_line_socket.h"

namespace halvane::platform {

// One instance per user where there is no session bus. The lock is an flock() on
// "halvane.lock" in a folder only the user can enter (the kernel drops the lock when the process
// ends, however it ends); the running instance listens on the local socket "halvane.socket"
// beside it, where a later start writes "activate [startup id]" and reads "ok" once the main
// window is in front.
class SocketInstanceChannel final : public InstanceChannel {
  public:
    // `folder` holds the lock and the socket; it must be the user's own and closed to others.
    explicit SocketInstanceChannel(QString folder, int answerTimeoutMs = 5000);
    ~SocketInstanceChannel() override;

    // $XDG_RUNTIME_DIR when it names a folder of the user's that is closed to others and is
    // short enough for the socket's path, else "halvane-<uid>" in the temporary folder (made on
    // the first claim), else, when that is too long too, "/tmp/halvane-<uid>".
    static QString defaultFolder();

    Claim claim() override;
    Activation activateOwner(const ActivationRequest& request) override;
    void setActivationHandler(std::function<void(const ActivationRequest&)> handler) override;
    QString problem() const override { return problem_; }

    // Whether this process holds the lock.
    bool owned() const { return lockFd_ >= 0; }

    enum class Lock {
        Free,    // nobody holds it
        Held,    // a running instance holds it
        Unsafe,  // the folder is not one only this user may enter: problem() says why
    };
    // Whether some process holds the lock, tested without keeping it and without making
    // anything: the folder is checked as claim() checks it, and nothing is opened in a folder
    // that fails the check.
    Lock lockState();
    bool lockHeld() { return lockState() == Lock::Held; }

  private:
    QString lockPath() const;
    QString socketPath() const;

    QString folder_;
    int answerTimeoutMs_;
    int lockFd_ = -1;
    std::unique_ptr<UnixLineServer> server_;
    std::function<void(const ActivationRequest&)> handler_;
    QString problem_;
};

}  // namespace halvane::platform
