#pragma once

#include <optional>

#include <QLatin1String>
#include <QString>

#include "platform/registry_operations.h"

namespace halvane::settings {

// Keys under HKEY_LOCAL_MACHINE.
inline constexpr QLatin1String kOptionsKey{"Software\\Corvessa\\Halvane_Zuri\\options"};
inline constexpr QLatin1String kProductKey{"Software\\Corvessa\\Halvane_Zuri"};
inline constexpr QLatin1String kProOptionsKey{"Software\\Corvessa\\Halvane_Pro\\options"};
inline constexpr QLatin1String kStateKey{"Software\\Corvessa\\Halvane_Zuri\\state"};
inline constexpr QLatin1String kRunKey{"Software\\Microsoft\\Windows\\CurrentVersion\\Run"};

// A stored text bigger than this (in bytes, terminating zero included) is not ours: it reads
// as unreadable instead of being loaded.
inline constexpr std::uint32_t kMaxStoredTextBytes = 64 * 1024;

// The text of a REG_SZ value, or nothing when the key or the value is missing, the value has
// another type, or it is larger than kMaxStoredTextBytes. Opens the key for query only and
// closes it again in every case.
std::optional<QString> readStringValue(platform::RegistryOperations& registry,
                                       platform::RegistryRoot root, const QString& keyPath,
                                       const QString& valueName);

// Stores the text as REG_SZ with its terminating zero, creating missing keys along the path.
// The key is closed again; false when it could not be created or the value not written.
bool writeStringValue(platform::RegistryOperations& registry, platform::RegistryRoot root,
                      const QString& keyPath, const QString& valueName, const QString& text);

// Stored forms. Reading is forgiving about blanks (spaces and tabs) around the text, since
// people edit these values by hand; the written forms never have any.

// Flags: any whole number (non-zero is true, however long) or "True"/"False" in any letter case.
// A sign is '-' only; "+1", "1.0" and "" are unreadable.
std::optional<bool> parseStoredBool(const QString& text);
// "-1" for true, "0" for false.
QString formatStoredBool(bool value);

// Integers: ASCII decimal digits with an optional leading '-', within the 32-bit signed range.
// '+', other signs, inner blanks and anything out of range are unreadable.
std::optional<int> parseStoredInt(const QString& text);

}  // namespace halvane::settings
