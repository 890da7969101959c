#pragma once

#include <array>
#include <functional>
#include <optional>

#include "actions/action_carrier.h"
#include "actions/hotkey_rows.h"
#include "actions/hotkey_word.h"
#include "platform/cd_drive_operations.h"
#include "platform/hotkey_operations.h"

namespace halvane {

// The hotkey rows of the Options page, in screen order (kHotkeyRowTable): power off, reboot,
// log off, suspend, hibernate, open and close the CD-ROM door.
using HotkeyWords = std::array<HotkeyWord, kHotkeyRows>;

// The id a row registers: 1 to 5 for the power rows, 8 for "Open CDROM", 7 for "Close CDROM".
int hotkeyIdOfRow(int row);
// The row an id belongs to.
std::optional<int> hotkeyRowOfId(int id);
// The action a row's key runs (the rows of kActionTable's actions that have a hotkey caption);
// none for the CD door's rows.
std::optional<ActionKind> hotkeyRowAction(int row);
// The caption of a row's check box on the Options page ("Power off HotKey", "Open CDROM"),
// translated.
QString hotkeyRowCaption(int row);
// How desktops that list the program's keys name a row: its action's caption, or what the CD
// door's rows do ("Open CD-ROM door"), translated.
QString hotkeyRowDescription(int row);

// What a press depends on at the moment it arrives: the rows' check boxes.
class HotkeyRowStates {
  public:
    virtual ~HotkeyRowStates() = default;
    // Ticked and shown: a hidden row takes nothing, whatever its stored tick says.
    virtual bool rowChecked(int row) const = 0;
};

// Why a ticked row holds no combination; it stays until a later take succeeds.
struct HotkeyNotice {
    enum class Kind {
        Clear,          // held, or nothing to hold
        NeedsModifier,  // a key without Ctrl, Alt or Super is never taken from every program
        InUse,          // the system refused it: another program holds it
        SameKeys,       // another row holds the same combination
        NoKeyboard,     // the platform has no keyboard to take keys from (no X11 display)
    };
    Kind kind = Kind::Clear;
    int otherRow = -1;  // SameKeys: the row that holds it

    bool operator==(const HotkeyNotice&) const = default;
};

// The system-wide hotkeys: which combinations are held, and what a press does.
//
// A row's combination is held only while its check box is ticked, and an id is registered
// again only after what it held has been given back: an old combination never outlives a
// change, and nothing is taken from other programs for a row that is off.
class Hotkeys {
  public:
    // `keys` and `drives` may be null: the platform has no hotkeys or no CD drives. The power
    // rows' presses go to `performer` (the engine, with the force flag as it is now).
    Hotkeys(platform::HotkeyOperations* keys, platform::CdDriveOperations* drives,
            ActionPerformer& performer);
    ~Hotkeys();
    Hotkeys(const Hotkeys&) = delete;
    Hotkeys& operator=(const Hotkeys&) = delete;

    // The live check boxes; presses and check-box changes do nothing before this is set.
    void setRowStates(const HotkeyRowStates* rows);

    // Takes the rows' words as the combinations they stand for: every id gives back what it
    // held, then the ticked rows are registered in the order of the ids 1, 2, 3, 4, 5, 8, 7.
    void registerAllHotkeys(const HotkeyWords& words);
    // A row's check box changed: its combination is taken or given back at once.
    void rowCheckChanged(int row);
    // A press of a registered combination: runs the row's command if its box is ticked now.
    void onHotkey(int id);

    bool isHeld(int row) const { return held_.at(static_cast<std::size_t>(row)); }
    const HotkeyNotice& notice(int row) const { return notices_.at(static_cast<std::size_t>(row)); }
    // Told of the row whose notice changed.
    void setNoticeListener(std::function<void(int row)> listener);

    // While suspended (one of the program's hotkey editors has the keyboard focus) every
    // combination is given back, so that the keys reach the editor and run nothing; resumed, the
    // ticked rows take theirs again. Changes made meanwhile are taken at the resume.
    void setSuspended(bool suspended);
    bool suspended() const { return suspended_; }

    // Whether this desktop lets the program have global keys in any way.
    bool keysAvailable() const { return keys_ != nullptr && keys_->available(); }
    // What the desktop does with the program's keys, in one line; empty where they are taken
    // as asked.
    QString desktopNote() const { return keys_ != nullptr ? keys_->desktopNote() : QString(); }
    // The keys the desktop gave a held row, in its own words; empty when it said nothing.
    QString assignedKeys(int row) const;
    // Told of the row whose assigned keys changed.
    void setAssignmentListener(std::function<void(int row)> listener);
    // Told when the desktop's way of handing out keys changed: keysAvailable() and desktopNote()
    // may say otherwise now.
    void setWayListener(std::function<void()> listener);

  private:
    void take(int row);
    void giveBack(int row);
    void setNotice(int row, HotkeyNotice notice);

    platform::HotkeyOperations* keys_;
    platform::CdDriveOperations* drives_;
    ActionPerformer& performer_;
    const HotkeyRowStates* rows_ = nullptr;
    HotkeyWords words_{};
    std::array<bool, kHotkeyRows> held_{};
    std::array<HotkeyNotice, kHotkeyRows> notices_{};
    std::function<void(int)> noticeListener_;
    bool suspended_ = false;
};

}  // namespace halvane
