#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "platform/hotkey_operations.h"

namespace halvane {

// A hotkey word: bits 0-7 a Windows virtual-key code, bit 12 the Super (Windows) key, bit 13
// Shift, bit 14 Ctrl, bit 15 Alt. 0 means no combination. Words stored before Super was known
// never have bit 12 set, so they read as they always did.
using HotkeyWord = std::uint16_t;

inline constexpr HotkeyWord kHotkeySuper = 0x1000;
inline constexpr HotkeyWord kHotkeyShift = 0x2000;
inline constexpr HotkeyWord kHotkeyCtrl = 0x4000;
inline constexpr HotkeyWord kHotkeyAlt = 0x8000;

// What a key editor holds: a key byte (virtual-key code) and a modifier byte, numbered as the
// hot-key controls number them, plus a bit of its own for Super.
struct HotkeyKeys {
    std::uint8_t key = 0;
    std::uint8_t modifiers = 0;
    bool operator==(const HotkeyKeys&) const = default;
};
inline constexpr std::uint8_t kModShift = 1;
inline constexpr std::uint8_t kModCtrl = 2;
inline constexpr std::uint8_t kModAlt = 4;
inline constexpr std::uint8_t kModExtended = 8;  // an extended key; not kept in the word
inline constexpr std::uint8_t kModSuper = 16;    // kept in the word's bit 12

// The word of an editor's keys: Shift, Ctrl and Alt shifted left by 13 bits, Super as bit 12,
// plus the key byte (the extended-key flag falls off).
HotkeyWord wordOfKeys(HotkeyKeys keys);
// The keys an editor shows for a word: its low byte and its four modifier bits.
HotkeyKeys keysOfWord(HotkeyWord word);

// Whether a word may be taken from every other program: a key held with Ctrl, Alt or Super. A
// key alone, or with Shift alone, is what people type into other programs all day.
bool hasCommandModifier(HotkeyWord word);

// Arguments of RegisterHotKey for a word.
struct HotkeyRegistration {
    unsigned modifiers = 0;  // MOD_ALT 1, MOD_CONTROL 2, MOD_SHIFT 4, MOD_WIN 8
    unsigned key = 0;        // the word with bits 12-15 cleared
    bool operator==(const HotkeyRegistration&) const = default;
};
inline constexpr unsigned kRegisterAlt = 1;
inline constexpr unsigned kRegisterControl = 2;
inline constexpr unsigned kRegisterShift = 4;
inline constexpr unsigned kRegisterWin = 8;
HotkeyRegistration hotkeyRegistration(HotkeyWord word);

// The word's text as a person reads it: "Ctrl+Shift+P", "Super+F5" ("Win+F5" on Windows);
// "None" for 0.
QString hotkeyText(HotkeyWord word);
// What the Super key is called on this system.
using platform::superKeyName;
// The name of a virtual key: "P", "F5", "Num 7", "Page Up", ...
QString virtualKeyName(std::uint8_t vk);

// The virtual-key code of a Qt key as an editor receives it, if it has one. `keypad` tells a
// key of the numeric keypad from its twin on the main block; with Num Lock off the keypad's
// digit keys arrive as navigation keys (End, Down, ...) and still give "Num 1", "Num 2", ....
// Shifted punctuation of the US layout ("!", "{", ...) gives the code of the key it is typed on.
std::optional<std::uint8_t> virtualKeyOfQtKey(int qtKey, bool keypad = false);

}  // namespace halvane
