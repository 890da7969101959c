#pragma once

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "settings/settings.h"
#include "widgets/hotkey_edit.h"
#include "widgets/picture_button.h"

namespace halvane {

// "Options": the program's preferences and the seven hotkey rows (power off, restart, log off,
// suspend, hibernate, open and close the CD door), each a check box and a key editor.
class OptionsTab : public QWidget {
    Q_OBJECT
  public:
    explicit OptionsTab(QWidget* parent = nullptr);

    QCheckBox* autorunBox = nullptr;     // "Automatically load when Windows starts."
    QCheckBox* trayOnlyBox = nullptr;    // "Always start in system tray only."
    QCheckBox* timeLeftBox = nullptr;    // "Display the left time."
    QCheckBox* forceCloseBox = nullptr;  // "Force open programs to close."
    QCheckBox* warningBox = nullptr;     // "Show warning window before action."
    std::array<QCheckBox*, settings::kHotkeyRows> hotkeyBoxes{};  // ticked: the row is taken
    std::array<HotkeyEdit*, settings::kHotkeyRows> hotkeyEdits{};
    // Beside each editor, shown while its row holds no combination or refused what was typed.
    std::array<QLabel*, settings::kHotkeyRows> hotkeyNotices{};
    // The CD drives the door rows act on. They only hold a selection and are never shown.
    QComboBox* openDriveList = nullptr;
    QComboBox* closeDriveList = nullptr;
    PictureButton* picture = nullptr;
};

}  // namespace halvane
