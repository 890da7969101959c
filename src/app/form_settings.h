#pragma once

namespace halvane {

class MainWindow;

// The moments at which the main window hands its controls to the settings store.
class FormSettings {
  public:
    virtual ~FormSettings() = default;

    // Loading during creation: the first part before the CD drive lists are filled (restores
    // the controls, writes the autorun entry, shows the window unless "tray only" is set), the
    // second after (drive selections, side-bar sections, time-left position, first-run marker).
    virtual void loadBeforeDriveLists(MainWindow& window) = 0;
    virtual void loadAfterDriveLists(MainWindow& window) = 0;

    virtual void ApplySettings(MainWindow& window) = 0;
    virtual void SaveOnTimerStart(MainWindow& window) = 0;
    virtual void ReloadSettings(MainWindow& window) = 0;
    virtual void SaveWindowState(MainWindow& window) = 0;
};

}  // namespace halvane
