#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "actions/action_kind.h"

namespace halvane {

// The tray menu's commands, top to bottom; its actions come first, from kActionTable.
enum class TrayItem {
    Reference,
    TipOfDay,
    CheckUpdates,
    SendEmail,
    About,
    StopTimer,
    Exit,
};

// One line of the tray menu: an action, a command, or a separator (neither, caption "-").
// `key`: the letter of the caption that the menu underlines and that picks the line from the
// keyboard (its mnemonic).
struct TrayMenuRow {
    const char* caption;
    std::optional<TrayItem> item;
    char key = 0;
    std::optional<ActionKind> action = std::nullopt;
};

// The commands below the actions.
inline constexpr std::array<TrayMenuRow, 10> kTrayCommandRows = {{
    {"-", std::nullopt},
    {"Reference", TrayItem::Reference, 'e'},
    {"Tip of Day", TrayItem::TipOfDay, 'T'},
    {"Check updates", TrayItem::CheckUpdates, 'C'},
    {"Send email to support", TrayItem::SendEmail, 'm'},
    {"About...", TrayItem::About, 'A'},
    {"-", std::nullopt},
    {"Stop timer", TrayItem::StopTimer, 'o'},
    {"-", std::nullopt},
    {"Exit", TrayItem::Exit, 'x'},
}};

// The whole menu, top to bottom: the actions that have a tray letter in kActionTable (captioned
// with their status names), then the commands.
std::vector<TrayMenuRow> trayMenuRows();

// A caption with its mnemonic marked for a menu: "&" before the first `key` in it ("E&xit").
QString withMnemonic(const QString& caption, QChar key);

// What the tray's commands reach outside the tray host. A callback left unset does nothing.
struct TrayPeers {
    // The engine's instant action (with "Force open programs to close." as it is now).
    std::function<void(ActionKind)> performNow;
    std::function<void()> openReference;
    std::function<void()> showTipOfDay;  // modal
    std::function<void()> checkUpdates;
    std::function<void()> sendEmail;
    std::function<void()> showAbout;      // modal
    std::function<void()> stopTimers;     // every trigger stopped, as the tabs' "Stop" does
    std::function<void()> applySettings;  // the main window's "Apply"
    // Asked before Exit does anything: false keeps the program running as it was.
    std::function<bool()> confirmExit;
    // The program is ending: running triggers end without firing, an open warning closes.
    std::function<void()> endTriggers;
    std::function<bool()> mainWindowVisible;
    std::function<void()> showMainWindow;  // visible, raised and active
};

// What the commands do with the notification icon and the program's run.
class TrayIconOperations {
  public:
    virtual ~TrayIconOperations() = default;
    // Puts the icon into the notification area; harmless when it is there already.
    virtual void addIcon() = 0;
    virtual void deleteIcon() = 0;
    // Ends the event loop, and with it the program.
    virtual void endProgram() = 0;
};

enum class TrayClick { Left, DoubleLeft, Right, Other };

// The tray host's logic: the menu items' effects and the icon's clicks, free of widgets.
class TrayCommands {
  public:
    explicit TrayCommands(TrayIconOperations& icon) : icon_(icon) {}

    void setPeers(TrayPeers peers) { peers_ = std::move(peers); }
    const TrayPeers& peers() const { return peers_; }

    void run(TrayItem item);
    // An action item: the action at once, as the options have it now.
    void run(ActionKind action);
    // A left click or double click shows the hidden main window; every one of them re-adds the
    // icon. The menu of a right click is popped up by the icon itself.
    void iconClicked(TrayClick click);
    // Every 1000 ms for the whole run: the icon is put back should the tray have lost it.
    void keepIcon() { icon_.addIcon(); }
    // "Exit": asks first when the peers want to (a second Exit while it asks is ignored), then
    // applies the settings, removes the icon and ends the program.
    void exitProgram();
    // Ends the program without applying anything (the main window's real close).
    void closeHost();

  private:
    static void call(const std::function<void()>& peer) {
        if (peer) {
            peer();
        }
    }

    TrayIconOperations& icon_;
    TrayPeers peers_;
    bool askingToExit_ = false;
};

}  // namespace halvane
