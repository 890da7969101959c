#pragma once

#include <QString>

#include "platform/registry_operations.h"

namespace halvane::settings {

// The "sound" setting: the path of the sound file the alarm plays, or empty when none is
// stored (or it cannot be read). It is never written by the program.
QString storedAlarmSound(platform::RegistryOperations& registry);

}  // namespace halvane::settings
