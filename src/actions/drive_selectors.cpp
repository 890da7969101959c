#include "actions/drive_selectors.h"

namespace halvane {

DriveSelection validateDriveSelectors(int driveCount, int open, int close) {
    const auto select = [driveCount](int index) {
        return index >= 0 && index < driveCount ? index : -1;
    };
    DriveSelection s;
    s.open = select(open);
    s.close = select(close);
    if (s.open < 0) {
        s.open = select(0);
    }
    if (s.close < 0) {
        s.close = select(1);
    }
    s.openRowShown = s.open >= 0;
    s.closeRowShown = s.close >= 0;
    // Both on one drive: the close row takes the next one, counting on from the first after
    // the last, so that two drives always show both rows and one drive shows one.
    if (s.open == s.close) {
        s.close = driveCount > 0 ? select((s.close + 1) % driveCount) : -1;
        if (s.close < 0 || s.open == s.close) {
            s.closeRowShown = false;
        }
    }
    return s;
}

}  // namespace halvane
