#pragma once

#include <QByteArrayList>

namespace halvane {

// Choices for the window toolkit that must be made before the application object exists, each
// only where the user's environment has not made it already. They are taken back once the
// toolkit has read them, so programs this one starts (a browser for the help pages) inherit
// the user's environment, not these choices.
//
// Without MIT-SHM, the X11 plugin sends each repaint with its drawing request. The program's
// repaints are tiny (the status bar's clock, once a second), and with a shared-memory segment
// each one would also bring a completion event that wakes the program a second and a third
// time every second.
//
// The toolkit's platform: in a Wayland session with XWayland, X11 (see
// platform::preferredToolkitPlatform).
class ToolkitDefaults {
  public:
    ToolkitDefaults();
    // With the platform to ask for (empty: none).
    explicit ToolkitDefaults(const QByteArray& platformName);
    // Removes the variables this object set. Call once the application object is made.
    void forgetForChildren();

  private:
    QByteArrayList set_;
};

}  // namespace halvane
