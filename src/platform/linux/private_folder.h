#pragma once

#include <QByteArray>
#include <QString>

namespace halvane::platform {

// A folder only this user may enter, where the one-instance lock and socket live: no symbolic
// link, a folder, owned by this user (the effective uid), closed to group and others. The checks
// are made on the opened folder itself, so a folder swapped for another between a look at its
// path and its use is not taken for it. The program and its command line both go through here.
class PrivateFolder {
  public:
    enum class Open {
        Create,    // a missing folder is made (mode 0700); the folder above it must exist
        Existing,  // a missing folder is Missing
    };
    enum class State { Ok, Missing, Unsafe };

    PrivateFolder(const QString& path, Open open);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    State state() const { return state_; }
    bool ok() const { return state_ == State::Ok; }
    // Why the folder is not used (Unsafe, or Missing when it could not be made), in words a
    // person reads; empty when it is Ok.
    const QString& problem() const { return problem_; }

    // Opens a file in the folder (openat: a name of the folder, not followed when it is a link):
    // a descriptor, or -1 with errno set. Only when Ok.
    int openFile(const QString& name, int flags, int mode = 0600) const;

  private:
    QString path_;
    int fd_ = -1;
    State state_ = State::Missing;
    QString problem_;
};

}  // namespace halvane::platform
