#pragma once

#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/linux/registry_file_io.h"
#include "platform/linux/registry_text_format.h"
#include "platform/linux/registry_tree.h"
#include "platform/registry_operations.h"

namespace halvane::platform::registry {

// The registry file's content as last read or written, kept in step with the file: read again
// only when the file changed on disk, replaced as a whole under the lock, and the file's
// troubles (unreadable, damaged, no regular file) reported once each on stderr. What was done
// with a damaged file (set aside, or copied aside and written again without its bad lines) is
// also kept in `notices` for the user.
struct FileCache {
    FileCache(QString filePath, bool syncWrites) : paths(std::move(filePath)), sync(syncWrites) {}

    FilePaths paths;
    bool sync;  // also fdatasync and fsync on every replacement

    // What the file held when it was last read or written, and which version of it that was.
    KeyTree keys;
    bool cacheValid = false;
    bool fileExists = false;
    FileStamp stamp;
    // False while the file exists but can neither be read nor moved aside, or is no regular
    // file: nothing may replace it then, `keys` stays empty and `unusable` says why.
    bool writable = true;
    QString unusable;
    std::optional<QByteArray> reportedDamage;  // damaged content already reported, to say it once
    bool reportedUnreadable = false;
    // The fingerprint of content with bad lines already copied aside, to copy it once.
    std::optional<QByteArray> copiedDamage;
    // For the user, in words a person reads; taken by RegistryFile::takeNotices().
    QStringList notices;

    // The file that is read and replaced: the end of the links the path may be.
    FilePaths target() const;
    // The cache still shows the file: it was not replaced or changed since it was read.
    bool cacheCurrent() const;

    // What was read: nothing (no file), or the parsed content of this version of the file.
    void useEmpty();
    void useParsed(KeyTree parsed, const FileStamp& readStamp);
    // The file cannot be used: empty, no writes, and `line` on stderr once.
    void markUnusable(const QString& why, const QString& line);
    void markUnreadable(int error);
    void markNotRegular();
    // With the lock held: the damaged file goes aside and the registry starts empty.
    void setAside(const QByteArray& bytes, const ParseError& error);
    // With the lock held: a file with lines that cannot be read is copied aside as it is and
    // written again with what could be read. Without a copy nothing is written: what could be
    // read is used, and changes are refused.
    void keepCopy(const QByteArray& bytes, KeyTree parsed, const SkippedLines& skipped,
                  const FileStamp& readStamp);
    // What could be read is used, but the file may not be replaced: `why` (said once).
    void useReadOnly(KeyTree parsed, const FileStamp& readStamp, const QString& why,
                     const QString& line);
    void reportDamage(const QByteArray& bytes, const ParseError& error, const QString& why);

    // Brings the cache up to date with the file, reading it only when it changed on disk. With
    // the lock held, a damaged file is set aside.
    void load(bool locked);
    std::optional<RegistryWriteFailure> failure(const QString& what, int error) const;
    // Lock, re-read, change, replace, unlock. `apply` says whether it changed anything.
    std::optional<RegistryWriteFailure> modify(const std::function<bool(KeyTree&)>& apply);
};

}  // namespace halvane::platform::registry
