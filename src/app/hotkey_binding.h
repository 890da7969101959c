#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QMetaObject>
#include <QPointer>

#include "actions/hotkeys.h"
#include "app/hotkey_steps.h"
#include "platform/cd_drive_operations.h"

namespace halvane {

class OptionsTab;

// Connects the Options page's hotkey rows to the hotkeys: the drive lists come from the
// platform, the key editors' words are registered, ticking or unticking a row's check box takes
// or gives back its combination at once, and while one of the key editors has the focus the
// program's own combinations make way for it.
class HotkeyBinding final : public HotkeySteps, private HotkeyRowStates {
  public:
    // `drives` may be null: no CD-ROM drives.
    HotkeyBinding(Hotkeys& hotkeys, platform::CdDriveOperations* drives);
    ~HotkeyBinding() override;

    void fillDriveLists(MainWindow& window) override;
    void validateDriveLists(MainWindow& window) override;
    void registerAllHotkeys(MainWindow& window) override;

    // What a row says beside its editor: why the editor refused what was typed; that its
    // combination is not the live one until Apply; why the live one is not held; empty when all
    // is well.
    QString rowNotice(int row) const;
    // The notice of an editor whose combination differs from the one Apply made live.
    static QString notAppliedNotice();
    // Told of the row whose notice changed.
    void setRowNoticeListener(std::function<void(int row, const QString& notice)> listener);

  private:
    void bind(MainWindow& window);
    // What the desktop says about global keys, below the rows (in place of what it said before);
    // the rows off where it offers none.
    void showDesktopNote(OptionsTab& ui);
    // The desktop's way changed (its portal refused, another way took the keys).
    void wayChanged();
    void editingEnded();
    void noticeChanged(int row);
    bool rowChecked(int row) const override;

    Hotkeys& hotkeys_;
    platform::CdDriveOperations* drives_;
    QPointer<MainWindow> window_;
    std::vector<QMetaObject::Connection> connections_;
    std::function<void(int, const QString&)> noticeListener_;
    HotkeyWords liveWords_{};  // what the rows held at the last registration
    std::array<QString, kHotkeyRows> shownNotices_{};
    QString shownNote_;  // the desktop's line below the rows, as shown
};

}  // namespace halvane
