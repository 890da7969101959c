#pragma once

#include <QStringList>

namespace halvane::platform {

enum class DoorCommand { Open, Close };

// The computer's CD-ROM drives and the door of the default one.
class CdDriveOperations {
  public:
    virtual ~CdDriveOperations() = default;

    // The CD-ROM drives in drive order, named as people know them ("D:\", "/dev/sr0").
    virtual QStringList cdromDrives() = 0;
    // Opens or closes the default drive's door and returns once it has moved. A failure (no
    // drive, no medium, no media device) is silent.
    virtual void moveDoor(DoorCommand command) = 0;
};

}  // namespace halvane::platform
