#pragma once

#include <array>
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

}  // namespace halvane
