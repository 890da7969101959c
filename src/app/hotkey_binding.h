#pragma once

#include <vector>

#include <QMetaObject>
#include <QPointer>

#include "actions/hotkeys.h"
#include "app/hotkey_steps.h"
#include "platform/cd_drive_operations.h"

namespace halvane {

class OptionsTab;

// Connects the Options page's hotkey rows to the hotkeys: the drive lists come from the
// platform, the key editors' words are registered, and ticking or unticking a row's check box
// takes or gives back its combination at once.
class HotkeyBinding final : public HotkeySteps, private HotkeyRowStates {
  public:
    // `drives` may be null: no CD-ROM drives.
    HotkeyBinding(Hotkeys& hotkeys, platform::CdDriveOperations* drives);
    ~HotkeyBinding() override;

    void fillDriveLists(MainWindow& window) override;
    void validateDriveLists(MainWindow& window) override;
    void registerAllHotkeys(MainWindow& window) override;

  private:
    void bind(MainWindow& window);
    // What the desktop says about global keys, below the rows; the rows off where it offers none.
    void showDesktopNote(OptionsTab& ui);
    // Beside a row: the keys the desktop gave it.
    void showDesktopKeys(int row);
    bool rowChecked(int row) const override;
    bool forceClose() const override;

    Hotkeys& hotkeys_;
    platform::CdDriveOperations* drives_;
    QPointer<MainWindow> window_;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace halvane
