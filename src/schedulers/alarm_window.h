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
    void startAlarmClock();
    // Both "Turn off" buttons: stops the sound and hides the window.
    void turnOffAlarm();
    // The blink timer: every other tick shows the second frame of the two clocks.
    void onBlinkTick();
    // The end of the second between the start of the sound and the window.
    void onShowDelayTimeout();

    AlarmSound& sound() { return sound_; }

    // Ticks of the blink timer since the alarm was last turned off.
    int blinkCount = 0;

    QLabel* messageLabel = nullptr;
    QLabel* leftClockQuiet = nullptr;     // left clock, frame A
    QLabel* leftClockRinging = nullptr;   // left clock, frame B
    QLabel* rightClockQuiet = nullptr;    // right clock, frame A
    QLabel* rightClockRinging = nullptr;  // right clock, frame B
    QLabel* pressedGlyph = nullptr;       // glyph of "Turn off" while pressed
    QLabel* restingGlyph = nullptr;       // glyph of "Turn off" at rest
    QPushButton* turnOffButton = nullptr;
    QPushButton* hiddenTurnOffButton =
        nullptr;                       // below the client area, never seen; same as turnOffButton
    QTimer* blinkTimer = nullptr;      // blinking, 500 ms
    QTimer* showDelayTimer = nullptr;  // one second, once

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void stopAlarmSound();
    void onTurnOffPressed();

    AlarmSound sound_;
    platform::WindowStacking* stacking_;
};

}  // namespace halvane
