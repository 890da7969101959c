#pragma once

#include <functional>

#include <QString>
#include <QTimer>

#include "platform/sound_operations.h"

namespace halvane {

// The alarm's ringing: a short tone played again every two seconds, for five minutes at most or
// until it is stopped. The tone is the program's own, or the WAV file that the stored "sound"
// setting names when that file can be read.
class AlarmSound {
  public:
    static constexpr int kRepeatIntervalMs = 2000;
    static constexpr int kMaxPlays = 5 * 60 * 1000 / kRepeatIntervalMs;  // five minutes
    static constexpr const char* kBuiltInSound = ":/alarm/alarm.wav";

    // `sound` may be null (no audio output: silent). `storedSoundFile` gives the "sound" setting
    // at the moment of each alarm.
    AlarmSound(platform::SoundOperations* sound, std::function<QString()> storedSoundFile);

    // Plays at once and then every two seconds; a ringing alarm starts over.
    void start();
    // Stops the sound and its repetition and resets the count of plays; nothing more when it is
    // stopped already.
    void stop();
    // The repetition timer's tick: plays once more, or stops after the last play.
    void repeatTick();

    int plays() const { return plays_; }
    bool ringing() const { return repeat_.isActive(); }
    QTimer& repeatTimer() { return repeat_; }
    // The file the current (or last) alarm plays.
    const QString& soundFile() const { return file_; }

    // The file to play for a stored setting: the setting when it names a readable WAV file,
    // otherwise the built-in tone.
    static QString chooseSoundFile(const QString& stored);

  private:
    void playOnce();

    platform::SoundOperations* sound_;
    std::function<QString()> storedSoundFile_;
    QTimer repeat_;
    QString file_;
    int plays_ = 0;
    bool started_ = false;  // since the last stop()
};

}  // namespace halvane
