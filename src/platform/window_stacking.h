#pragma once

class QWidget;

namespace halvane::platform {

// Window placement beyond what the toolkit offers.
class WindowStacking {
  public:
    virtual ~WindowStacking() = default;

    // Puts a shown window above every window that is not kept on top itself, without moving,
    // resizing or activating it (SetWindowPos with HWND_TOPMOST).
    virtual void placeOnTop(QWidget& window) = 0;
};

}  // namespace halvane::platform
