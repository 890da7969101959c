/*
 * Opens a folder by descriptor and accepts it only when the opened object is a directory owned by
 * the effective user with no group or other permission bits; otherwise it records a readable
 * problem. Files are then opened relative to that descriptor, so they land in the very folder that
 * was checked.
 */
#include "platform/linux/private_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

namespace halvane::platform {

namespace {

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

PrivateFolder::PrivateFolder(const QString& path, Open open) : path_(path) {
    const QByteArray native = QFile::encodeName(path);
    // mkdir's result is ignored: a folder that already exists or could not be made both show up in
    // the open below.
    if (open == Open::Create) {
        ::mkdir(native.constData(), 0700);  // exists already in most cases
    }
    // O_NOFOLLOW: a link in the folder's place is refused here, not followed.
    fd_ = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        // In Existing mode a missing folder is an expected state and gets no problem text.
        if (error == ENOENT && open == Open::Existing) {
            state_ = State::Missing;
            return;
        }
        // ENOENT in Create mode means mkdir could not make the folder, so it is Missing with a
        // reason.
        state_ = error == ENOENT ? State::Missing : State::Unsafe;
        // ELOOP comes from O_NOFOLLOW meeting a symbolic link, ENOTDIR from O_DIRECTORY meeting
        // something else.
        problem_ = error == ELOOP || error == ENOTDIR
                       ? QStringLiteral(
                             "the folder %1 for the one-instance lock is a link or no "
                             "folder")
                             .arg(path)
                       : QStringLiteral(
                             "the folder %1 for the one-instance lock cannot be opened: "
                             "%2")
                             .arg(path, errorText(error));
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISDIR(info.st_mode)) {
        problem_ = QStringLiteral("the folder %1 for the one-instance lock is no folder").arg(path);
    } else if (info.st_uid != ::geteuid()) {
        problem_ = QStringLiteral("the folder %1 for the one-instance lock belongs to another user")
                       .arg(path);
    } else if ((info.st_mode & 077) != 0) {
        problem_ = QStringLiteral(
                       "the folder %1 for the one-instance lock is open to others "
                       "(mode %2)")
                       .arg(path)
                       .arg(info.st_mode & 0777, 4, 8, QLatin1Char('0'));
    }
    // Any failed check closes the descriptor, so openFile later fails with EBADF.
    if (!problem_.isEmpty()) {
        ::close(fd_);
        fd_ = -1;
        state_ = State::Unsafe;
        return;
    }
    state_ = State::Ok;
}

PrivateFolder::~PrivateFolder() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

int PrivateFolder::openFile(const QString& name, int flags, int mode) const {
    if (fd_ < 0) {
        errno = EBADF;
        return -1;
    }
    // O_NOFOLLOW is added to whatever flags the caller gives, so a link as the file's own name is
    // refused.
    return ::openat(fd_, QFile::encodeName(name).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

}  // namespace halvane::platform
