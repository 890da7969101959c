/*
 * Turns key presses into a hotkey word. Tab moves the focus as usual and Backspace or Delete alone
 * clears the word. A key with a code becomes the word plus its Shift, Ctrl and Alt bits, and
 * setValue stores, shows and signals each result.
 */
#include "app/hotkey_edit.h"

#include <QKeyEvent>

namespace halvane {

HotkeyEdit::HotkeyEdit(HotkeyWord initial, bool allowAnyCombination, QWidget* parent)
    : QLineEdit(parent), allowAnyCombination_(allowAnyCombination) {
    setReadOnly(true);  // text comes only from key presses
    setValue(initial);
}

void HotkeyEdit::setValue(HotkeyWord word) {
    value_ = word;
    setText(hotkeyText(word));
    // Emitted even when the word is unchanged, so listeners recompute on every set, including the
    // one in the constructor.
    emit valueChanged(word);
}

void HotkeyEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && mods == Qt::NoModifier) {
        setValue(0);
        return;
    }
    const auto vk = virtualKeyOfQtKey(key);
    if (!vk) {
        event->accept();  // a modifier alone, or a key without a code: keep the old value
        return;
    }
    HotkeyWord word = *vk;
    if (mods & Qt::ShiftModifier)
        word |= kHotkeyShift;
    if (mods & Qt::ControlModifier)
        word |= kHotkeyCtrl;
    if (mods & Qt::AltModifier)
        word |= kHotkeyAlt;
    const HotkeyWord modifierBits = word & (kHotkeyShift | kHotkeyCtrl | kHotkeyAlt);
    // For example, Shift+A without allowAnyCombination keeps only the word's low eight bits and
    // adds Ctrl and Alt, while Ctrl+A is kept as pressed.
    if (!allowAnyCombination_ && (modifierBits == 0 || modifierBits == kHotkeyShift)) {
        word = static_cast<HotkeyWord>((word & 0x00FF) | kHotkeyCtrl | kHotkeyAlt);
    }
    setValue(word);
    event->accept();
}

}  // namespace halvane
