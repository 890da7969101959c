#include "schedulers/alarm_sound.h"

#include <QFile>
#include <QFileInfo>

namespace halvane {

namespace {

// A RIFF file of the WAVE form: "RIFF", a size, "WAVE".
bool isWaveFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

}  // namespace

AlarmSound::AlarmSound(platform::SoundOperations* sound, std::function<QString()> storedSoundFile)
    : sound_(sound), storedSoundFile_(std::move(storedSoundFile)) {
    repeat_.setObjectName(QStringLiteral("AlarmSoundTimer"));
    repeat_.setInterval(kRepeatIntervalMs);
    QObject::connect(&repeat_, &QTimer::timeout, &repeat_, [this] { repeatTick(); });
}

QString AlarmSound::chooseSoundFile(const QString& stored) {
    if (!stored.isEmpty() && isWaveFile(stored)) {
        return stored;
    }
    return QString::fromLatin1(kBuiltInSound);
}

void AlarmSound::start() {
    stop();
    QString stored;
    if (storedSoundFile_) {
        try {
            stored = storedSoundFile_();
        } catch (...) {
            // an unreadable setting means the built-in tone
        }
    }
    file_ = chooseSoundFile(stored);
    started_ = true;
    playOnce();
    repeat_.start();
}

void AlarmSound::stop() {
    repeat_.stop();
    plays_ = 0;
    if (!started_) {
        return;
    }
    started_ = false;
    if (sound_ != nullptr) {
        try {
            sound_->stop();
        } catch (...) {
        }
    }
}

void AlarmSound::repeatTick() {
    if (plays_ >= kMaxPlays) {
        repeat_.stop();
        return;
    }
    playOnce();
    if (plays_ >= kMaxPlays) {
        repeat_.stop();
    }
}

void AlarmSound::playOnce() {
    ++plays_;
    if (sound_ == nullptr) {
        return;
    }
    try {
        // A chosen file that cannot be played gives way to the built-in tone.
        if (!sound_->play(file_) && file_ != QLatin1String(kBuiltInSound)) {
            file_ = QString::fromLatin1(kBuiltInSound);
            sound_->play(file_);
        }
    } catch (...) {
        // silent: the window still shows the alarm
    }
}

}  // namespace halvane
