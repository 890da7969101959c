/*
 * Totals transferred bytes for the network and the disks by reading whole /proc text files with Qt
 * and summing columns. The free functions take the text itself, so any text can be fed to them.
 * Each counter class reads its path on every call and passes the text through. The disk counter
 * also supplies a predicate that looks in the block folder for a device behind the name. An
 * unreadable file, or text with no usable line, gives nothing rather than zero.
 */
#include "platform/linux/proc_transfer_counters.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace halvane::platform {

namespace {

// Sector counts from /proc/diskstats are multiplied by this to give bytes.
constexpr std::uint64_t kSectorBytes = 512;

std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    // /proc files report a size of 0: read until the end.
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

// A field that is not an unsigned decimal number gives nothing, and the callers then skip its
// line.
std::optional<std::uint64_t> number(const QByteArray& field) {
    bool ok = false;
    const qulonglong value = field.toULongLong(&ok);
    return ok ? std::optional<std::uint64_t>(value) : std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> networkBytes(const QByteArray& netDev) {
    // "  eth0: rx_bytes rx_packets ... (8 receive fields) tx_bytes ..."
    std::optional<std::uint64_t> total;
    for (const QByteArray& line : netDev.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) {
            continue;  // the two heading lines
        }
        const QByteArray name = line.left(colon).trimmed();
        if (name == "lo") {
            continue;
        }
        // simplified() collapses the column padding, so split(' ') gives one entry per number.
        // Field 0 is received bytes and field 8 sent bytes, so a line needs at least 9 fields.
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        if (fields.size() < 9) {
            continue;
        }
        const auto received = number(fields.at(0));
        const auto sent = number(fields.at(8));
        if (received && sent) {
            // total stays empty until one interface line parses, so text holding only lo and the
            // headings gives nothing.
            total = total.value_or(0) + *received + *sent;
        }
    }
    return total;
}

std::optional<std::uint64_t> diskBytes(const QByteArray& diskStats,
                                       const std::function<bool(const QString&)>& physical) {
    // "major minor name reads merged sectors_read ms writes merged sectors_written ..."
    std::optional<std::uint64_t> total;
    for (const QByteArray& line : diskStats.split('\n')) {
        // Field 2 is the device name, field 5 the sectors read and field 9 the sectors written.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 10) {
            continue;
        }
        const QString name = QString::fromLatin1(fields.at(2));
        const auto read = number(fields.at(5));
        const auto written = number(fields.at(9));
        if (!read || !written) {
            continue;
        }
        // Set to zero on every parsable line, even one whose device is not counted, so a system
        // with no physical disk reports 0 instead of nothing.
        total = total.value_or(0);  // the file is there and readable
        if (physical(name)) {
            *total += (*read + *written) * kSectorBytes;
        }
    }
    return total;
}

ProcNetworkCounters::ProcNetworkCounters(QString path) : path_(std::move(path)) {}

std::optional<std::uint64_t> ProcNetworkCounters::transferredBytes() {
    const auto text = readAll(path_);
    return text ? networkBytes(*text) : std::nullopt;
}

ProcDiskCounters::ProcDiskCounters(QString path, QString blockFolder)
    : path_(std::move(path)), blockFolder_(std::move(blockFolder)) {}

std::optional<std::uint64_t> ProcDiskCounters::transferredBytes() {
    const auto text = readAll(path_);
    if (!text) {
        return std::nullopt;
    }
    return diskBytes(*text, [this](const QString& name) {
        // A whole disk has its folder in /sys/block; a physical one has a device behind it.
        QString folder = name;
        // /sys/block spells a '/' in a device name as '!', so for example cciss/c0d0 is looked up
        // as cciss!c0d0.
        folder.replace(u'/', u'!');
        return QFileInfo::exists(blockFolder_ + u'/' + folder + QStringLiteral("/device"));
    });
}

}  // namespace halvane::platform
