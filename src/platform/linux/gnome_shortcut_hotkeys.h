#pragma once

#include <QString>
#include <map>

#include "platform/hotkey_operations.h"

namespace halvane::platform {

// Global hotkeys on GNOME under Wayland, which lets no program take keys: each held id becomes
// one of GNOME's custom keyboard shortcuts (the keyboard settings' list, kept by
// gnome-settings-daemon in GSettings), named "Halvane: Power off" and the like, which runs
// this program with "--now ACTION". The running instance hears of the press from that second
// start, not through setHandler.
//
// The program's entries live under paths of their own (".../custom-keybindings/halvane-ACTION/");
// every other entry of the list, the user's own shortcuts, is left as it is. Giving back an id
// removes its entry; so does the end of the program, as keys are held only while it runs.
class GnomeShortcutHotkeys final : public HotkeyOperations {
  public:
    // `programPath`: the program the shortcuts start (this one's own file).
    explicit GnomeShortcutHotkeys(QString programPath);
    ~GnomeShortcutHotkeys() override;
    GnomeShortcutHotkeys(const GnomeShortcutHotkeys&) = delete;
    GnomeShortcutHotkeys& operator=(const GnomeShortcutHotkeys&) = delete;

    // Whether GNOME's media-keys settings (with their custom shortcuts) are installed.
    static bool offered();
    // The settings path of the entry the program writes for an action.
    static QString entryPath(const QString& actionName);

    void setHandler(std::function<void(int id)>) override {}
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    void describeHotkey(int id, const QString& caption, const QString& actionName) override;
    QString desktopNote() const override;

  private:
    struct Description {
        QString caption;
        QString actionName;
    };

    QString programPath_;
    std::map<int, Description> descriptions_;
    std::map<int, QString> written_;  // id -> the path of its entry
};

}  // namespace halvane::platform
