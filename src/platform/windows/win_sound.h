#pragma once

#include <QByteArray>

#include "platform/sound_operations.h"

namespace halvane::platform {

// The program's own tone with PlaySoundA from memory; a sound file through the media control
// interface (mciSendStringA), which also plays MP3 files, as the device alias "halvane_alarm".
class WinSound final : public SoundOperations {
  public:
    ~WinSound() override;
    bool play(const QString& file) override;
    void stop() override;

  private:
    QByteArray tone_;  // kept while PlaySoundA may read it
    bool deviceOpen_ = false;
};

}  // namespace halvane::platform
