#pragma once

#include <QString>

namespace halvane::platform {

// Playing the alarm sound on the default audio output.
class SoundOperations {
  public:
    virtual ~SoundOperations() = default;

    // Starts playing a WAV file once, from its beginning, without waiting for it; `file` is a
    // path or one of the program's resources (":/..."). False when it cannot be started; with
    // no audio device it may also start and stay silent. Never blocks for long.
    virtual bool play(const QString& file) = 0;
    // Stops what play() started and lets go of the audio device.
    virtual void stop() = 0;
};

}  // namespace halvane::platform
