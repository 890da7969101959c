#pragma once

#include <QLineEdit>

#include "actions/hotkey_word.h"

namespace halvane {

// A key editor that holds one hotkey word: focus it and press the combination. Backspace or
// Delete alone clears it. Unless any combination is allowed, a key without a modifier or with
// Shift alone gets Ctrl+Alt instead, as the platform's hot-key fields do.
class HotkeyEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit HotkeyEdit(HotkeyWord initial, bool allowAnyCombination, QWidget* parent = nullptr);

    HotkeyWord value() const { return value_; }
    void setValue(HotkeyWord word);

  signals:
    void valueChanged(halvane::HotkeyWord word);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    HotkeyWord value_ = 0;
    bool allowAnyCombination_ = false;
};

}  // namespace halvane
