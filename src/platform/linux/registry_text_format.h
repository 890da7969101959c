#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/linux/registry_tree.h"

namespace halvane::platform::registry {

// The text of Windows registry export files: the "Windows Registry Editor Version 5.00" (or
// "REGEDIT4") header, [HKEY_LOCAL_MACHINE\...] sections, "name"="text", dword:, hex: and hex(n):
// values, with \\ and \" escapes in quoted names and texts.

struct ParseError {
    qsizetype line = 0;  // 1-based; 0 when the whole file is at fault
    QString reason;
};

// "line N: reason", or the reason alone when the whole file is at fault.
QString describe(const ParseError& error);

// The keys and values of a file's bytes (UTF-8, or UTF-16 with a byte order mark). A file of
// only white space holds nothing. For anything that is not a registry file, nothing and the
// first fault found.
std::optional<KeyMap> parseRegistryText(const QByteArray& bytes, ParseError& error);

// The keys and values as UTF-8 text that parseRegistryText reads back exactly: string data is
// written as "text" when that reads back byte for byte and as hex(1): otherwise, a REG_DWORD of
// four bytes as dword:, anything else as hex lists of lines up to 78 characters.
QByteArray formatRegistryText(const KeyMap& keys);

}  // namespace halvane::platform::registry
