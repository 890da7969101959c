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
    // Lets a popup menu of the notification-area icon take the foreground as it opens. Windows
    // closes a tray menu whose program is not in front at the first click elsewhere, so the menu
    // seemed to need a second right click. Nothing to do where menus take the input anyway.
    virtual void takeForeground(QWidget& popup) { static_cast<void>(popup); }
};

}  // namespace halvane::platform
