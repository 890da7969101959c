#include "platform/windows/win_cd_drives.h"

#include <windows.h>

// Needs the types of windows.h, so it comes after it.
#include <mmsystem.h>

namespace halvane::platform {

QStringList WinCdDrives::cdromDrives() {
    const DWORD mask = GetLogicalDrives();
    QStringList drives;
    for (int i = 0; i < 26; ++i) {
        char root[] = "#:\\";
        root[0] = static_cast<char>('A' + i);
        if ((mask & (DWORD{1} << i)) != 0 && GetDriveTypeA(root) == DRIVE_CDROM) {
            drives << QString::fromLatin1(root);
        }
    }
    return drives;
}

void WinCdDrives::moveDoor(DoorCommand command) {
    // "wait": the call returns once the door has moved. The result is not looked at: no drive
    // or no media device is silent.
    mciSendStringA(command == DoorCommand::Open ? "Set cdaudio door open wait"
                                                : "Set cdaudio door closed wait",
                   nullptr, 0, nullptr);
}

}  // namespace halvane::platform
