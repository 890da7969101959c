#include "platform/linux/cdrom_drives.h"

#include <algorithm>

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QFile>
#include <QRegularExpression>

namespace halvane::platform {

namespace {

// The kernel's file is a few hundred bytes; anything much bigger is not it.
constexpr qint64 kMaxInfoBytes = 64 * 1024;

// "sr10" as ("sr", 10): drives sort by name, then by number.
std::pair<QString, qulonglong> nameAndNumber(const QString& path) {
    qsizetype digits = path.size();
    while (digits > 0 && path.at(digits - 1).isDigit()) {
        --digits;
    }
    return {path.left(digits), path.mid(digits).toULongLong()};
}

}  // namespace

CdromDrives::CdromDrives(QString infoPath) : infoPath_(std::move(infoPath)) {}

QString CdromDrives::defaultInfoPath() {
    return QStringLiteral("/proc/sys/dev/cdrom/info");
}

QStringList CdromDrives::drivesOfInfo(const QByteArray& info) {
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    QStringList drives;
    for (const QByteArray& line : info.split('\n')) {
        if (!line.startsWith("drive name:")) {
            continue;
        }
        const QString names = QString::fromLatin1(line.mid(int(sizeof("drive name:") - 1)));
        for (const QString& name :
             names.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            // Only plain device names: the path must stay inside /dev.
            if (kName.match(name).hasMatch() && !drives.contains(QStringLiteral("/dev/") + name)) {
                drives << QStringLiteral("/dev/") + name;
            }
        }
        break;
    }
    // The kernel lists the newest drive first: sr0 comes before sr1, sr2 before sr10.
    std::sort(drives.begin(), drives.end(), [](const QString& a, const QString& b) {
        return nameAndNumber(a) < nameAndNumber(b);
    });
    return drives;
}

QStringList CdromDrives::cdromDrives() {
    QFile file(infoPath_);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};  // no CD-ROM driver loaded: no drives
    }
    return drivesOfInfo(file.read(kMaxInfoBytes));
}

void CdromDrives::moveDoor(DoorCommand command) {
    const QStringList drives = cdromDrives();
    if (drives.isEmpty()) {
        return;
    }
    // O_NONBLOCK opens the device without a medium in it.
    const int fd =
        ::open(QFile::encodeName(drives.first()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    // The ioctls return once the tray has moved; a failure (locked door, no tray) is silent.
    (void)::ioctl(fd, command == DoorCommand::Open ? CDROMEJECT : CDROMCLOSETRAY);
    ::close(fd);
}

}  // namespace halvane::platform
