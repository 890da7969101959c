/*
 * Tests AlarmSound against a fake sound device. Starting plays at once and repeats every two
 * seconds, for at most 150 plays. Stop ends the repetition and resets the count. A stored file is
 * used only when it looks like a readable wave file, and a file the device refuses gives way to
 * the built-in tone. Without a device the alarm still counts and stops, and the built-in tone
 * resource carries the expected wave header.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "schedulers/alarm_sound.h"
#include "support/fake_devices.h"

namespace halvane {
namespace {

using testing::FakeSound;

const QString kBuiltIn = QString::fromLatin1(AlarmSound::kBuiltInSound);

TEST(AlarmSound, RingsEveryTwoSecondsForFiveMinutesAtMost) {
    FakeSound device;
    // The provider gives the stored file name; an empty name leads to the built-in tone.
    AlarmSound sound(&device, [] { return QString(); });
    sound.start();
    EXPECT_EQ(device.calls, QStringList{"play " + kBuiltIn});
    EXPECT_TRUE(sound.repeatTimer().isActive());
    EXPECT_EQ(sound.repeatTimer().interval(), 2000);
    EXPECT_EQ(sound.plays(), 1);

    // Start already made play 1, so 149 ticks bring the total to 150.
    for (int i = 1; i < AlarmSound::kMaxPlays; ++i) {
        ASSERT_TRUE(sound.ringing()) << i;
        sound.repeatTick();
    }
    EXPECT_EQ(AlarmSound::kMaxPlays, 150);  // 300 s at one play every 2 s
    EXPECT_EQ(device.calls.count("play " + kBuiltIn), 150);
    EXPECT_FALSE(sound.ringing()) << "still repeating after five minutes";
    sound.repeatTick();  // a tick queued before the stop plays nothing more
    EXPECT_EQ(device.calls.count("play " + kBuiltIn), 150);
}

TEST(AlarmSound, StopEndsTheRepetitionAndResetsTheCount) {
    FakeSound device;
    // An empty provider; starting and counting still work.
    AlarmSound sound(&device, {});
    sound.start();
    sound.repeatTick();
    EXPECT_EQ(sound.plays(), 2);
    device.calls.clear();
    sound.stop();
    EXPECT_EQ(device.calls, QStringList{"stop"});
    EXPECT_FALSE(sound.ringing());
    EXPECT_EQ(sound.plays(), 0);
    // A new alarm starts from the beginning.
    sound.start();
    EXPECT_EQ(sound.plays(), 1);
    EXPECT_TRUE(sound.ringing());
}

TEST(AlarmSound, TheStoredFileWhenItIsAReadableWaveFile) {
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // Sixteen bytes beginning with RIFF, a size and WAVE are enough to pass as a wave file.
    const QString wav = write("bell.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    const QString mp3 = write("bell.mp3", QByteArray("ID3\x03\0\0\0\0\0\0", 10));
    // Only four bytes, too short to pass the header check.
    const QString shortFile = write("short.wav", QByteArray("RIFF"));
    const QString unreadable = write("locked.wav", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
    // Write permission only, so reading fails unless the process can override permissions.
    QFile::setPermissions(unreadable, QFileDevice::WriteOwner);
    const bool canReadAnyway = QFile(unreadable).open(QIODevice::ReadOnly);  // running as root

    // Each pair is the stored name and the file that must be chosen; a missing file, a folder and
    // an empty name all fall back.
    const std::pair<QString, QString> cases[] = {
        {wav, wav},
        {mp3, kBuiltIn},
        {shortFile, kBuiltIn},
        {dir.filePath(QStringLiteral("missing.wav")), kBuiltIn},
        {dir.path(), kBuiltIn},
        {QString(), kBuiltIn},
        {unreadable, canReadAnyway ? unreadable : kBuiltIn},
    };
    for (const auto& [stored, played] : cases) {
        EXPECT_EQ(AlarmSound::chooseSoundFile(stored), played) << stored.toStdString();
    }

    FakeSound device;
    AlarmSound sound(&device, [&] { return wav; });
    sound.start();
    EXPECT_EQ(device.calls.last(), "play " + wav);
    EXPECT_EQ(sound.soundFile(), wav);
}

TEST(AlarmSound, AStoredFileThatWillNotPlayGivesWayToTheBuiltInTone) {
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("odd.wav")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("RIFF\0\0\0\0WAVE", 12));
    f.close();
    FakeSound device;
    // The device accepts only the built-in tone, so the stored file fails to play.
    device.playable = [](const QString& file) { return file == kBuiltIn; };
    AlarmSound sound(&device, [&] { return f.fileName(); });
    sound.start();
    sound.repeatTick();
    // The refused file is tried once at start, which then plays the built-in tone, and the tick
    // repeats that tone.
    EXPECT_EQ(device.calls,
              (QStringList{"play " + f.fileName(), "play " + kBuiltIn, "play " + kBuiltIn}));
}

TEST(AlarmSound, WithoutADeviceTheAlarmStillCountsAndStops) {
    // A null device: plays are still counted, though nothing sounds.
    AlarmSound sound(nullptr, [] { return QString(); });
    sound.start();
    sound.repeatTick();
    EXPECT_EQ(sound.plays(), 2);
    sound.stop();
    EXPECT_FALSE(sound.ringing());
}

TEST(AlarmSound, TheBuiltInToneIsAResourceOfTheProgram) {
    QFile tone(kBuiltIn);
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    const QByteArray bytes = tone.readAll();
    ASSERT_GE(bytes.size(), 44);
    EXPECT_TRUE(bytes.startsWith("RIFF"));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("WAVE"));
    // PCM, mono, 22050 samples per second, 16 bits; between a quarter and one second long.
    auto u16 = [&](int at) { return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); };
    auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    // Offset 20 is the format (1 for PCM), 22 the channels, 24 the sample rate, 34 the bits per
    // sample.
    EXPECT_EQ(u16(20), 1);
    EXPECT_EQ(u16(22), 1);
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u16(34), 16);
    // Offset 40 is the data size in bytes; at 2 bytes per sample, 22050 bytes last 0.5 s.
    const double seconds = double(u32(40)) / (22050 * 2);
    EXPECT_GT(seconds, 0.25);
    EXPECT_LT(seconds, 1.0);
}

}  // namespace
}  // namespace halvane
