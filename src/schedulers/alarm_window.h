#pragma once

#include <functional>

#include <QWidget>

#include "platform/sound_operations.h"
#include "platform/window_stacking.h"
#include "schedulers/alarm_sound.h"

class QLabel;
class QPushButton;
class QTimer;

namespace halvane {

// The window the alarm clock shows when it rings: two blinking clocks, "Turn off Alarm clock."
// and a "Turn off" button, kept above other windows. Turning it off or closing it stops the
// sound and hides it; the next alarm shows it again.
class AlarmWindow : public QWidget {
    Q_OBJECT
  public:
    // `sound` and `stacking` may be null: silent, and on top by the window flag alone.
    // `storedSoundFile` gives the "sound" setting when an alarm starts.
    explicit AlarmWindow(platform::SoundOperations* sound = nullptr,
                         std::function<QString()> storedSoundFile = {},
                         platform::WindowStacking* stacking = nullptr, QWidget* parent = nullptr);

    // Rings: starts the sound; the window shows a second later and blinks while it is shown.
    void StartAlarmClock();
    // Both "Turn off" buttons: stops the sound and hides the window.
    void TurnOffAlarm();
    // The blink timer: every other tick shows the second frame of the two clocks.
    void Timer1Timer();
    // The end of the second between the start of the sound and the window.
    void ShowDelayTimer();

    AlarmSound& sound() { return sound_; }

    // Ticks of the blink timer since the alarm was last turned off.
    int BlinkCount = 0;

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;  // left clock, frame A
    QLabel* Image2 = nullptr;  // left clock, frame B
    QLabel* Image3 = nullptr;  // right clock, frame A
    QLabel* Image4 = nullptr;  // right clock, frame B
    QLabel* Image5 = nullptr;  // glyph of "Turn off" while pressed
    QLabel* Image6 = nullptr;  // glyph of "Turn off" at rest
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button1 = nullptr;  // below the client area, never seen; same as BitBtn1
    QTimer* Timer1 = nullptr;        // blinking, 500 ms
    QTimer* ShowDelay = nullptr;     // one second, once

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void stopAlarmSound();
    void BitBtn1MouseDown();

    AlarmSound sound_;
    platform::WindowStacking* stacking_;
};

}  // namespace halvane
