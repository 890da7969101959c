// PlaySoundA / mciSendStringA with a sound that is not there: play() reports the failure and
// neither it nor stop() hangs or puts up a message box.
#include <windows.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/windows/win_sound.h"
#include "platform_windows/win32_test_support.h"

namespace halvane {
namespace {

TEST(WindowsSound, AMissingSoundFailsAtOnceAndStopsCleanly) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing[] = {
        folder.filePath(QStringLiteral("missing.wav")),
        folder.filePath(QStringLiteral("missing.mp3")),
        QStringLiteral(":/no/such/tone.wav"),  // a resource the program does not hold
    };
    for (const QString& file : missing) {
        platform::WinSound sound;
        bool played = true;
        const auto run = wintest::runBounded([&] {
            played = sound.play(file);
            sound.stop();
        });
        ASSERT_TRUE(run.finished) << "playing " << file.toStdString() << " did not return";
        EXPECT_FALSE(played) << file.toStdString();
        EXPECT_EQ(run.boxes, 0) << file.toStdString();
    }
}

}  // namespace
}  // namespace halvane
