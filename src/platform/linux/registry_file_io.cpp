/*
 * Low-level POSIX file work behind the registry cache: stat stamps, bounded whole-file reads that
 * do not block on FIFOs or devices, following symbolic links, creating folders, replacing a file
 * by writing a temporary file and renaming it, keeping damaged content under a dated name, and an
 * flock lock on a separate file. Failures come back as errno values, or through errno for the
 * functions that return an optional. The cache calls the functions that write while it holds a
 * FileLock for the same file, so the temporary and aside names are not used by two processes at
 * once.
 */
#include "platform/linux/registry_file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace halvane::platform::registry {

namespace {

// Loops because write may store fewer bytes than asked. EINTR retries; any other error returns
// false and leaves errno set for the caller.
bool writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t put =
            ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += put;
    }
    return true;
}

}  // namespace

// The lock and temp names are appended to the encoded bytes, so they sit in the same folder as the
// file.
FilePaths::FilePaths(QString filePath)
    : path(std::move(filePath)),
      native(QFile::encodeName(path)),
      nativeLock(native + ".lock"),
      nativeTemp(native + ".tmp") {}

// Nanoseconds are compared as well, so two same-size writes within one second still differ where
// the file system records sub-second times.
bool FileStamp::operator==(const FileStamp& other) const {
    const auto same = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    return device == other.device && inode == other.inode && size == other.size &&
           same(modified, other.modified) && same(changed, other.changed);
}

namespace {

FileStamp stampFrom(const struct stat& info) {
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

}  // namespace

std::optional<FileStamp> stampOf(const QByteArray& nativePath, int& error) {
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0) {
        error = errno;
        return std::nullopt;
    }
    return stampFrom(info);
}

bool isRegularFile(const QByteArray& nativePath) {
    struct stat info {};
    return ::stat(nativePath.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

ReadStatus readWholeFile(const QByteArray& nativePath, qsizetype maxBytes, QByteArray& out,
                         int& error, FileStamp* stamp) {
    out.clear();
    // Looked at before opening: opening a FIFO for reading waits for a writer.
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0) {
        error = errno;
        // ENOTDIR, a path component that is no folder, is treated as missing, just as ENOENT is.
        return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return ReadStatus::NotRegular;
    }
    // O_NONBLOCK too: the path may have been swapped for a FIFO since.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
    }
    // fstat of the open descriptor catches a path that was replaced between stat and open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = EINVAL;
        return ReadStatus::NotRegular;
    }
    if (stamp != nullptr) {
        *stamp = stampFrom(info);
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    // One byte more than the reported size: a file that grew since fstat fills the buffer and
    // reaches the growth check instead of being cut at its old size. A 100-byte file gets 101
    // bytes; reads give 100, then 0, and filled ends at 100.
    out.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == out.size()) {
            // Doubling stops once the buffer is already past maxBytes, so a file that keeps
            // growing while it is read cannot take unbounded memory.
            if (out.size() > maxBytes) {
                ::close(fd);
                return ReadStatus::TooLarge;
            }
            out.resize(out.size() * 2);
        }
        const ssize_t got =
            ::read(fd, out.data() + filled, static_cast<size_t>(out.size() - filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            ::close(fd);
            return ReadStatus::Failed;
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    ::close(fd);
    out.truncate(filled);
    return ReadStatus::Ok;
}

// readlink fails with EINVAL on something that is not a link and with ENOENT on a missing path;
// both end the walk at the current path, which is how a dangling link gives its missing target.
// The hop limit bounds a cycle of links, after which the last path is returned as it is.
QByteArray finalTarget(const QByteArray& nativePath) {
    constexpr int kMaxLinks = 40;  // as the kernel allows
    QByteArray path = nativePath;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        char target[4096];
        const ssize_t length = ::readlink(path.constData(), target, sizeof(target));
        if (length <= 0 || static_cast<size_t>(length) >= sizeof(target)) {
            return path;  // no link (or one we cannot follow): this is the file
        }
        QByteArray next(target, length);
        if (!next.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            // For example, /a/b/conf linking to ../c gives /a/b/../c, used without normalising.
            next = (slash < 0 ? QByteArray() : path.left(slash + 1)) + next;
        }
        path = next;
    }
    return path;
}

// Recurses upward until a folder that exists is found, then creates each missing level on the way
// back down.
int ensureFolder(const QString& folder) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    // Stops the recursion at "/", whose parent is itself.
    if (parent != folder) {
        if (const int error = ensureFolder(parent)) {
            return error;
        }
    }
    // EEXIST counts as success, because another process may create the folder between the stat and
    // the mkdir.
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// A temporary file left by an earlier failed run is removed first so O_EXCL can succeed; O_EXCL
// with O_NOFOLLOW will not write through a link at the temporary name.
int replaceFile(const FilePaths& paths, const QByteArray& bytes, bool sync, FileStamp* stamp) {
    ::unlink(paths.nativeTemp.constData());
    const int fd = ::open(paths.nativeTemp.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    // fchmod sets 0600 whatever the umask is, which the mode given to open could only narrow.
    if (::fchmod(fd, 0600) != 0 || !writeAll(fd, bytes) || (sync && ::fdatasync(fd) != 0)) {
        error = errno;
    }
    struct stat info {};
    if (error == 0 && stamp != nullptr && ::fstat(fd, &info) == 0) {
        *stamp = stampFrom(info);
    }
    // close() reports a delayed write error (a full disk on some file systems).
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    // Renaming within one folder replaces the file atomically: readers see the old content or the
    // new, never a partial file.
    if (error == 0 && ::rename(paths.nativeTemp.constData(), paths.native.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(paths.nativeTemp.constData());
        return error;
    }
    if (stamp != nullptr && ::stat(paths.native.constData(), &info) == 0) {
        *stamp = stampFrom(info);  // rename changes the inode's change time
    }
    // The folder fsync makes the rename itself durable; an error opening or syncing the folder
    // does not change the result.
    if (sync) {
        const QByteArray folder = QFile::encodeName(QFileInfo(paths.path).absolutePath());
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    return 0;
}

namespace {

// "<file>.corrupt-<yyyyMMdd-HHmmss>", or with "-2", "-3", ... when that name is taken.
QString asideName(const FilePaths& paths) {
    // The date has one-second resolution, so two asides within a second rely on the numbered
    // suffix.
    const QString base = paths.path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    // isSymLink also catches a dangling link, which exists() reports as absent.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n) {
        aside = base + u'-' + QString::number(n);
    }
    return aside;
}

}  // namespace

std::optional<QString> moveAside(const FilePaths& paths) {
    const QString aside = asideName(paths);
    if (::rename(paths.native.constData(), QFile::encodeName(aside).constData()) != 0) {
        return std::nullopt;
    }
    return aside;
}

std::optional<QString> copyAside(const FilePaths& paths, const QByteArray& bytes, bool sync) {
    const QString aside = asideName(paths);
    const QByteArray native = QFile::encodeName(aside);
    // O_EXCL makes the create fail if the chosen name appeared after asideName checked it.
    const int fd =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return std::nullopt;
    }
    int error = 0;
    if (!writeAll(fd, bytes) || (sync && ::fdatasync(fd) != 0)) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(native.constData());
        // Put back the first error, since unlink may have overwritten errno.
        errno = error;
        return std::nullopt;
    }
    return aside;
}

// The lock sits on a separate ".lock" file because the registry file is replaced by rename, and a
// lock on its old inode would not cover the new one. flock without LOCK_NB waits until the lock is
// free; O_NONBLOCK only keeps open from waiting.
FileLock::FileLock(const QByteArray& nativePath) {
    fd_ = ::open(nativePath.constData(),
                 O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

// Closing the descriptor releases the lock; the lock file itself stays in place.
FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace halvane::platform::registry
