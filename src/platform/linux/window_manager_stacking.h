#pragma once

#include "platform/window_stacking.h"

namespace halvane::platform {

// A window created with Qt::WindowStaysOnTopHint carries the window manager's "above" state;
// raising it puts it over the other windows of that layer without moving or resizing it.
class WindowManagerStacking final : public WindowStacking {
  public:
    void placeOnTop(QWidget& window) override;
};

}  // namespace halvane::platform
