#pragma once

#include "platform/cd_drive_operations.h"

namespace halvane::platform {

// The drives GetLogicalDrives reports whose GetDriveTypeA is DRIVE_CDROM, as "D:\"; the door
// of the default CD audio device through the media control interface (mciSendStringA).
class WinCdDrives final : public CdDriveOperations {
  public:
    QStringList cdromDrives() override;
    void moveDoor(DoorCommand command) override;
};

}  // namespace halvane::platform
