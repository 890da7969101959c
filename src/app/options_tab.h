#pragma once

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "app/before_action_box.h"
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

    // Adds a line to the desktop note below the hotkey rows, and shows it.
    void addDesktopNote(const QString& line);
    // Takes a line out of the desktop note; hides the note when no line is left.
    void removeDesktopNote(const QString& line);
    // The height the desktop note needs at the tab's width; 0 while it is hidden.
    int desktopNoteHeight() const;
    // Shows a row's notice beside its editor (hides it when empty): a warning in the warning
    // colour, anything else in the window's text colour.
    void showHotkeyNotice(int row, const QString& text, bool warning);

  signals:
    void desktopNoteChanged();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void colourNotices();

  public:
    QCheckBox* autorunBox = nullptr;     // "Automatically load when Windows starts."
    QCheckBox* trayOnlyBox = nullptr;    // "Always start in system tray only."
    QCheckBox* timeLeftBox = nullptr;    // "Display the left time."
    QCheckBox* forceCloseBox = nullptr;  // "Force open programs to close."
    QCheckBox* warningBox = nullptr;     // "Show warning window before action."
    std::array<QCheckBox*, settings::kHotkeyRows> hotkeyBoxes{};  // ticked: the row is taken
    std::array<HotkeyEdit*, settings::kHotkeyRows> hotkeyEdits{};
    // Beside each editor, shown while its row holds no combination, refused what was typed, or
    // holds one that is not applied yet.
    std::array<QLabel*, settings::kHotkeyRows> hotkeyNotices{};
    // Below the rows: what this desktop does not let the program do; hidden where it lets it.
    QLabel* desktopNote = nullptr;
    // The CD drives the door rows act on. They only hold a selection and are never shown.
    QComboBox* openDriveList = nullptr;
    QComboBox* closeDriveList = nullptr;
    PictureButton* picture = nullptr;
    BeforeActionBox* beforeAction = nullptr;  // keeping awake, the notices ahead
};

}  // namespace halvane
