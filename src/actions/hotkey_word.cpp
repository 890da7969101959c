#include "actions/hotkey_word.h"

#include <array>

#include <QStringList>

namespace halvane {

namespace {

struct KeyName {
    int qtKey;
    std::uint8_t vk;
    const char* name;
};

// Keys other than letters, digits and function keys.
constexpr std::array<KeyName, 34> kNamedKeys = {{
    {Qt::Key_Backspace, 0x08, "Backspace"},
    {Qt::Key_Tab, 0x09, "Tab"},
    {Qt::Key_Return, 0x0D, "Enter"},
    {Qt::Key_Enter, 0x0D, "Enter"},
    {Qt::Key_Pause, 0x13, "Pause"},
    {Qt::Key_Escape, 0x1B, "Esc"},
    {Qt::Key_Space, 0x20, "Space"},
    {Qt::Key_PageUp, 0x21, "Page Up"},
    {Qt::Key_PageDown, 0x22, "Page Down"},
    {Qt::Key_End, 0x23, "End"},
    {Qt::Key_Home, 0x24, "Home"},
    {Qt::Key_Left, 0x25, "Left"},
    {Qt::Key_Up, 0x26, "Up"},
    {Qt::Key_Right, 0x27, "Right"},
    {Qt::Key_Down, 0x28, "Down"},
    {Qt::Key_Print, 0x2C, "Print Screen"},
    {Qt::Key_Insert, 0x2D, "Ins"},
    {Qt::Key_Delete, 0x2E, "Del"},
    {Qt::Key_Asterisk, 0x6A, "Num *"},
    {Qt::Key_Plus, 0xBB, "+"},
    {Qt::Key_Minus, 0xBD, "-"},
    {Qt::Key_Comma, 0xBC, ","},
    {Qt::Key_Period, 0xBE, "."},
    {Qt::Key_Slash, 0xBF, "/"},
    {Qt::Key_Semicolon, 0xBA, ";"},
    {Qt::Key_Equal, 0xBB, "="},
    {Qt::Key_QuoteLeft, 0xC0, "`"},
    {Qt::Key_BracketLeft, 0xDB, "["},
    {Qt::Key_Backslash, 0xDC, "\\"},
    {Qt::Key_BracketRight, 0xDD, "]"},
    {Qt::Key_Apostrophe, 0xDE, "'"},
    {Qt::Key_ScrollLock, 0x91, "Scroll Lock"},
    {Qt::Key_NumLock, 0x90, "Num Lock"},
    {Qt::Key_CapsLock, 0x14, "Caps Lock"},
}};

QString keyName(std::uint8_t vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        return QString(QChar(vk));
    }
    if (vk >= 0x70 && vk <= 0x87) {
        return QStringLiteral("F%1").arg(vk - 0x70 + 1);
    }
    if (vk >= 0x60 && vk <= 0x69) {
        return QStringLiteral("Num %1").arg(vk - 0x60);
    }
    for (const KeyName& k : kNamedKeys) {
        if (k.vk == vk) {
            return QString::fromLatin1(k.name);
        }
    }
    return QStringLiteral("Key 0x%1").arg(vk, 2, 16, QLatin1Char('0'));
}

}  // namespace

HotkeyRegistration hotkeyRegistration(HotkeyWord word) {
    HotkeyRegistration r;
    if (word & kHotkeyShift)
        r.modifiers |= 4;
    if (word & kHotkeyCtrl)
        r.modifiers |= 2;
    if (word & kHotkeyAlt)
        r.modifiers |= 1;
    r.key = word & 0x1FFF;
    return r;
}

QString hotkeyText(HotkeyWord word) {
    if (word == 0) {
        return QStringLiteral("None");
    }
    QStringList parts;
    if (word & kHotkeyCtrl)
        parts << QStringLiteral("Ctrl");
    if (word & kHotkeyShift)
        parts << QStringLiteral("Shift");
    if (word & kHotkeyAlt)
        parts << QStringLiteral("Alt");
    const auto vk = static_cast<std::uint8_t>(word & 0xFF);
    if (vk != 0) {
        parts << keyName(vk);
    }
    return parts.join(QLatin1Char('+'));
}

std::optional<std::uint8_t> virtualKeyOfQtKey(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<std::uint8_t>(qtKey);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return static_cast<std::uint8_t>(0x70 + (qtKey - Qt::Key_F1));
    }
    for (const KeyName& k : kNamedKeys) {
        if (k.qtKey == qtKey) {
            return k.vk;
        }
    }
    return std::nullopt;
}

}  // namespace halvane
