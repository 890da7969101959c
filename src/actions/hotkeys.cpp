#include "actions/hotkeys.h"

namespace halvane {

namespace {

constexpr std::array<int, kHotkeyRows> kRowIds = {1, 2, 3, 4, 5, 8, 7};
constexpr int kOpenDoorRow = 5;

constexpr std::array<ActionKind, 5> kRowActions = {ActionKind::PowerOff, ActionKind::Reboot,
                                                   ActionKind::LogOff, ActionKind::Suspend,
                                                   ActionKind::Hibernate};

// How desktops that list the program's keys name each row, and the action a row's key runs on
// the command line (--now); the door rows have none there.
struct RowDescription {
    const char* caption;
    const char* actionName;
};
constexpr std::array<RowDescription, kHotkeyRows> kRowDescriptions = {{
    {"Power off", "poweroff"},
    {"Restart", "reboot"},
    {"Log off", "logoff"},
    {"Suspend", "suspend"},
    {"Hibernate", "hibernate"},
    {"Open CD-ROM door", ""},
    {"Close CD-ROM door", ""},
}};

}  // namespace

int hotkeyIdOfRow(int row) {
    return kRowIds.at(static_cast<std::size_t>(row));
}

std::optional<int> hotkeyRowOfId(int id) {
    for (int row = 0; row < kHotkeyRows; ++row) {
        if (kRowIds[static_cast<std::size_t>(row)] == id) {
            return row;
        }
    }
    return std::nullopt;
}

Hotkeys::Hotkeys(platform::HotkeyOperations* keys, platform::CdDriveOperations* drives,
                 ActionExecutor& executor)
    : keys_(keys), drives_(drives), executor_(executor) {
    if (keys_ != nullptr) {
        keys_->setHandler([this](int id) { OnHotkey(id); });
        for (int row = 0; row < kHotkeyRows; ++row) {
            const RowDescription& description = kRowDescriptions[static_cast<std::size_t>(row)];
            keys_->describeHotkey(hotkeyIdOfRow(row), QLatin1String(description.caption),
                                  QLatin1String(description.actionName));
        }
    }
}

Hotkeys::~Hotkeys() {
    if (keys_ != nullptr) {
        keys_->setHandler({});
        keys_->setAssignmentListener({});
    }
}

QString Hotkeys::assignedKeys(int row) const {
    return keys_ != nullptr && isHeld(row) ? keys_->assignedKeys(hotkeyIdOfRow(row)) : QString();
}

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

void Hotkeys::RegisterAllHotkeys(const HotkeyWords& words) {
    // Every id gives back what it held before any takes its new combination, so that rows that
    // trade combinations get them. Screen order is the order of the ids 1, 2, 3, 4, 5, 8, 7.
    for (int row = 0; row < kHotkeyRows; ++row) {
        giveBack(row);
    }
    words_ = words;
    for (int row = 0; row < kHotkeyRows; ++row) {
        if (rows_ != nullptr && rows_->rowChecked(row)) {
            take(row);
        }
    }
}

void Hotkeys::rowCheckChanged(int row) {
    if (rows_ == nullptr || row < 0 || row >= kHotkeyRows) {
        return;
    }
    if (rows_->rowChecked(row)) {
        if (!isHeld(row)) {
            take(row);
        }
    } else {
        giveBack(row);
    }
}

void Hotkeys::take(int row) {
    if (keys_ == nullptr) {
        return;
    }
    const HotkeyRegistration args = hotkeyRegistration(words_[static_cast<std::size_t>(row)]);
    // A combination the platform refuses (another program holds it) is silently not held.
    held_[static_cast<std::size_t>(row)] =
        keys_->registerHotkey(hotkeyIdOfRow(row), args.modifiers, args.key);
}

void Hotkeys::giveBack(int row) {
    if (keys_ != nullptr && isHeld(row)) {
        keys_->unregisterHotkey(hotkeyIdOfRow(row));
    }
    held_[static_cast<std::size_t>(row)] = false;
}

void Hotkeys::OnHotkey(int id) {
    const auto row = hotkeyRowOfId(id);
    if (!row || rows_ == nullptr || !rows_->rowChecked(*row)) {
        return;
    }
    if (*row < static_cast<int>(kRowActions.size())) {
        // Suspend and hibernate ignore the force flag; the others use its state right now.
        executor_.ExecuteAction(kRowActions[static_cast<std::size_t>(*row)], rows_->forceClose());
    } else if (drives_ != nullptr) {
        drives_->moveDoor(*row == kOpenDoorRow ? platform::DoorCommand::Open
                                               : platform::DoorCommand::Close);
    }
}

}  // namespace halvane
