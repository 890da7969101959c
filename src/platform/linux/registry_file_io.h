#pragma once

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

enum class ReadStatus { Ok, Missing, Failed, TooLarge };

// The whole file into `out`. A file larger than `maxBytes` is not read in full (TooLarge); one
// that cannot be opened or is not a regular file is Failed, with `error` set to an errno value.
ReadStatus readWholeFile(const QByteArray& nativePath, qsizetype maxBytes, QByteArray& out,
                         int& error);

// Creates the folder and any missing folder above it, each with mode 0700.
bool ensureFolder(const QString& folder);

// Writes the bytes to the temporary file (mode 0600) and renames it over the file. With `sync`,
// also fdatasync of the file and fsync of the folder. On failure the file is as it was.
bool replaceFile(const FilePaths& paths, const QByteArray& bytes, bool sync);

// Renames the file to "<file>.corrupt-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when that name is
// taken): the new path, or nothing with errno set.
std::optional<QString> moveAside(const FilePaths& paths);

// An exclusive flock held for the life of the object; released by the kernel if we die.
class FileLock {
  public:
    explicit FileLock(const QByteArray& nativePath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace halvane::platform::registry
