#pragma once

namespace halvane {

// Whether a notification area holds the program's icon now, asked whenever a window decides
// between hiding (the icon brings it back) and staying in the window list.
class TrayPresence {
  public:
    virtual ~TrayPresence() = default;
    virtual bool trayShown() const = 0;
};

}  // namespace halvane
