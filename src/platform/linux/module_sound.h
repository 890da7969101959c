#pragma once

#include <memory>

#include <QString>

#include "platform/sound_operations.h"

namespace halvane::platform {

// The alarm sound through Qt Multimedia, which lives in a module of its own that is loaded at
// the first play() only: a program that never rings maps no media library. Without the module
// nothing plays and play() says so.
class ModuleSound final : public SoundOperations {
  public:
    explicit ModuleSound(QString modulePath);
    ~ModuleSound() override;
    // lib/halvane/modules/halvane-sound.so beside the program's bin folder.
    static QString defaultModulePath();

    bool play(const QString& file) override;
    void stop() override;

    // Whether the module has been loaded (by a play()).
    bool loaded() const { return player_ != nullptr; }

  private:
    QString modulePath_;
    bool triedLoading_ = false;
    std::unique_ptr<SoundOperations> player_;
};

}  // namespace halvane::platform
