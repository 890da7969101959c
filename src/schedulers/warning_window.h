#pragma once

#include <functional>

#include <QDialog>

#include "engine/warning_operations.h"

class QPushButton;
class QTimer;

namespace halvane {

class LiveLabel;
class SecondsBar;

// The modal window shown 30 seconds before a countdown or a date timer fires. While it is open
// the trigger's ticks go on in its nested loop, tell it the time left, and the one that fires
// closes it.
//
// It comes up over whatever the person is doing without taking the keyboard: a key typed into
// another program as it appears stays there. Its buttons answer keys only once it has been on
// screen for a second (a click, or the accessibility bus's action, works at once). On the
// accessibility bus it is an alert.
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
    void showSecondsLeft(int seconds) override;

    // Handlers, named after the control and the event.
    void onRunNowClicked();      // "Run now"
    void onStopActionClicked();  // "Stop action"
    void onKeyDelayOver();       // a second on screen: the buttons answer keys

    int secondsShown() const { return seconds_; }
    // "Action will be executed in 29 seconds"
    static QString sentence(int seconds);
    bool keysAnswered() const { return keysAnswered_; }

    LiveLabel* secondsLabel = nullptr;
    SecondsBar* secondsBar = nullptr;
    QPushButton* runNowButton = nullptr;      // "Run now"
    QPushButton* stopActionButton = nullptr;  // "Stop action"
    QTimer* keyDelayTimer = nullptr;          // one second from showing, once

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitToFont();
    void placeAtScreenCentre();
    void setTakesFocus(bool takes);

    std::function<void()> runNow_;
    std::function<void()> stopAction_;
    int seconds_ = 30;
    bool keysAnswered_ = false;
};

}  // namespace halvane
