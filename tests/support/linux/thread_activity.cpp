#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/thread_activity.h"

namespace halvane::testing {

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many times the thread gave up the processor or had it taken away: it ran once more each
// time. Empty when the thread ended meanwhile.
std::optional<quint64> switches(const QString& folder) {
    quint64 total = 0;
    int found = 0;
    for (const QByteArray& line : contents(folder + QStringLiteral("/status")).split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:") ||
            line.startsWith("nonvoluntary_ctxt_switches:")) {
            total += line.mid(line.indexOf(':') + 1).trimmed().toULongLong();
            ++found;
        }
    }
    return found == 2 ? std::optional(total) : std::nullopt;
}

}  // namespace

std::optional<ThreadActivity> ThreadActivity::now() {
    // "/proc/thread-self" leads to ".../task/<the calling thread>".
    const QString self = QFileInfo(QStringLiteral("/proc/thread-self")).symLinkTarget();
    if (self.isEmpty()) {
        return std::nullopt;
    }
    ThreadActivity activity;
    activity.caller_ = QFileInfo(self).fileName().toULongLong();
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = tasks.filePath(id);
        if (const auto runs = switches(folder)) {
            activity.threads_.insert(
                id.toULongLong(),
                {QString::fromUtf8(contents(folder + QStringLiteral("/comm")).trimmed()), *runs});
        }
    }
    return activity;
}

}  // namespace halvane::testing
