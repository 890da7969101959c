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

FilePaths::FilePaths(QString filePath)
    : path(std::move(filePath)),
      native(QFile::encodeName(path)),
      nativeLock(native + ".lock"),
      nativeTemp(native + ".tmp") {}

ReadStatus readWholeFile(const QByteArray& nativePath, qsizetype maxBytes, QByteArray& out,
                         int& error) {
    out.clear();
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : S_ISREG(info.st_mode) ? errno : EINVAL;
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    out.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == out.size()) {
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

bool ensureFolder(const QString& folder) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(folder));
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    if (parent != folder && !ensureFolder(parent)) {
        return false;
    }
    return ::mkdir(native.constData(), 0700) == 0 || errno == EEXIST;
}

bool replaceFile(const FilePaths& paths, const QByteArray& bytes, bool sync) {
    ::unlink(paths.nativeTemp.constData());
    const int fd = ::open(paths.nativeTemp.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes);
    if (ok && sync) {
        ok = ::fdatasync(fd) == 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        ok = ::rename(paths.nativeTemp.constData(), paths.native.constData()) == 0;
    }
    if (!ok) {
        ::unlink(paths.nativeTemp.constData());
        return false;
    }
    if (sync) {
        const QByteArray folder = QFile::encodeName(QFileInfo(paths.path).absolutePath());
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    return true;
}

std::optional<QString> moveAside(const FilePaths& paths) {
    const QString base = paths.path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = base + u'-' + QString::number(n);
    }
    if (::rename(paths.native.constData(), QFile::encodeName(aside).constData()) != 0) {
        return std::nullopt;
    }
    return aside;
}

FileLock::FileLock(const QByteArray& nativePath) {
    fd_ = ::open(nativePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        return;
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace halvane::platform::registry
