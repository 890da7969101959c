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

// One line of the tray menu: an action, a command, or a separator (neither, text "-").
// `text` marks with "&" the letter that the menu underlines and that picks the line from the
// keyboard (its mnemonic); it is translated in the context "TrayMenu", where each language picks
// letters of its own.
struct TrayMenuRow {
    const char* text;
    std::optional<TrayItem> item;
    std::optional<ActionKind> action = std::nullopt;
};

// The commands below the actions.
inline constexpr std::array<TrayMenuRow, 10> kTrayCommandRows = {{
    {"-", std::nullopt},
    {QT_TRANSLATE_NOOP("TrayMenu", "R&eference"), TrayItem::Reference},
    {QT_TRANSLATE_NOOP("TrayMenu", "&Tip of Day"), TrayItem::TipOfDay},
    {QT_TRANSLATE_NOOP("TrayMenu", "&Check updates"), TrayItem::CheckUpdates},
    {QT_TRANSLATE_NOOP("TrayMenu", "Send e&mail to support"), TrayItem::SendEmail},
    {QT_TRANSLATE_NOOP("TrayMenu", "&About..."), TrayItem::About},
    {"-", std::nullopt},
    {QT_TRANSLATE_NOOP("TrayMenu", "St&op timer"), TrayItem::StopTimer},
    {"-", std::nullopt},
    {QT_TRANSLATE_NOOP("TrayMenu", "E&xit"), TrayItem::Exit},
}};

// The whole menu, top to bottom: the actions that have a tray text in kActionTable, then the
// commands.
std::vector<TrayMenuRow> trayMenuRows();

// A line's text as the menu shows it, translated.
QString trayMenuText(const TrayMenuRow& row);

}  // namespace halvane
