#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>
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
// an entry elsewhere named "Halvane: ..." that runs a program called halvane with --now was
// written by an older version and counts as the program's too. Every other entry of the list,
// the user's own shortcuts, is left as it is.
//
// GNOME's list is brought in line with the held ids once the event loop runs, and then only
// where it differs: at the start that removes or rewrites what a run that ended without giving
// its keys back (a crash) left there. Apply's give-back-and-take-again writes nothing. The end
// of the program removes every entry of its own, as keys are held only while it runs.
class GnomeShortcutHotkeys final : public HotkeyOperations {
    Q_DECLARE_TR_FUNCTIONS(GnomeShortcutHotkeys)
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

    // Brings GNOME's list in line with the held ids now (the event loop does it by itself).
    void reconcile();

  private:
    struct Description {
        QString caption;
        QString actionName;
    };
    struct Entry {
        QString name;
        QString command;
        QString binding;
        bool operator==(const Entry&) const = default;
    };

    QString programPath_;
    std::map<int, Description> descriptions_;
    std::map<int, std::pair<QString, Entry>> held_;  // id -> its entry's path and contents
    QTimer reconcileTimer_;
};

}  // namespace halvane::platform
