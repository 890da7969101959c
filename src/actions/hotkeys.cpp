/*
 * Maps the hotkey rows of kHotkeyRowTable to their registration ids, actions and captions, and
 * keeps the system-wide registrations in step with the rows' words, check boxes and suspension.
 * Hotkeys talks to the platform through keys_: the constructor installs the press handler and
 * describes every id. registerAllHotkeys and setSuspended take and give back combinations for all
 * rows, while rowCheckChanged does so for one row. take() records per row whether the platform
 * accepted the combination and, when it did not, a notice saying why, and the notice listener
 * hears each change. A press is mapped from its id back to a row, then runs that row's action
 * through the performer or moves the CD door.
 */
#include "actions/hotkeys.h"

#include <QCoreApplication>

namespace halvane {

// Uses at(), so a row outside 0 to kHotkeyRows - 1 throws std::out_of_range; the other row lookups
// return an empty value instead.
int hotkeyIdOfRow(int row) {
    return kHotkeyRowTable.at(static_cast<std::size_t>(row)).id;
}

std::optional<ActionKind> hotkeyRowAction(int row) {
    if (row < 0 || row >= kHotkeyRows) {
        return std::nullopt;
    }
    return kHotkeyRowTable[static_cast<std::size_t>(row)].action;
}

QString hotkeyRowCaption(int row) {
    if (row < 0 || row >= kHotkeyRows) {
        return {};
    }
    return QCoreApplication::translate("HotkeyRows",
                                       kHotkeyRowTable[static_cast<std::size_t>(row)].caption);
}

// Action rows take their action's caption from radioCaption; only the door rows translate their
// own description.
QString hotkeyRowDescription(int row) {
    if (row < 0 || row >= kHotkeyRows) {
        return {};
    }
    const HotkeyRow& made = kHotkeyRowTable[static_cast<std::size_t>(row)];
    return made.action ? radioCaption(*made.action)
                       : QCoreApplication::translate("HotkeyRows", made.description);
}

// Linear search over the table's ids. An id that no row uses gives nullopt, so onHotkey ignores a
// press with that id.
std::optional<int> hotkeyRowOfId(int id) {
    for (int row = 0; row < kHotkeyRows; ++row) {
        if (kHotkeyRowTable[static_cast<std::size_t>(row)].id == id) {
            return row;
        }
    }
    return std::nullopt;
}

// The handler captures this, which is why the destructor clears it. Door rows are described with
// an empty script name because they have no action.
Hotkeys::Hotkeys(platform::HotkeyOperations* keys, platform::CdDriveOperations* drives,
                 ActionPerformer& performer)
    : keys_(keys), drives_(drives), performer_(performer) {
    if (keys_ != nullptr) {
        keys_->setHandler([this](int id) { onHotkey(id); });
        // An action row is named by its action's caption, and the command line's --now runs it
        // by its script name.
        for (int row = 0; row < kHotkeyRows; ++row) {
            const HotkeyRow& made = kHotkeyRowTable[static_cast<std::size_t>(row)];
            keys_->describeHotkey(
                made.id, hotkeyRowDescription(row),
                made.action ? QLatin1String(actionInfo(*made.action).scriptName) : QString());
        }
    }
}

// Clears the handler, which captures this, along with both listeners, so keys_ keeps no callback
// into this object once it is destroyed.
Hotkeys::~Hotkeys() {
    if (keys_ != nullptr) {
        keys_->setHandler({});
        keys_->setAssignmentListener({});
        keys_->setWayListener({});
    }
}

void Hotkeys::setWayListener(std::function<void()> listener) {
    if (keys_ != nullptr) {
        keys_->setWayListener(std::move(listener));
    }
}

QString Hotkeys::assignedKeys(int row) const {
    return keys_ != nullptr && isHeld(row) ? keys_->assignedKeys(hotkeyIdOfRow(row)) : QString();
}

// An empty listener clears the platform's listener rather than being wrapped, because the wrapper
// would call an empty std::function and throw on the first assignment. Ids with no row are
// dropped.
void Hotkeys::setAssignmentListener(std::function<void(int row)> listener) {
    if (keys_ == nullptr) {
        return;
    }
    if (!listener) {
        keys_->setAssignmentListener({});
        return;
    }
    keys_->setAssignmentListener([listener = std::move(listener)](int id) {
        if (const auto row = hotkeyRowOfId(id)) {
            listener(*row);
        }
    });
}

void Hotkeys::setRowStates(const HotkeyRowStates* rows) {
    rows_ = rows;
}

void Hotkeys::registerAllHotkeys(const HotkeyWords& words) {
    // Every id gives back what it held before any takes its new combination, so that rows that
    // trade combinations get them. Screen order is the order of the ids 1, 2, 3, 4, 5, 8, 7.
    for (int row = 0; row < kHotkeyRows; ++row) {
        giveBack(row);
    }
    // The words are stored even while suspended, so setSuspended(false) takes the new ones;
    // nothing is registered until then.
    words_ = words;
    for (int row = 0; row < kHotkeyRows; ++row) {
        // A row that is unticked, or every row before setRowStates is called, gets its notice
        // cleared.
        if (rows_ != nullptr && rows_->rowChecked(row)) {
            if (!suspended_) {
                take(row);
            }
        } else {
            setNotice(row, {});
        }
    }
}

void Hotkeys::setNoticeListener(std::function<void(int row)> listener) {
    noticeListener_ = std::move(listener);
}

// Returns early when nothing changes, so a repeated resume does not register held rows twice.
// Suspending gives back every row, and resuming takes each ticked row; all of them are unheld at
// that point.
void Hotkeys::setSuspended(bool suspended) {
    if (suspended == suspended_) {
        return;
    }
    suspended_ = suspended;
    for (int row = 0; row < kHotkeyRows; ++row) {
        if (suspended_) {
            giveBack(row);
        } else if (rows_ != nullptr && rows_->rowChecked(row)) {
            take(row);
        }
    }
}

// The listener fires only when the notice actually changes, so a take() that repeats the same
// outcome stays silent.
void Hotkeys::setNotice(int row, HotkeyNotice notice) {
    HotkeyNotice& current = notices_[static_cast<std::size_t>(row)];
    if (current == notice) {
        return;
    }
    current = notice;
    if (noticeListener_) {
        noticeListener_(row);
    }
}

// A ticked row that is already held is left alone, so its id is not registered twice. While
// suspended, the tick is read from rows_ again at the resume.
void Hotkeys::rowCheckChanged(int row) {
    if (rows_ == nullptr || row < 0 || row >= kHotkeyRows) {
        return;
    }
    if (rows_->rowChecked(row)) {
        if (!isHeld(row) && !suspended_) {
            take(row);
        }
    } else {
        giveBack(row);
        setNotice(row, {});
    }
}

// The checks run in order and the first one that fails sets the notice: no key, no command
// modifier, the same registration as another held row, no platform, keyboard unavailable, refusal.
// For example, Shift+P gives NeedsModifier, and Ctrl+Shift+P while row 0 holds it gives SameKeys
// with otherRow 0.
void Hotkeys::take(int row) {
    const HotkeyWord word = words_[static_cast<std::size_t>(row)];
    if (keysOfWord(word).key == 0) {
        setNotice(row, {});  // no combination: nothing to take
        return;
    }
    if (!hasCommandModifier(word)) {
        setNotice(row, {HotkeyNotice::Kind::NeedsModifier});
        return;
    }
    const HotkeyRegistration args = hotkeyRegistration(word);
    for (int other = 0; other < kHotkeyRows; ++other) {
        if (other != row && isHeld(other) &&
            hotkeyRegistration(words_[static_cast<std::size_t>(other)]) == args) {
            setNotice(row, {HotkeyNotice::Kind::SameKeys, other});
            return;
        }
    }
    // Without a platform nothing is registered and the notice is left as it was.
    if (keys_ == nullptr) {
        return;
    }
    if (!keys_->available()) {
        keys_->registerHotkey(hotkeyIdOfRow(row), args.modifiers, args.key);  // says why, once
        setNotice(row, {HotkeyNotice::Kind::NoKeyboard});
        return;
    }
    // held_ records the platform's answer, so giveBack only unregisters what was accepted.
    const bool taken = keys_->registerHotkey(hotkeyIdOfRow(row), args.modifiers, args.key);
    held_[static_cast<std::size_t>(row)] = taken;
    setNotice(row, taken ? HotkeyNotice{} : HotkeyNotice{HotkeyNotice::Kind::InUse});
}

// held_ is cleared even without a platform, so isHeld is false after every giveBack.
void Hotkeys::giveBack(int row) {
    if (keys_ != nullptr && isHeld(row)) {
        keys_->unregisterHotkey(hotkeyIdOfRow(row));
    }
    held_[static_cast<std::size_t>(row)] = false;
}

// The tick is read at press time, so a row unticked before its giveBack has run does nothing when
// pressed. Door presses go to drives_: the open row opens the door and the other door row closes
// it; without drives the press is dropped.
void Hotkeys::onHotkey(int id) {
    const auto row = hotkeyRowOfId(id);
    if (!row || rows_ == nullptr || !rows_->rowChecked(*row)) {
        return;
    }
    if (const auto action = hotkeyRowAction(*row)) {
        performer_.performNow(*action);
    } else if (drives_ != nullptr) {
        drives_->moveDoor(*row == kOpenDoorRow ? platform::DoorCommand::Open
                                               : platform::DoorCommand::Close);
    }
}

}  // namespace halvane
