#pragma once

#include <QDialog>

#include "dialogs/tip_of_day.h"
#include "platform/registry_operations.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace halvane {

// The tip of the day ("Tip of day"): one of three hints, "Next Tip" steps through them, and
// "Show tips at startup" decides whether the window shows itself when the program starts.
class TipWindow : public QDialog {
    Q_OBJECT
  public:
    // `registry` holds the option (none: the option reads as off and is not stored);
    // `firstTip` is the tip shown first, drawn at random by default.
    explicit TipWindow(platform::RegistryOperations* registry, int firstTip = randomTipIndex(),
                       QWidget* parent = nullptr);

    // From the tray: modal, returning when the window closes; already open, it only comes to the
    // front.
    void showModal();

    QLabel* Label1() const { return label1_; }
    QLabel* Label3() const { return label3_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QPushButton* Button1() const { return button1_; }
    QPushButton* Button2() const { return button2_; }
    const TipCycle& cycle() const { return cycle_; }

    // Handlers.
    void Button1Click();
    void Button2Click();
    void CheckBox1Click();

  private:
    void buildWindow();
    void FormCreate();

    platform::RegistryOperations* registry_;
    TipCycle cycle_;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QPushButton* button1_ = nullptr;
    QPushButton* button2_ = nullptr;
};

}  // namespace halvane
