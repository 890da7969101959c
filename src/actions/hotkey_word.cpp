/*
 * Converts hotkey combinations between three forms: the Qt key codes a key editor receives, the
 * key and modifier bytes the editor holds, and the 16-bit word that is stored. From the word it
 * also derives the RegisterHotKey arguments and the text shown to a person. Qt keys become
 * virtual-key codes by arithmetic for digits, letters and function keys, and through kMainKeys and
 * kKeypadKeys for the rest. virtualKeyName goes the other way, using kNamedKeys for keys that do
 * not fall in a range. wordOfKeys and keysOfWord undo each other for Shift, Ctrl, Alt and Super,
 * but the extended-key flag is lost on the way to the word.
 */
#include "actions/hotkey_word.h"

#include <QCoreApplication>
#include <QStringList>

namespace halvane {

namespace {

// A virtual-key code and its name, which virtualKeyName consults only for codes outside the digit,
// letter, function-key and keypad-digit ranges.
struct NamedKey {
    std::uint8_t vk;
    const char* name;
};

// Keys other than letters, digits, the keypad digits and the function keys; the names in words
// are translated in the context "Keys".
constexpr NamedKey kNamedKeys[] = {
    {0x08, QT_TRANSLATE_NOOP("Keys", "Backspace")},
    {0x09, QT_TRANSLATE_NOOP("Keys", "Tab")},
    {0x0C, QT_TRANSLATE_NOOP("Keys", "Clear")},
    {0x0D, QT_TRANSLATE_NOOP("Keys", "Enter")},
    {0x13, QT_TRANSLATE_NOOP("Keys", "Pause")},
    {0x14, QT_TRANSLATE_NOOP("Keys", "Caps Lock")},
    {0x1B, QT_TRANSLATE_NOOP("Keys", "Esc")},
    {0x20, QT_TRANSLATE_NOOP("Keys", "Space")},
    {0x21, QT_TRANSLATE_NOOP("Keys", "Page Up")},
    {0x22, QT_TRANSLATE_NOOP("Keys", "Page Down")},
    {0x23, QT_TRANSLATE_NOOP("Keys", "End")},
    {0x24, QT_TRANSLATE_NOOP("Keys", "Home")},
    {0x25, QT_TRANSLATE_NOOP("Keys", "Left")},
    {0x26, QT_TRANSLATE_NOOP("Keys", "Up")},
    {0x27, QT_TRANSLATE_NOOP("Keys", "Right")},
    {0x28, QT_TRANSLATE_NOOP("Keys", "Down")},
    {0x2C, QT_TRANSLATE_NOOP("Keys", "Print Screen")},
    {0x2D, QT_TRANSLATE_NOOP("Keys", "Ins")},
    {0x2E, QT_TRANSLATE_NOOP("Keys", "Del")},
    {0x2F, QT_TRANSLATE_NOOP("Keys", "Help")},
    {0x5D, QT_TRANSLATE_NOOP("Keys", "Application")},
    {0x6A, QT_TRANSLATE_NOOP("Keys", "Num *")},
    {0x6B, QT_TRANSLATE_NOOP("Keys", "Num +")},
    {0x6D, QT_TRANSLATE_NOOP("Keys", "Num -")},
    {0x6E, QT_TRANSLATE_NOOP("Keys", "Num Del")},
    {0x6F, QT_TRANSLATE_NOOP("Keys", "Num /")},
    {0x90, QT_TRANSLATE_NOOP("Keys", "Num Lock")},
    {0x91, QT_TRANSLATE_NOOP("Keys", "Scroll Lock")},
    {0xBA, ";"},
    {0xBB, "="},
    {0xBC, ","},
    {0xBD, "-"},
    {0xBE, "."},
    {0xBF, "/"},
    {0xC0, "`"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
};

// A Qt key and the virtual-key code it gives. One code may sit under several Qt keys, such as 0xBB
// under both Key_Equal and Key_Plus, because a shifted character arrives as its own Qt key.
struct QtKeyCode {
    int qtKey;
    std::uint8_t vk;
};

// Keys of the main block, with the shifted punctuation of the US layout on its key.
constexpr QtKeyCode kMainKeys[] = {
    {Qt::Key_Backspace, 0x08},   {Qt::Key_Tab, 0x09},          {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},       {Qt::Key_Return, 0x0D},       {Qt::Key_Enter, 0x0D},
    {Qt::Key_Pause, 0x13},       {Qt::Key_CapsLock, 0x14},     {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},       {Qt::Key_PageUp, 0x21},       {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},         {Qt::Key_Home, 0x24},         {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},          {Qt::Key_Right, 0x27},        {Qt::Key_Down, 0x28},
    {Qt::Key_Print, 0x2C},       {Qt::Key_Insert, 0x2D},       {Qt::Key_Delete, 0x2E},
    {Qt::Key_Help, 0x2F},        {Qt::Key_Menu, 0x5D},         {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},  {Qt::Key_Semicolon, 0xBA},    {Qt::Key_Colon, 0xBA},
    {Qt::Key_Equal, 0xBB},       {Qt::Key_Plus, 0xBB},         {Qt::Key_Comma, 0xBC},
    {Qt::Key_Less, 0xBC},        {Qt::Key_Minus, 0xBD},        {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE},      {Qt::Key_Greater, 0xBE},      {Qt::Key_Slash, 0xBF},
    {Qt::Key_Question, 0xBF},    {Qt::Key_QuoteLeft, 0xC0},    {Qt::Key_AsciiTilde, 0xC0},
    {Qt::Key_BracketLeft, 0xDB}, {Qt::Key_BraceLeft, 0xDB},    {Qt::Key_Backslash, 0xDC},
    {Qt::Key_Bar, 0xDC},         {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD},
    {Qt::Key_Apostrophe, 0xDE},  {Qt::Key_QuoteDbl, 0xDE},     {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},           {Qt::Key_NumberSign, '3'},    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},      {Qt::Key_AsciiCircum, '6'},   {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},     {Qt::Key_ParenLeft, '9'},     {Qt::Key_ParenRight, '0'},
};

// Keys of the numeric keypad that are not digits, and its digit keys as Num Lock off makes them.
constexpr QtKeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},  {Qt::Key_Minus, 0x6D},
    {Qt::Key_Period, 0x6E},   {Qt::Key_Comma, 0x6E}, {Qt::Key_Delete, 0x6E},
    {Qt::Key_Slash, 0x6F},    {Qt::Key_Enter, 0x0D}, {Qt::Key_Insert, 0x60},
    {Qt::Key_End, 0x61},      {Qt::Key_Down, 0x62},  {Qt::Key_PageDown, 0x63},
    {Qt::Key_Left, 0x64},     {Qt::Key_Clear, 0x65}, {Qt::Key_Right, 0x66},
    {Qt::Key_Home, 0x67},     {Qt::Key_Up, 0x68},    {Qt::Key_PageUp, 0x69},
};

// Linear search that returns the code of the first entry with this Qt key, or nullopt when the
// table has none. Each table is searched on its own, so a key listed in both tables, such as
// Key_Asterisk, gets a different code from each.
template <std::size_t N>
std::optional<std::uint8_t> lookUp(const QtKeyCode (&table)[N], int qtKey) {
    for (const QtKeyCode& k : table) {
        if (k.qtKey == qtKey) {
            return k.vk;
        }
    }
    return std::nullopt;
}

}  // namespace

namespace {
// These are the modifiers that sit in the word shifted left by 13 bits: Shift 1, Ctrl 2 and Alt 4
// land on 0x2000, 0x4000 and 0x8000. Super (16) would land on bit 17, outside the word, so it is
// mapped to bit 12 separately, and the extended flag (8) is masked off.
constexpr unsigned kShiftCtrlAlt = kModShift | kModCtrl | kModAlt;
}  // namespace

// Example: Ctrl+Shift+P is key 0x50 with modifiers 3. 3 << 13 is 0x6000, which gives the word
// 0x6050; adding Super sets 0x1000, giving 0x7050.
HotkeyWord wordOfKeys(HotkeyKeys keys) {
    unsigned word = ((keys.modifiers & kShiftCtrlAlt) << 13) | keys.key;
    if (keys.modifiers & kModSuper)
        word |= kHotkeySuper;
    return static_cast<HotkeyWord>(word);
}

// Reverses wordOfKeys: 0x7050 >> 13 is 3, which the mask keeps as Shift and Ctrl, and bit 12 adds
// Super (16). The low byte 0x50 is the key, so the result is key 0x50 with modifiers 19.
HotkeyKeys keysOfWord(HotkeyWord word) {
    auto modifiers = static_cast<std::uint8_t>((word >> 13) & kShiftCtrlAlt);
    if (word & kHotkeySuper)
        modifiers |= kModSuper;
    return HotkeyKeys{static_cast<std::uint8_t>(word & 0xFF), modifiers};
}

// Tests the word's own bits, so Shift+P (0x2050) is false and Ctrl+P (0x4050) is true. A word with
// Ctrl but no key is also true, which is why take() checks the key first.
bool hasCommandModifier(HotkeyWord word) {
    return (word & (kHotkeyCtrl | kHotkeyAlt | kHotkeySuper)) != 0;
}

// Translates each word bit into the RegisterHotKey flag, which is numbered differently. For
// example, 0x6050 gives Shift 4 | Control 2 = 6 and key 0x50, the low 12 bits of the word.
HotkeyRegistration hotkeyRegistration(HotkeyWord word) {
    HotkeyRegistration r;
    if (word & kHotkeyShift)
        r.modifiers |= kRegisterShift;
    if (word & kHotkeyCtrl)
        r.modifiers |= kRegisterControl;
    if (word & kHotkeyAlt)
        r.modifiers |= kRegisterAlt;
    if (word & kHotkeySuper)
        r.modifiers |= kRegisterWin;
    r.key = word & 0x0FFFu;
    return r;
}

// Tries in order: digits and letters, whose codes equal their ASCII characters; 0x70-0x87 as
// F1-F24; 0x60-0x69 as Num 0-Num 9; then kNamedKeys. Any other code is shown as two zero-padded
// lowercase hex digits, so 0xE reads "Key 0x0e".
QString virtualKeyName(std::uint8_t vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        return QString(QChar(vk));
    }
    if (vk >= 0x70 && vk <= 0x87) {
        return QStringLiteral("F%1").arg(vk - 0x70 + 1);
    }
    if (vk >= 0x60 && vk <= 0x69) {
        //: a digit key of the number pad
        return QCoreApplication::translate("Keys", "Num %1").arg(vk - 0x60);
    }
    for (const NamedKey& k : kNamedKeys) {
        if (k.vk == vk) {
            return QCoreApplication::translate("Keys", k.name);
        }
    }
    //: a key without a name, by its number
    return QCoreApplication::translate("Keys", "Key 0x%1").arg(vk, 2, 16, QLatin1Char('0'));
}

// A word with no key and no Shift, Ctrl, Alt or Super bits reads "None". Modifiers always come in
// the order Ctrl, Shift, Alt, Super, whatever their bit order, and a word with modifiers but no
// key lists only those, as in "Ctrl+Shift".
QString hotkeyText(HotkeyWord word) {
    const HotkeyKeys keys = keysOfWord(word);
    if (keys == HotkeyKeys{}) {
        //: a hotkey field without a combination
        return QCoreApplication::translate("Keys", "None");
    }
    QStringList parts;
    if (keys.modifiers & kModCtrl)
        parts << QCoreApplication::translate("Keys", "Ctrl");
    if (keys.modifiers & kModShift)
        parts << QCoreApplication::translate("Keys", "Shift");
    if (keys.modifiers & kModAlt)
        parts << QCoreApplication::translate("Keys", "Alt");
    if (keys.modifiers & kModSuper)
        parts << superKeyName();
    if (keys.key != 0) {
        parts << virtualKeyName(keys.key);
    }
    return parts.join(QLatin1Char('+'));
}

// With keypad set, digits become 0x60-0x69 and the keys in kKeypadKeys get their keypad codes; a
// keypad key found in neither falls through to the main-block rules. Qt numbers Key_0-Key_9 and
// Key_A-Key_Z by their ASCII codes, which are also their virtual-key codes. Key_F1-Key_F24 are
// consecutive, so F5 gives 0x70 + 4 = 0x74. Anything else comes from kMainKeys, or is nullopt if
// that table lacks it.
std::optional<std::uint8_t> virtualKeyOfQtKey(int qtKey, bool keypad) {
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
            return static_cast<std::uint8_t>(0x60 + (qtKey - Qt::Key_0));
        }
        if (const auto vk = lookUp(kKeypadKeys, qtKey)) {
            return vk;
        }
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<std::uint8_t>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<std::uint8_t>(0x70 + (qtKey - Qt::Key_F1));
    }
    return lookUp(kMainKeys, qtKey);
}

}  // namespace halvane
