/*
 * Plays either the built-in tone from a Qt resource or a sound file, and stops both. A path
 * starting with ':' is read once into tone_ and given to PlaySoundA from memory. Any other path
 * opens one MCI device under kAlias; deviceOpen_ records that it is open, each play restarts it
 * from the start, and stop closes it.
 */
#include "platform/windows/win_sound.h"

#include <windows.h>

// Needs the types of windows.h, so it comes after it.
#include <mmsystem.h>

#include <QDir>
#include <QFile>

namespace halvane::platform {

namespace {

constexpr char kAlias[] = "halvane_alarm";

bool mci(const QByteArray& command) {
    // mciSendStringA returns 0 on success.
    return mciSendStringA(command.constData(), nullptr, 0, nullptr) == 0;
}

}  // namespace

WinSound::~WinSound() {
    stop();
}

bool WinSound::play(const QString& file) {
    if (file.startsWith(QLatin1Char(':'))) {
        // The resource is read only once; later plays reuse tone_ even when a different ':' path
        // is given.
        if (tone_.isEmpty()) {
            QFile resource(file);
            if (!resource.open(QIODevice::ReadOnly)) {
                return false;
            }
            tone_ = resource.readAll();
        }
        return PlaySoundA(tone_.constData(), nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT) !=
               FALSE;
    }
    // While the device is open, a different file replays the one already open; only stop lets
    // another file be opened.
    if (!deviceOpen_) {
        const QByteArray path = QDir::toNativeSeparators(file).toLocal8Bit();
        deviceOpen_ = mci("open \"" + path + "\" alias " + kAlias);
        if (!deviceOpen_) {
            return false;
        }
    }
    return mci(QByteArray("play ") + kAlias + " from 0");
}

void WinSound::stop() {
    // A null sound stops any PlaySoundA playback.
    PlaySoundA(nullptr, nullptr, 0);
    if (deviceOpen_) {
        mci(QByteArray("close ") + kAlias);
        deviceOpen_ = false;
    }
}

}  // namespace halvane::platform
