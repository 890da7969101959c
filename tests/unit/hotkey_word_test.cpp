#include <gtest/gtest.h>

#include "actions/hotkey_word.h"

namespace halvane {
namespace {

TEST(HotkeyWord, RegistrationArgumentsOfStoredWords) {
    const std::tuple<HotkeyWord, unsigned, unsigned> cases[] = {
        {24656, 6, 0x50},   // Ctrl+Shift+P
        {0xE041, 7, 0x41},  // Alt+Ctrl+Shift+A
        {0x2000, 4, 0},     // Shift with no key
        {0, 0, 0},
        {0x8070, 1, 0x70},    // Alt+F1
        {0x5054, 10, 0x54},   // Ctrl+Super+T
        {0x1F41, 8, 0x0F41},  // bits 8-11 stay in the key (no editor makes them)
        {0xFFFF, 15, 0x0FFF},
    };
    for (const auto& [word, modifiers, key] : cases) {
        EXPECT_EQ(hotkeyRegistration(word), (HotkeyRegistration{modifiers, key})) << word;
    }
}

TEST(HotkeyWord, EditorKeysConvertToAndFromTheWord) {
    // Key byte and modifier byte (Shift 1, Ctrl 2, Alt 4) make the word; the extended-key flag
    // falls off the 16 bits.
    const std::tuple<HotkeyKeys, HotkeyWord> cases[] = {
        {{0x50, kModCtrl | kModShift}, 24656},
        {{0x41, kModAlt | kModCtrl | kModShift}, 0xE041},
        {{0x25, kModCtrl | kModExtended}, 0x4025},
        {{0, 0}, 0},
        {{0, kModShift}, 0x2000},
        {{0x54, kModSuper}, 0x1054},
        {{0x54, kModSuper | kModShift | kModExtended}, 0x3054},
    };
    for (const auto& [keys, word] : cases) {
        EXPECT_EQ(wordOfKeys(keys), word) << word;
        HotkeyKeys plain = keys;
        plain.modifiers &= ~kModExtended;
        EXPECT_EQ(keysOfWord(word), plain) << word;
    }
    // A stored word with bits 8-11 set shows (and gives back) only its key byte.
    EXPECT_EQ(keysOfWord(0x4F41), (HotkeyKeys{0x41, kModCtrl}));
    EXPECT_EQ(wordOfKeys(keysOfWord(0x4F41)), 0x4041);
}

TEST(HotkeyWord, OnlyCtrlAltOrSuperMakeACombinationForEveryProgram) {
    const std::pair<HotkeyWord, bool> cases[] = {
        {24656, true},           // Ctrl+Shift+P
        {0x8000 | 'Q', true},    // Alt+Q
        {0xE041, true},          // Ctrl+Shift+Alt+A
        {0x1000 | 'Q', true},    // Super+Q
        {0x3000 | 0x70, true},   // Super+Shift+F1
        {'Q', false},            // q alone
        {0x2000 | 'Q', false},   // Shift+Q
        {0x70, false},           // F1 alone
        {0x2000 | 0x67, false},  // Shift+Num 7
        {0, false},
    };
    for (const auto& [word, taken] : cases) {
        EXPECT_EQ(hasCommandModifier(word), taken) << hotkeyText(word).toStdString();
    }
}

TEST(HotkeyWord, TextAsPeopleReadIt) {
    const std::pair<HotkeyWord, const char*> cases[] = {
        {0, "None"},
        {24656, "Ctrl+Shift+P"},
        {0xE041, "Ctrl+Shift+Alt+A"},
        {0x8000 | 0x87, "Alt+F24"},
        {0x4000 | 0x67, "Ctrl+Num 7"},
        {0x4000 | 0x6B, "Ctrl+Num +"},
        {0x4000 | 0x21, "Ctrl+Page Up"},
        {0x4000 | 0xDB, "Ctrl+["},
        {0x2000, "Shift"},
        {0x4000 | 0xE7, "Ctrl+Key 0xe7"},
    };
    for (const auto& [word, text] : cases) {
        EXPECT_EQ(hotkeyText(word), QString::fromLatin1(text)) << word;
    }
    // Super goes last of the modifiers, by the name the system gives it.
    EXPECT_EQ(hotkeyText(0xF054), QStringLiteral("Ctrl+Shift+Alt+%1+T").arg(superKeyName()));
}

TEST(HotkeyWord, VirtualKeysOfQtKeys) {
    struct Case {
        int qtKey;
        bool keypad;
        std::optional<std::uint8_t> vk;
    };
    const Case cases[] = {
        {Qt::Key_P, false, 0x50},
        {Qt::Key_7, false, 0x37},
        {Qt::Key_7, true, 0x67},
        {Qt::Key_0, true, 0x60},
        {Qt::Key_Asterisk, true, 0x6A},
        {Qt::Key_Asterisk, false, '8'},
        {Qt::Key_Plus, true, 0x6B},
        {Qt::Key_Plus, false, 0xBB},
        {Qt::Key_Minus, true, 0x6D},
        {Qt::Key_Slash, true, 0x6F},
        {Qt::Key_Enter, true, 0x0D},
        {Qt::Key_F1, false, 0x70},
        {Qt::Key_F24, false, 0x87},
        {Qt::Key_Exclam, false, '1'},
        {Qt::Key_ParenRight, false, '0'},
        {Qt::Key_BraceLeft, false, 0xDB},
        {Qt::Key_Question, false, 0xBF},
        {Qt::Key_PageDown, false, 0x22},
        // The keypad's digit keys with Num Lock off: still the keypad's keys.
        {Qt::Key_Insert, true, 0x60},
        {Qt::Key_End, true, 0x61},
        {Qt::Key_Down, true, 0x62},
        {Qt::Key_PageDown, true, 0x63},
        {Qt::Key_Left, true, 0x64},
        {Qt::Key_Clear, true, 0x65},
        {Qt::Key_Right, true, 0x66},
        {Qt::Key_Home, true, 0x67},
        {Qt::Key_Up, true, 0x68},
        {Qt::Key_PageUp, true, 0x69},
        {Qt::Key_Delete, true, 0x6E},
        {Qt::Key_Insert, false, 0x2D},
        {Qt::Key_Home, false, 0x24},
        {Qt::Key_Backtab, false, 0x09},
        {Qt::Key_Shift, false, std::nullopt},
        {Qt::Key_VolumeUp, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(virtualKeyOfQtKey(c.qtKey, c.keypad), c.vk)
            << std::hex << c.qtKey << (c.keypad ? " keypad" : "");
    }
}

}  // namespace
}  // namespace halvane
