#pragma once

#include <optional>

#include <QString>

#include "platform/registry_operations.h"

namespace halvane::settings {

// The record of the triggers that count, kept beside the settings (the value "armed" in the
// product key's subkey "state") so that it outlives a crash: its text is the program's own
// business. It is written whenever a trigger starts, stops, fires or moves, never per tick.

// The stored text; empty when there is none or it cannot be read.
QString storedArmedRecord(platform::RegistryOperations& registry);
// Stores `text` as one change; nothing when it went through.
std::optional<platform::RegistryWriteFailure> storeArmedRecord(
    platform::RegistryOperations& registry, const QString& text);

}  // namespace halvane::settings
