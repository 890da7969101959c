#pragma once

#include "platform/window_stacking.h"

namespace halvane::platform {

// SetWindowPos with HWND_TOPMOST and SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE.
class WinWindowStacking final : public WindowStacking {
  public:
    void placeOnTop(QWidget& window) override;
    void takeForeground(QWidget& popup) override;
};

}  // namespace halvane::platform
