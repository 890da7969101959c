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

    QLabel* headingLabel() const { return headingLabel_; }
    QLabel* tipText() const { return tipText_; }
    QCheckBox* showAtStartupBox() const { return showAtStartupBox_; }
    QPushButton* nextButton() const { return nextButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    const TipCycle& cycle() const { return cycle_; }

    // Handlers.
    void onNextClicked();
    void onCloseClicked();
    void onShowAtStartupToggled();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void buildWindow();
    void loadAtStart();
    // Sizes for the application's font, colours for its palette (again at each change).
    void fitToFont();
    void colourPanels();

    platform::RegistryOperations* registry_;
    TipCycle cycle_;
    QLabel* headingLabel_ = nullptr;
    QLabel* tipText_ = nullptr;
    QCheckBox* showAtStartupBox_ = nullptr;
    QPushButton* nextButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* bulbBand_ = nullptr;
    QLabel* tipPage_ = nullptr;
    bool adjusting_ = false;  // its own changes of fonts and colours
};

}  // namespace halvane
