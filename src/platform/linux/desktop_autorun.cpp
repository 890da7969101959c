#include "platform/linux/desktop_autorun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "platform/linux/registry_file_io.h"

namespace halvane::platform {

namespace {

const QString kGroup = QStringLiteral("[Desktop Entry]");
const QString kFileName = QStringLiteral("halvane.desktop");
constexpr qint64 kMaxEntryBytes = 64 * 1024;

QString keyOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

// Sets key=value in the [Desktop Entry] group of lines: the first line with that key is
// replaced and any further ones are dropped; a missing key is added at the end of the group.
void setKey(QStringList& lines, const QString& key, const QString& value) {
    const QString entry = key + u'=' + value;
    qsizetype groupStart = -1;
    qsizetype groupEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.startsWith(u'[')) {
            if (groupStart >= 0) {
                groupEnd = i;
                break;
            }
            if (trimmed == kGroup) {
                groupStart = i;
            }
        }
    }
    if (groupStart < 0) {
        lines.prepend(kGroup);
        lines.insert(1, entry);
        return;
    }
    qsizetype found = -1;
    for (qsizetype i = groupStart + 1; i < groupEnd; ++i) {
        if (keyOf(lines[i]) != key) {
            continue;
        }
        if (found < 0) {
            lines[i] = entry;
            found = i;
        } else {
            lines.removeAt(i);
            --i;
            --groupEnd;
        }
    }
    if (found < 0) {
        // After the group's last entry, before any blank lines that separate it from the next.
        qsizetype at = groupEnd;
        while (at > groupStart + 1 && lines[at - 1].trimmed().isEmpty()) {
            --at;
        }
        lines.insert(at, entry);
    }
}

// What is found where the entry belongs.
struct FoundEntry {
    enum class State {
        Missing,    // nothing: an entry may be made there
        Read,       // a regular file of a desktop entry's size: `bytes`
        LeftAlone,  // anything else: `why` says what it is; it is neither read nor replaced
    };
    State state = State::Missing;
    QString file;  // where a link leads: the file that is read and replaced
    QByteArray bytes;
    QString why;
};

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads the entry. A link is followed to the file it leads to (as with the settings file, that
// file is the one replaced, and the link stays). What is opened is opened without following a
// link and without waiting (a FIFO would wait for a writer), and is read only when the open
// file is regular and no larger than a desktop entry can be, with a bound on what is read.
FoundEntry findEntry(const QString& path) {
    FoundEntry found;
    const QByteArray target = registry::finalTarget(QFile::encodeName(path));
    found.file = QFile::decodeName(target);
    const int fd =
        ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return found;
        }
        found.state = FoundEntry::State::LeftAlone;
        found.why = error == ELOOP
                        ? QCoreApplication::translate("DesktopAutorun",
                                                      "it is a link that leads round in a circle")
                        : QCoreApplication::translate("DesktopAutorun", "it cannot be read (%1)")
                              .arg(errorText(error));
        return found;
    }
    struct stat info {};
    found.state = FoundEntry::State::LeftAlone;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        found.why = QCoreApplication::translate("DesktopAutorun", "it is not a regular file");
    } else if (info.st_size > kMaxEntryBytes) {
        found.why = QCoreApplication::translate("DesktopAutorun", "it is larger than %1 KiB")
                        .arg(kMaxEntryBytes / 1024);
    } else {
        QByteArray bytes(kMaxEntryBytes + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        int readError = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                readError = got < 0 ? errno : 0;
                break;
            }
            filled += got;
        }
        if (readError != 0) {
            found.why = QCoreApplication::translate("DesktopAutorun", "it cannot be read (%1)")
                            .arg(errorText(readError));
        } else if (filled > kMaxEntryBytes) {
            found.why = QCoreApplication::translate("DesktopAutorun", "it is larger than %1 KiB")
                            .arg(kMaxEntryBytes / 1024);
        } else {
            bytes.truncate(filled);
            found.bytes = bytes;
            found.state = FoundEntry::State::Read;
        }
    }
    ::close(fd);
    return found;
}

// Whether the [Desktop Entry] group holds `key`.
bool hasKey(const QStringList& lines, const QString& key) {
    bool inGroup = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            inGroup = trimmed == kGroup;
        } else if (inGroup && keyOf(line) == key) {
            return true;
        }
    }
    return false;
}

}  // namespace

DesktopAutorun::DesktopAutorun(QString directory) : directory_(std::move(directory)) {}

QString DesktopAutorun::defaultDirectory() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/autostart"));
}

QString DesktopAutorun::entryPath() const {
    return QDir(directory_).filePath(kFileName);
}

QString DesktopAutorun::execValue(const QString& programPath) {
    // The command line: one argument in double quotes, with ", `, $ and \ escaped by a
    // backslash, and % doubled so that it is not taken for a field code.
    QString argument = QStringLiteral("\"");
    for (QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            argument += u'\\';
        } else if (c == u'%') {
            argument += u'%';
        }
        argument += c;
    }
    argument += u'"';
    // The desktop entry string: backslashes doubled, control characters as escapes.
    QString value;
    for (QChar c : argument) {
        switch (c.unicode()) {
            case u'\\':
                value += QStringLiteral("\\\\");
                break;
            case u'\n':
                value += QStringLiteral("\\n");
                break;
            case u'\t':
                value += QStringLiteral("\\t");
                break;
            case u'\r':
                value += QStringLiteral("\\r");
                break;
            default:
                value += c;
        }
    }
    return value;
}

bool DesktopAutorun::writeEntry(const QString& programPath) {
    const QString path = entryPath();
    const FoundEntry found = findEntry(path);
    if (found.state == FoundEntry::State::LeftAlone) {
        leftAlone(path, found.why);
        return false;
    }
    const QByteArray before = found.bytes;
    QStringList lines;
    if (found.state == FoundEntry::State::Read) {
        lines = QString::fromUtf8(before).split(u'\n');
        for (QString& line : lines) {
            if (line.endsWith(u'\r')) {
                line.chop(1);
            }
        }
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) {
            lines.removeLast();
        }
    }

    const bool on = !programPath.isEmpty();
    if (!on) {
        if (found.state == FoundEntry::State::Missing) {
            return true;  // nothing starts the program: there is nothing to switch off
        }
        if (!hasKey(lines, QStringLiteral("Exec"))) {
            // An entry without a command starts nothing and is not a valid entry: remove it
            // rather than keep it marked hidden.
            return QFile::remove(path);
        }
    }
    setKey(lines, QStringLiteral("Type"), QStringLiteral("Application"));
    setKey(lines, QStringLiteral("Name"), QStringLiteral("Halvane"));
    if (on) {
        setKey(lines, QStringLiteral("Exec"), execValue(QFileInfo(programPath).absoluteFilePath()));
    }
    setKey(lines, QStringLiteral("X-GNOME-Autostart-enabled"),
           on ? QStringLiteral("true") : QStringLiteral("false"));
    setKey(lines, QStringLiteral("Hidden"), on ? QStringLiteral("false") : QStringLiteral("true"));

    const QByteArray after = (lines.join(u'\n') + u'\n').toUtf8();
    if (after == before) {
        return true;
    }
    if (!QDir().mkpath(QFileInfo(found.file).absolutePath())) {
        return false;
    }
    QSaveFile file(found.file);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(after);
    return file.commit();
}

void DesktopAutorun::leftAlone(const QString& path, const QString& why) {
    if (told_) {
        return;
    }
    told_ = true;
    notice_ = QCoreApplication::translate(
                  "DesktopAutorun",
                  "The autostart entry %1 was left alone: %2. Halvane does not change it, so "
                  "\"Automatically load when Windows starts.\" has no effect until that entry "
                  "is removed.")
                  .arg(path, why);
    const QByteArray line = QStringLiteral("halvane: the autostart entry %1 was left alone: %2\n")
                                .arg(path, why)
                                .toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
}

QString DesktopAutorun::takeNotice() {
    return std::exchange(notice_, QString());
}

}  // namespace halvane::platform
