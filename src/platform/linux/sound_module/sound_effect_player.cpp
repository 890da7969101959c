// The sound module: plays WAV files with QSoundEffect. Loaded by the program at its first alarm,
// so that Qt Multimedia and its back ends are mapped only then.
#include <memory>

#include <QSoundEffect>
#include <QUrl>

#include "platform/linux/sound_module/sound_module.h"

namespace {

class SoundEffectPlayer final : public halvane::platform::SoundOperations {
  public:
    bool play(const QString& file) override {
        const QUrl source = file.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + file)
                                                              : QUrl::fromLocalFile(file);
        if (!effect_) {
            effect_ = std::make_unique<QSoundEffect>();
        }
        if (effect_->source() != source) {
            effect_->setSource(source);  // loads in the background; play() waits for it
        }
        // Without an audio device the effect may claim to play forever: it is never waited
        // for, only started again.
        effect_->stop();
        effect_->play();
        return effect_->status() != QSoundEffect::Error;
    }

    void stop() override {
        if (effect_) {
            effect_->stop();
        }
    }

  private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) halvane::platform::SoundOperations*
halvane_create_sound_player() {  // NOLINT(readability-identifier-naming): a C symbol
    return new SoundEffectPlayer;
}
