#pragma once

#include <QLineEdit>

#include "actions/hotkey_word.h"

namespace halvane {

// A key editor that holds one hotkey word: focus it and press the combination. Backspace or
// Delete alone clears it; Tab moves on and Esc alone stays the window's shortcut. While only
// modifiers are held, they are shown ("Ctrl+Shift+"). The rule decides what a combination
// without a proper modifier becomes.
class HotkeyEdit : public QLineEdit {
    Q_OBJECT
  public:
    HotkeyEdit(HotkeyWord initial, HotkeyRule rule, QWidget* parent = nullptr);

    HotkeyWord value() const { return wordOfKeys(keys_); }
    HotkeyKeys keys() const { return keys_; }
    HotkeyRule rule() const { return rule_; }
    void setValue(HotkeyWord word);

  signals:
    void valueChanged(halvane::HotkeyWord word);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void setKeys(HotkeyKeys keys);
    void showKeys();

    HotkeyKeys keys_;
    HotkeyRule rule_;
};

}  // namespace halvane
