#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/cdrom_drives.h"

namespace halvane::platform {
namespace {

// The kernel's file as it looks with two drives (the newest first).
const QByteArray kTwoDrives =
    "CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n"
    "\n"
    "drive name:\t\tsr1\tsr0\n"
    "drive speed:\t\t24\t48\n"
    "drive # of slots:\t1\t1\n"
    "Can close tray:\t\t1\t1\n"
    "Can open tray:\t\t1\t1\n"
    "\n";

TEST(CdromDrives, DrivesOfTheKernelsFile) {
    const std::pair<QByteArray, QStringList> cases[] = {
        {kTwoDrives, {"/dev/sr0", "/dev/sr1"}},
        {"CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\ndrive name:\t\tsr0\n"
         "drive speed:\t\t24\n",
         {"/dev/sr0"}},
        {"drive name:\t\tsr10\tsr2\tsr1\thdc\n", {"/dev/hdc", "/dev/sr1", "/dev/sr2", "/dev/sr10"}},
        // The file the kernel shows with its driver loaded and no drive.
        {"CD-ROM information, Id: cdrom.c 3.20 2003/12/17\n\ndrive name:\n", {}},
        {"", {}},
        // Only device names: nothing leads out of /dev.
        {"drive name:\t../../etc/passwd\tsr0\tsr0\t/x\n", {"/dev/sr0"}},
        {"garbage\0\xff\n", {}},
    };
    for (const auto& [info, drives] : cases) {
        EXPECT_EQ(CdromDrives::drivesOfInfo(info), drives) << info.toStdString();
    }
}

TEST(CdromDrives, ReadsTheGivenFileAndNothingWithoutOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("info"));
    CdromDrives drives(path);
    EXPECT_EQ(drives.cdromDrives(), QStringList{});  // no CD-ROM driver loaded
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTwoDrives);
    file.close();
    EXPECT_EQ(drives.cdromDrives(), (QStringList{"/dev/sr0", "/dev/sr1"}));
    EXPECT_EQ(CdromDrives::defaultInfoPath(), QStringLiteral("/proc/sys/dev/cdrom/info"));
}

TEST(CdromDrives, DoorCommandsWithoutADriveAreSilent) {
    QTemporaryDir dir;
    CdromDrives none(dir.filePath(QStringLiteral("missing")));
    none.moveDoor(DoorCommand::Open);
    none.moveDoor(DoorCommand::Close);
    // A listed drive whose device does not exist.
    QFile file(dir.filePath(QStringLiteral("info")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("drive name:\tsr97\n");
    file.close();
    CdromDrives gone(file.fileName());
    ASSERT_FALSE(QFile::exists(QStringLiteral("/dev/sr97")));
    gone.moveDoor(DoorCommand::Open);
    gone.moveDoor(DoorCommand::Close);
}

}  // namespace
}  // namespace halvane::platform
