#pragma once

#include <QLineEdit>

#include "actions/hotkey_word.h"

namespace halvane {

// A key editor that holds one hotkey word: focus it and press the combination. Backspace or
// Delete alone clears it; Tab moves on; Esc cancels the edit in progress (the value it had when
// it got the focus comes back). While only modifiers are held, they are shown ("Ctrl+Shift+").
// A key without Ctrl, Alt or Super is refused: the value stays and the editor says why (hint()).
class HotkeyEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit HotkeyEdit(HotkeyWord initial, QWidget* parent = nullptr);

    HotkeyWord value() const { return wordOfKeys(keys_); }
    HotkeyKeys keys() const { return keys_; }
    void setValue(HotkeyWord word);
    // Why the last combination typed was refused; empty when it was taken.
    QString hint() const { return hint_; }

    // The hint shown for a key without Ctrl, Alt or Super, here and beside a stored word without
    // one.
    static QString needsModifierHint();

    // Wide enough for a usual long combination ("Ctrl+Shift+Alt+F12") in any font.
    QSize sizeHint() const override;

  signals:
    void valueChanged(halvane::HotkeyWord word);
    void hintChanged(const QString& hint);
    // The keyboard focus came or went: the program's own combinations make way meanwhile.
    void editingStarted();
    void editingEnded();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setKeys(HotkeyKeys keys);
    void setHint(const QString& hint);
    void showKeys();

    HotkeyKeys keys_;
    HotkeyKeys keysBeforeEdit_;
    QString hint_;
};

}  // namespace halvane
