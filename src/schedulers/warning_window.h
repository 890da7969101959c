#pragma once

#include <functional>

#include <QDialog>

#include "schedulers/warning_operations.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace halvane {

// The modal window shown 30 seconds before a countdown or a date timer fires. While it is open
// it counts the seconds down on its own; the trigger's ticks go on in its nested loop and the
// one that fires closes it.
class WarningWindow : public QDialog, public WarningOperations {
    Q_OBJECT
  public:
    explicit WarningWindow(QWidget* parent = nullptr);

    // "Run now": asks the running trigger to fire at its next tick.
    void setRunNow(std::function<void()> runNow);
    // "Stop action": the tabs' shared Stop; the window then closes.
    void setStopAction(std::function<void()> stopAction);

    void openModal(int seconds) override;
    void closeModal() override;

    // Handlers, named after the control and the event.
    void onRunNowClicked();      // "Run now"
    void onStopActionClicked();  // "Stop action"
    void onSecondTick();         // one second less on the label and the bar

    int secondsShown() const { return seconds_; }

    QLabel* secondsLabel = nullptr;
    QProgressBar* secondsBar = nullptr;
    QPushButton* runNowButton = nullptr;      // "Run now"
    QPushButton* stopActionButton = nullptr;  // "Stop action"
    QTimer* secondTimer = nullptr;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showSeconds(int seconds);
    void placeAtScreenCentre();

    std::function<void()> runNow_;
    std::function<void()> stopAction_;
    int seconds_ = 30;
};

}  // namespace halvane
