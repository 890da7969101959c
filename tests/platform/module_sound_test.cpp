// ModuleSound with the real Qt Multimedia module: it is loaded at the first play only, a missing
// module leaves the alarm silent, and playing never hangs, with or without a sound server.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/module_sound.h"

namespace halvane::platform {
namespace {

bool multimediaMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

TEST(ModuleSound, AMissingModuleLeavesTheAlarmSilent) {
    QTemporaryDir dir;
    ModuleSound sound(dir.filePath(QStringLiteral("halvane-sound.so")));
    EXPECT_FALSE(sound.play(QStringLiteral(":/alarm/alarm.wav")));
    EXPECT_FALSE(sound.play(QStringLiteral(":/alarm/alarm.wav")));  // tried once, still silent
    sound.stop();
    EXPECT_FALSE(sound.loaded());
}

TEST(ModuleSound, TheMediaLibraryIsMappedAtTheFirstPlayOnlyAndNothingHangs) {
    ASSERT_TRUE(QFile::exists(ModuleSound::defaultModulePath()))
        << ModuleSound::defaultModulePath().toStdString();
    ModuleSound sound(ModuleSound::defaultModulePath());
    EXPECT_FALSE(multimediaMapped()) << "Qt Multimedia was loaded before any alarm";
    QElapsedTimer clock;
    clock.start();
    // This machine may have no sound server: the tone then plays nowhere, silently.
    EXPECT_TRUE(sound.play(QStringLiteral(":/alarm/alarm.wav")));
    EXPECT_TRUE(sound.loaded());
    EXPECT_TRUE(multimediaMapped());
    EXPECT_TRUE(sound.play(QStringLiteral(":/alarm/alarm.wav")));
    sound.stop();
    EXPECT_LT(clock.elapsed(), 5000);
}

}  // namespace
}  // namespace halvane::platform
