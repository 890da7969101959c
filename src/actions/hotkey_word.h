#pragma once

#include <cstdint>
#include <optional>

#include <QString>

namespace halvane {

// A hotkey word: bits 0-7 a Windows virtual-key code, bit 13 Shift, bit 14 Ctrl, bit 15 Alt.
// 0 means no combination.
using HotkeyWord = std::uint16_t;

inline constexpr HotkeyWord kHotkeyShift = 0x2000;
inline constexpr HotkeyWord kHotkeyCtrl = 0x4000;
inline constexpr HotkeyWord kHotkeyAlt = 0x8000;

// Arguments of RegisterHotKey for a word.
struct HotkeyRegistration {
    unsigned modifiers = 0;  // MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4
    unsigned key = 0;        // the word with bits 13-15 cleared
};
HotkeyRegistration hotkeyRegistration(HotkeyWord word);

// The word's text as a person reads it: "Ctrl+Shift+P"; "None" for 0.
QString hotkeyText(HotkeyWord word);

// The virtual-key code of a Qt key, if it has one.
std::optional<std::uint8_t> virtualKeyOfQtKey(int qtKey);

}  // namespace halvane
