#pragma once

namespace halvane {

class MainWindow;

// The steps of the main window's creation and of Apply that belong to the hotkeys and the CD
// door, at the places the window gives them.
class HotkeySteps {
  public:
    virtual ~HotkeySteps() = default;

    // Fills both drive lists with the CD-ROM drives (before the stored selections are loaded).
    virtual void fillDriveLists(MainWindow& window) = 0;
    // Default selections; hides the door rows the drives cannot serve.
    virtual void validateDriveLists(MainWindow& window) = 0;
    // Registers the seven rows from the key editors (at creation and at the end of Apply).
    virtual void registerAllHotkeys(MainWindow& window) = 0;
};

}  // namespace halvane
