#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "actions/action_kind.h"
#include "actions/hotkey_word.h"

namespace halvane {

// One hotkey row of the Options tab.
struct HotkeyRow {
    // Its check box's text ("Power off HotKey", "Open CDROM") and how desktops that list the
    // program's keys name it (its action's caption for a power row), translated where shown: in
    // the context "HotkeyRows", an action's caption in "ActionButtons" (hotkeyRowDescription).
    const char* caption;
    const char* description;
    int id;                            // the id its combination is registered under
    std::optional<ActionKind> action;  // what its key runs; none for the CD door's rows
    HotkeyWord firstStartKeys;         // its combination at a first start; 0: none
};

namespace detail {

constexpr std::size_t actionHotkeyRowCount() {
    std::size_t count = 0;
    for (const ActionInfo& action : kActionTable) {
        if (action.hotkey.caption != nullptr) {
            ++count;
        }
    }
    return count;
}

}  // namespace detail

// The rows of the actions that have a hotkey in kActionTable come first, in its order; then the
// CD door's two.
inline constexpr int kOpenDoorRow = static_cast<int>(detail::actionHotkeyRowCount());
inline constexpr int kCloseDoorRow = kOpenDoorRow + 1;
inline constexpr int kHotkeyRows = kCloseDoorRow + 1;

// Every row, in screen order, made from kActionTable and the CD door's rows.
inline constexpr std::array<HotkeyRow, kHotkeyRows> kHotkeyRowTable = [] {
    std::array<HotkeyRow, kHotkeyRows> rows{};
    std::size_t row = 0;
    for (const ActionInfo& action : kActionTable) {
        if (action.hotkey.caption != nullptr) {
            const auto keys = action.hotkey.firstStartLetter == 0
                                  ? HotkeyWord{0}
                                  : static_cast<HotkeyWord>(
                                        kHotkeyCtrl | kHotkeyShift |
                                        static_cast<unsigned char>(action.hotkey.firstStartLetter));
            rows.at(row++) = {action.hotkey.caption, action.caption, action.hotkey.id, action.kind,
                              keys};
        }
    }
    rows.at(row++) = {QT_TRANSLATE_NOOP("HotkeyRows", "Open CDROM"),
                      QT_TRANSLATE_NOOP("HotkeyRows", "Open CD-ROM door"), 8, std::nullopt, 0};
    rows.at(row++) = {QT_TRANSLATE_NOOP("HotkeyRows", "Close CDROM"),
                      QT_TRANSLATE_NOOP("HotkeyRows", "Close CD-ROM door"), 7, std::nullopt, 0};
    return rows;
}();

}  // namespace halvane
