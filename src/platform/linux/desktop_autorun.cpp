#include "platform/linux/desktop_autorun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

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
    QStringList lines;
    QByteArray before;
    {
        QFile existing(path);
        // An entry far larger than any desktop entry is not one: it is replaced, not merged.
        if (existing.size() <= kMaxEntryBytes && existing.open(QIODevice::ReadOnly)) {
            before = existing.readAll();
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
    }

    const bool on = !programPath.isEmpty();
    if (!on) {
        if (!QFileInfo::exists(path)) {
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
    if (!QDir().mkpath(directory_)) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(after);
    return file.commit();
}

}  // namespace halvane::platform
