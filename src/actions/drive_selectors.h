#pragma once

namespace halvane {

// The two CD drive selectors of the door rows: the selected index of each (-1 for none) and
// whether each row is shown.
struct DriveSelection {
    int open = -1;   // "Open CDROM"
    int close = -1;  // "Close CDROM"
    bool openRowShown = true;
    bool closeRowShown = true;
    bool operator==(const DriveSelection&) const = default;
};

// The selectors' state after validation, for lists of `driveCount` drives whose selections are
// `open` and `close` (-1 for none): a missing selection becomes the first drive for the open row
// and the second for the close row, an index outside the list selects nothing, and both rows
// on one drive move the close row to the next. The open row is shown when there is at least
// one drive, the close row when there are two.
DriveSelection validateDriveSelectors(int driveCount, int open, int close);

}  // namespace halvane
