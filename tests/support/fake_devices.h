#pragma once

#include <functional>
#include <map>
#include <utility>

#include <QString>
#include <QStringList>

#include "platform/cd_drive_operations.h"
#include "platform/hotkey_operations.h"
#include "platform/sound_operations.h"
#include "platform/window_stacking.h"

namespace halvane::testing {

// Records registrations as "register <id> <modifiers> 0x<key>" and "unregister <id>"; refuses
// the combinations in `taken` (held by another program) and, like Windows, a combination that
// another id holds. press() delivers a press as the platform would.
class FakeHotkeys final : public platform::HotkeyOperations {
  public:
    QStringList calls;
    std::map<int, std::pair<unsigned, unsigned>> held;  // id -> (modifiers, key)
    std::vector<std::pair<unsigned, unsigned>> taken;
    bool keyboard = true;  // false: no display to take keys from; every registration fails

    void setHandler(std::function<void(int)> onHotkey) override { handler = std::move(onHotkey); }
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override {
        calls << QStringLiteral("register %1 %2 0x%3").arg(id).arg(modifiers).arg(key, 0, 16);
        if (!keyboard) {
            return false;
        }
        const std::pair<unsigned, unsigned> combination{modifiers, key};
        for (const auto& t : taken) {
            if (t == combination) {
                return false;
            }
        }
        for (const auto& [otherId, c] : held) {
            if (otherId != id && c == combination) {
                return false;
            }
        }
        held[id] = combination;
        return true;
    }
    bool available() const override { return keyboard; }
    void unregisterHotkey(int id) override {
        calls << QStringLiteral("unregister %1").arg(id);
        held.erase(id);
    }
    // The platform delivering a press of a combination: to the id that holds it, if any.
    bool press(unsigned modifiers, unsigned key) {
        for (const auto& [id, c] : held) {
            if (c == std::make_pair(modifiers, key)) {
                if (handler) {
                    handler(id);
                }
                return true;
            }
        }
        return false;
    }
    std::function<void(int)> handler;

    // What each id was described as: its caption and action name.
    void describeHotkey(int id, const QString& caption, const QString& actionName) override {
        descriptions[id] = {caption, actionName};
    }
    std::map<int, std::pair<QString, QString>> descriptions;
};

// Lists the drives it is given and records door commands as "open" and "close".
class FakeCdDrives final : public platform::CdDriveOperations {
  public:
    QStringList drives;
    QStringList doors;
    QStringList cdromDrives() override { return drives; }
    void moveDoor(platform::DoorCommand command) override {
        doors << (command == platform::DoorCommand::Open ? QStringLiteral("open")
                                                         : QStringLiteral("close"));
    }
};

// Records "play <file>" and "stop"; `playable` decides what play() answers.
class FakeSound final : public platform::SoundOperations {
  public:
    QStringList calls;
    std::function<bool(const QString&)> playable = [](const QString&) { return true; };
    bool play(const QString& file) override {
        calls << QStringLiteral("play ") + file;
        return playable(file);
    }
    void stop() override { calls << QStringLiteral("stop"); }
};

// Counts the windows placed on top.
class FakeWindowStacking final : public platform::WindowStacking {
  public:
    int placed = 0;
    void placeOnTop(QWidget&) override { ++placed; }
};

}  // namespace halvane::testing
