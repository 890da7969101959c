/*
 * Loads the sound module at the first play(), builds its player through the module's exported
 * factory function, and forwards play and stop to that player.
 */
#include "platform/linux/module_sound.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/linux/sound_module/sound_module.h"

namespace halvane::platform {

ModuleSound::ModuleSound(QString modulePath) : modulePath_(std::move(modulePath)) {}

ModuleSound::~ModuleSound() = default;

QString ModuleSound::defaultModulePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/halvane/modules/") +
           QLatin1String(kSoundModuleFileName);
}

bool ModuleSound::play(const QString& file) {
    // Loading is tried once only: after a failed load, every later play() returns false without
    // retrying or warning again.
    if (!triedLoading_) {
        triedLoading_ = true;
        QLibrary module(modulePath_);
        // The module stays loaded until the program ends.
        auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve(kCreateSoundPlayerSymbol));
        if (create == nullptr) {
            qWarning("halvane: the alarm sound is off: %s", qPrintable(module.errorString()));
        } else {
            player_.reset(create());
        }
    }
    return player_ != nullptr && player_->play(file);
}

void ModuleSound::stop() {
    // Before a successful load, stop() does nothing.
    if (player_ != nullptr) {
        player_->stop();
    }
}

}  // namespace halvane::platform
