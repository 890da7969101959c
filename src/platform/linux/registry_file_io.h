#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>

#include <QByteArray>
#include <QString>

namespace halvane::platform::registry {

// The file operations the registry file is kept safe with: whole reads, an exclusive lock
// beside the file, atomic replacement and moving a damaged file aside.

// The registry file's path, and the native paths of it and of the files beside it.
struct FilePaths {
    explicit FilePaths(QString filePath);

    QString path;
    QByteArray native;      // the file
    QByteArray nativeLock;  // "<file>.lock"
    QByteArray nativeTemp;  // "<file>.tmp", the new content before it replaces the file
};

// What tells one version of a file from another without reading it: a replaced file is a new
// inode, a file written in place changes its size or its times.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;
};

enum class ReadStatus { Ok, Missing, Failed, TooLarge, NotRegular };

// The stamp of the file a path leads to (through links), or nothing with `error` set.
std::optional<FileStamp> stampOf(const QByteArray& nativePath, int& error);

// Whether the path leads (through links) to a regular file.
bool isRegularFile(const QByteArray& nativePath);

// The whole file into `out`, and its stamp. A file larger than `maxBytes` is not read in full
// (TooLarge); anything but a regular file (a FIFO, a device, a folder) is never opened
// (NotRegular), so reading never blocks; one that cannot be opened is Failed, with `error` set
// to an errno value.
ReadStatus readWholeFile(const QByteArray& nativePath, qsizetype maxBytes, QByteArray& out,
                         int& error, FileStamp* stamp = nullptr);

// The path a chain of symbolic links ends at (the path itself when it is no link). A link whose
// target is missing gives that target, so that writing creates it. Relative targets are taken
// from the link's folder.
QByteArray finalTarget(const QByteArray& nativePath);

// Creates the folder and any missing folder above it, each with mode 0700: 0, or an errno value.
int ensureFolder(const QString& folder);

// Writes the bytes to the temporary file (mode 0600), flushes and renames it over the file. With
// `sync`, also fdatasync of the file and fsync of the folder. On failure the file is as it was:
// 0, or the errno value of the step that failed. `stamp` gets the new file's stamp.
int replaceFile(const FilePaths& paths, const QByteArray& bytes, bool sync,
                FileStamp* stamp = nullptr);

// Renames the file to "<file>.corrupt-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when that name is
// taken): the new path, or nothing with errno set.
std::optional<QString> moveAside(const FilePaths& paths);

// Writes `bytes` into a new file of that name beside the file (mode 0600; with `sync`, flushed
// to the disk), which stays as it is: the new path, or nothing with errno set.
std::optional<QString> copyAside(const FilePaths& paths, const QByteArray& bytes, bool sync);

// An exclusive flock held for the life of the object; released by the kernel if we die.
class FileLock {
  public:
    explicit FileLock(const QByteArray& nativePath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }
    // Why it is not held (an errno value).
    int error() const { return error_; }

  private:
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace halvane::platform::registry
