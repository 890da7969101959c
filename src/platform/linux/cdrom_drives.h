#pragma once

#include <QString>

#include "platform/cd_drive_operations.h"

namespace halvane::platform {

// The CD-ROM drives the kernel lists in its cdrom information file ("drive name:" sr1 sr0 ...),
// shown as device paths (/dev/sr0) in drive-number order. The door commands go to the first
// drive as the CDROMEJECT and CDROMCLOSETRAY ioctls.
class CdromDrives final : public CdDriveOperations {
  public:
    // `infoPath` is the kernel's file, or a stand-in with the same format.
    explicit CdromDrives(QString infoPath);
    static QString defaultInfoPath();

    QStringList cdromDrives() override;
    void moveDoor(DoorCommand command) override;

    // The drive names of the file's text, as device paths in drive-number order.
    static QStringList drivesOfInfo(const QByteArray& info);

  private:
    QString infoPath_;
};

}  // namespace halvane::platform
