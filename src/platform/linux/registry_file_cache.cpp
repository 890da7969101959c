/*
 * Keeps a parsed copy of the registry file in step with the file on disk, and decides what to do
 * when the file is missing, unreadable, not a regular file, damaged or only partly readable. load
 * compares a stat stamp with the one recorded at the last read or write, and reads the file again
 * only when they differ. A damaged or partly readable file is dealt with only under the lock
 * beside the file: an unlocked load takes that lock and calls itself again with locked true.
 * modify takes the lock, reloads, lets the caller change `keys` and replaces the file, recording
 * the new stamp. Troubles go to stderr in English once, and what was done to the user's file goes
 * into `notices`, translated.
 */
#include "platform/linux/registry_file_cache.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "platform/linux/registry_file.h"

namespace halvane::platform::registry {

namespace {

// The context of what the settings file's state tells a person: why it cannot be saved (the end
// of "The settings could not be saved in <file>: ..."), what a start did about its damage. The
// lines on stderr stay in English.
struct RegistryFileText {
    // Gives tr() the translation context "RegistryFile", so these texts are looked up under that
    // context.
    Q_DECLARE_TR_FUNCTIONS(RegistryFile)
};

// The line is converted to the local 8-bit encoding and flushed at once, so it shows even if the
// process ends soon after.
void report(const QString& line) {
    const QByteArray text = QStringLiteral("halvane: %1\n").arg(line).toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

// The system's error text, decoded from the local encoding; used both in the translated reasons
// and in the stderr lines.
QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What tells one content from another without keeping it.
QByteArray fingerprint(const QByteArray& bytes) {
    // A SHA-256 digest of 32 bytes lets copiedDamage recognise content without holding the whole
    // file.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

}  // namespace

// Following the links means the replacement lands on the real file instead of turning a link into
// a regular file, and two links to one file share one lock file.
FilePaths FileCache::target() const {
    return FilePaths(QFile::decodeName(finalTarget(paths.native)));
}

// A missing file is a valid, writable state: the cache is current and the first modify creates the
// file. stamp is not reset, since cacheCurrent only compares it while fileExists is true.
void FileCache::useEmpty() {
    keys.clear();
    cacheValid = true;
    fileExists = false;
    writable = true;
}

// Clearing reportedUnreadable means that if the file later becomes unreadable again, that is
// reported again.
void FileCache::useParsed(KeyTree parsed, const FileStamp& readStamp) {
    keys = std::move(parsed);
    cacheValid = true;
    fileExists = true;
    stamp = readStamp;
    writable = true;
    reportedUnreadable = false;
}

// A stat error other than ENOENT, such as EACCES, counts as a change, so load runs again and
// reports it. For example, a file cached as missing that now stats fine gives a stamp with
// fileExists false, hence false and a new read.
bool FileCache::cacheCurrent() const {
    if (!cacheValid) {
        return false;
    }
    int error = 0;
    const std::optional<FileStamp> now = stampOf(paths.native, error);
    return now ? fileExists && *now == stamp : !fileExists && error == ENOENT;
}

// cacheValid stays false so every load tries the read again, while reportedUnreadable keeps the
// stderr line from repeating on each try.
void FileCache::markUnusable(const QString& why, const QString& line) {
    keys.clear();
    cacheValid = false;
    writable = false;
    unusable = why;
    if (!reportedUnreadable) {
        reportedUnreadable = true;
        report(line);
    }
}

// The translated `why` becomes the reason modify returns; the stderr line is its English
// counterpart with the path.
void FileCache::markUnreadable(int error) {
    markUnusable(RegistryFileText::tr("it cannot be read: %1", "the system's error text")
                     .arg(errorText(error)),
                 QStringLiteral("cannot read the settings file %1 (%2); the settings start "
                                "from the defaults and changes are not saved")
                     .arg(paths.path, errorText(error)));
}

void FileCache::markNotRegular() {
    markUnusable(RegistryFileText::tr("it is not a regular file"),
                 QStringLiteral("the settings file %1 is not a regular file; it is left "
                                "alone, the settings start from the defaults and changes are "
                                "not saved")
                     .arg(paths.path));
}

// On a successful rename the registry starts empty and writable, and the user gets a notice naming
// the kept file.
void FileCache::setAside(const QByteArray& bytes, const ParseError& error) {
    if (const std::optional<QString> aside = moveAside(target())) {
        report(QStringLiteral("the settings file %1 is damaged (%2); it was kept as %3 and "
                              "the settings start from the defaults")
                   .arg(paths.path, describe(error), *aside));
        notices << RegistryFileText::tr(
                       "The settings file %1 could not be read (%2), so Halvane started with the "
                       "default settings. The file was kept as %3.")
                       .arg(paths.path, describe(error), *aside);
        useEmpty();
        return;
    }
    // errno is read straight after the failed rename, before anything else can change it.
    reportDamage(bytes, error, errorText(errno));
}

void FileCache::useReadOnly(KeyTree parsed, const FileStamp& readStamp, const QString& why,
                            const QString& line) {
    // useParsed clears reportedUnreadable, so its value is saved and put back; otherwise the same
    // stderr line would come again on every reload.
    const bool told = reportedUnreadable;
    useParsed(std::move(parsed), readStamp);
    reportedUnreadable = told;
    // Overrides the writable state useParsed set: modify checks it and refuses with `why`.
    writable = false;
    unusable = why;
    if (!reportedUnreadable) {
        reportedUnreadable = true;
        report(line);
    }
}

// The original bytes are copied aside first, and only after that succeeds is the file rewritten
// without its bad lines, so the bad lines are never dropped from disk without a copy.
void FileCache::keepCopy(const QByteArray& bytes, KeyTree parsed, const SkippedLines& skipped,
                         const FileStamp& readStamp) {
    const std::optional<QString> aside = copyAside(target(), bytes, sync);
    if (!aside) {
        // Read at once, while errno still holds copyAside's failure.
        const QString why = errorText(errno);
        useReadOnly(std::move(parsed), readStamp,
                    RegistryFileText::tr("it has lines that cannot be read (%1) and no copy of "
                                         "it can be kept (%2)",
                                         "the lines, then the system's error text")
                        .arg(describe(skipped), why),
                    QStringLiteral("the settings file %1 has lines that cannot be read (%2) and "
                                   "no copy of it can be kept (%3); what could be read is used "
                                   "and changes are not saved")
                        .arg(paths.path, describe(skipped), why));
        return;
    }
    // Recorded before the rewrite: if replaceFile fails, the file still holds these bytes, and the
    // next load takes the fingerprint branch instead of making a second copy.
    copiedDamage = fingerprint(bytes);
    report(QStringLiteral("the settings file %1 has lines that cannot be read (%2); it was kept "
                          "as %3, and the other settings were kept")
               .arg(paths.path, describe(skipped), *aside));
    notices << RegistryFileText::tr(
                   "Some settings could not be read and were reset to their defaults (%1, %2). "
                   "The original file was kept as %3.")
                   .arg(paths.path, describe(skipped), *aside);
    // The file holds what was read from now on: the same bad lines are not copied again.
    FileStamp written;
    // On success the new stamp makes the next load see the cache as current; on failure the read
    // stamp still matches the unchanged file, and the next save tries the rewrite again.
    if (replaceFile(target(), formatRegistryText(parsed), sync, &written) == 0) {
        useParsed(std::move(parsed), written);
    } else {
        useParsed(std::move(parsed), readStamp);
    }
}

// The whole damaged content is kept in reportedDamage, so the stderr line comes again only when
// the content changes, for example after an edit that leaves the file broken. The cache stays
// invalid so each load tries again.
void FileCache::reportDamage(const QByteArray& bytes, const ParseError& error, const QString& why) {
    keys.clear();
    cacheValid = false;
    writable = false;
    unusable = RegistryFileText::tr("it is damaged (%1) and cannot be moved aside (%2)",
                                    "the damage, then the system's error text")
                   .arg(describe(error), why);
    if (reportedDamage != bytes) {
        reportedDamage = bytes;
        report(QStringLiteral("the settings file %1 is damaged (%2) and cannot be moved "
                              "aside (%3); the settings start from the defaults and changes "
                              "are not saved")
                   .arg(paths.path, describe(error), why));
    }
}

// `locked` says the caller already holds the lock. The recursion is one level deep, because the
// inner call always gets true.
void FileCache::load(bool locked) {
    if (cacheCurrent()) {
        return;
    }
    QByteArray bytes;
    int error = 0;
    FileStamp readStamp;
    ParseError parseError;
    // readStamp comes from fstat of the descriptor actually read, so it describes these very bytes
    // even if the path changes afterwards.
    switch (readWholeFile(paths.native, RegistryFile::kMaxFileBytes, bytes, error, &readStamp)) {
        case ReadStatus::Missing:
            useEmpty();
            return;
        case ReadStatus::NotRegular:
            markNotRegular();
            return;
        case ReadStatus::Failed:
            markUnreadable(error);
            return;
        case ReadStatus::TooLarge:
            bytes.clear();
            parseError = {0, RegistryFileText::tr("larger than %1 bytes", "the settings file")
                                 .arg(RegistryFile::kMaxFileBytes)};
            break;
        case ReadStatus::Ok: {
            SkippedLines skipped;
            if (auto parsed = parseRegistryText(bytes, parseError, &skipped)) {
                // Content copied once already but not written again then: the next save tries.
                if (skipped.count == 0 || copiedDamage == fingerprint(bytes)) {
                    useParsed(std::move(*parsed), readStamp);
                } else if (locked) {
                    keepCopy(bytes, std::move(*parsed), skipped, readStamp);
                } else if (FileLock lock(target().nativeLock); lock.held()) {
                    load(true);  // it may have been repaired or copied aside meanwhile
                } else {
                    const QString why = errorText(lock.error());
                    useReadOnly(std::move(*parsed), readStamp,
                                RegistryFileText::tr("it has lines that cannot be read (%1) and "
                                                     "cannot be locked (%2)",
                                                     "the lines, then the system's error text")
                                    .arg(describe(skipped), why),
                                QStringLiteral("the settings file %1 has lines that cannot be "
                                               "read (%2) and cannot be locked (%3); what could "
                                               "be read is used and changes are not saved")
                                    .arg(paths.path, describe(skipped), why));
                }
                return;
            }
            break;
        }
    }
    // Reached only for TooLarge or a parse that failed as a whole.
    if (locked) {
        setAside(bytes, parseError);
        return;
    }
    // Held until this call returns, so across the inner load(true).
    FileLock lock(target().nativeLock);
    if (!lock.held()) {
        reportDamage(bytes, parseError, errorText(lock.error()));
        return;
    }
    load(true);  // it may have been repaired or set aside meanwhile
}

// Pairs a path with the error text; modify passes the folder for ensureFolder errors and the
// registry path otherwise.
std::optional<RegistryWriteFailure> FileCache::failure(const QString& what, int error) const {
    return RegistryWriteFailure{what, errorText(error)};
}

std::optional<RegistryWriteFailure> FileCache::modify(const std::function<bool(KeyTree&)>& apply) {
    const FilePaths file = target();
    int statError = 0;
    // The type is checked only when stat succeeds: a missing target is fine and is created later
    // by replaceFile.
    if (stampOf(file.native, statError) && !isRegularFile(file.native)) {
        markNotRegular();  // nothing is made beside a FIFO, a device or a folder
        return RegistryWriteFailure{paths.path, unusable};
    }
    // The folder of the resolved target, so that the lock and the temporary file can be created
    // beside the real file.
    if (const int error = ensureFolder(QFileInfo(file.path).absolutePath())) {
        return failure(QFileInfo(file.path).absolutePath(), error);
    }
    FileLock lock(file.nativeLock);
    if (!lock.held()) {
        return failure(paths.path, lock.error());
    }
    // Read again under the lock: another process may have changed the file since the last load,
    // and a change made to stale keys would overwrite that change.
    load(true);
    // Covers unreadable, non-regular, damaged-and-not-movable and read-only files; unusable
    // carries the reason.
    if (!writable || !cacheValid) {
        return RegistryWriteFailure{paths.path, unusable};
    }
    // false means apply changed nothing, so the file is not rewritten.
    if (!apply(keys)) {
        return std::nullopt;
    }
    const QByteArray bytes = formatRegistryText(keys);
    FileStamp written;
    if (const int error = replaceFile(file, bytes, sync, &written)) {
        cacheValid = false;  // the file still holds what it held; read it again next time
        return failure(paths.path, error);
    }
    // Recording the written stamp lets the next load skip reading back what was just written.
    cacheValid = true;
    fileExists = true;
    stamp = written;
    return std::nullopt;
}

}  // namespace halvane::platform::registry
