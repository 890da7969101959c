// GetLogicalDrives / GetDriveTypeA as the drive list reads them, and the door commands of the
// media control interface. Wine here has no CD drive, so the list is usually empty; whatever it
// is, it must agree with what the platform says of each letter, and a door command with no
// drive must come back on its own without a message box.
#include <windows.h>

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/windows/win_cd_drives.h"
#include "platform_windows/win32_test_support.h"

namespace halvane {
namespace {

TEST(WindowsCdDrives, TheListHoldsExactlyTheCdDrivesThePlatformReports) {
    const DWORD mask = GetLogicalDrives();
    ASSERT_NE(mask, 0u);
    QStringList expected;
    for (int i = 0; i < 26; ++i) {
        const char root[] = {static_cast<char>('A' + i), ':', '\\', '\0'};
        const UINT type = GetDriveTypeA(root);
        if ((mask & (DWORD{1} << i)) == 0) {
            // A letter the mask leaves out is not a drive of any kind.
            EXPECT_EQ(type, static_cast<UINT>(DRIVE_NO_ROOT_DIR)) << root;
        } else if (type == DRIVE_CDROM) {
            expected << QString::fromLatin1(root);
        }
    }
    // Wine's C: is the prefix's own drive: a fixed disk, never in the list.
    EXPECT_EQ(GetDriveTypeA("C:\\"), static_cast<UINT>(DRIVE_FIXED));

    platform::WinCdDrives drives;
    const QStringList listed = drives.cdromDrives();
    EXPECT_EQ(listed, expected);
    for (const QString& drive : listed) {
        EXPECT_TRUE(drive.size() == 3 && drive.endsWith(QStringLiteral(":\\")))
            << drive.toStdString();
    }
}

TEST(WindowsCdDrives, DoorCommandsWithoutADriveReturnSilently) {
    platform::WinCdDrives drives;
    for (const auto command : {platform::DoorCommand::Open, platform::DoorCommand::Close}) {
        const auto run = wintest::runBounded([&] { drives.moveDoor(command); });
        EXPECT_TRUE(run.finished) << "the door command did not return";
        EXPECT_EQ(run.boxes, 0) << "the door command put up a message box";
    }
}

}  // namespace
}  // namespace halvane
