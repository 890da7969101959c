#include "widgets/hotkey_edit.h"

#include <QKeyEvent>

namespace halvane {

namespace {

std::uint8_t modifierByte(Qt::KeyboardModifiers mods) {
    std::uint8_t byte = 0;
    if (mods & Qt::ShiftModifier)
        byte |= kModShift;
    if (mods & Qt::ControlModifier)
        byte |= kModCtrl;
    if (mods & Qt::AltModifier)
        byte |= kModAlt;
    if (mods & Qt::MetaModifier)  // the Super (Windows) key, on X11 and on Windows alike
        byte |= kModSuper;
    return byte;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

// Keys the editor leaves to the window: the focus moves.
bool leftToTheWindow(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

}  // namespace

HotkeyEdit::HotkeyEdit(HotkeyWord initial, QWidget* parent)
    : QLineEdit(parent), keys_(keysOfWord(initial)), keysBeforeEdit_(keys_) {
    setReadOnly(true);  // text comes only from key presses
    showKeys();
}

QString HotkeyEdit::needsModifierHint() {
    //: beside a hotkey field given a key without a modifier; %1 is the logo key (Super, Win)
    return tr("Hold Ctrl, Alt or %1 with the key").arg(superKeyName());
}

QSize HotkeyEdit::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();  // room for 17 "x"
    const QString longText = hotkeyText(kHotkeyCtrl | kHotkeyShift | kHotkeyAlt | 0x7B);  // F12
    const QFontMetrics metrics = fontMetrics();
    const int extra =
        metrics.horizontalAdvance(longText) - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    if (extra > 0) {
        hint.rwidth() += extra;
    }
    return hint;
}

void HotkeyEdit::setValue(HotkeyWord word) {
    setHint({});
    setKeys(keysOfWord(word));
}

void HotkeyEdit::setKeys(HotkeyKeys keys) {
    keys_ = keys;
    showKeys();
    emit valueChanged(value());
}

void HotkeyEdit::setHint(const QString& hint) {
    if (hint != hint_) {
        hint_ = hint;
        emit hintChanged(hint_);
    }
}

void HotkeyEdit::showKeys() {
    setText(hotkeyText(value()));
}

bool HotkeyEdit::event(QEvent* event) {
    // Combinations typed here belong to the editor, not to the window's menu shortcuts: Esc
    // here cancels the edit, it does not end the program.
    if (event->type() == QEvent::ShortcutOverride &&
        !leftToTheWindow(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void HotkeyEdit::keyPressEvent(QKeyEvent* event) {
    if (leftToTheWindow(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    const int key = event->key();
    const std::uint8_t modifiers = modifierByte(event->modifiers());
    if (key == Qt::Key_Escape && modifiers == 0) {
        setHint({});
        setKeys(keysBeforeEdit_);
        return;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && modifiers == 0) {
        setHint({});
        setKeys(HotkeyKeys{});
        return;
    }
    if (isModifierKey(key)) {
        // Modifiers alone make no combination yet: show what is held.
        if (modifiers != 0) {
            setText(hotkeyText(wordOfKeys(HotkeyKeys{0, modifiers})) + QLatin1Char('+'));
        }
        return;
    }
    const auto vk = virtualKeyOfQtKey(key, event->modifiers() & Qt::KeypadModifier);
    if (!vk) {
        showKeys();  // a key without a code keeps the old value
        return;
    }
    const HotkeyKeys typed{*vk, modifiers};
    if (!hasCommandModifier(wordOfKeys(typed))) {
        setHint(needsModifierHint());
        showKeys();
        return;
    }
    setHint({});
    setKeys(typed);
}

void HotkeyEdit::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (modifierByte(event->modifiers()) == 0) {
        showKeys();
    }
}

void HotkeyEdit::focusInEvent(QFocusEvent* event) {
    keysBeforeEdit_ = keys_;
    QLineEdit::focusInEvent(event);
    emit editingStarted();
}

void HotkeyEdit::focusOutEvent(QFocusEvent* event) {
    showKeys();
    QLineEdit::focusOutEvent(event);
    emit editingEnded();
}

}  // namespace halvane
