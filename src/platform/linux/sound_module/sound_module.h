#pragma once

#include "platform/sound_operations.h"

// The entry point of the sound module: a function that creates its player. The program owns
// the player it gets and deletes it through the interface.
namespace halvane::platform {

using CreateSoundPlayer = SoundOperations* (*)();
inline constexpr char kCreateSoundPlayerSymbol[] = "halvane_create_sound_player";
inline constexpr char kSoundModuleFileName[] = "halvane-sound.so";

}  // namespace halvane::platform
