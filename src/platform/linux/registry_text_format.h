#pragma once

#include <optional>

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include "platform/linux/registry_tree.h"

namespace halvane::platform::registry {

// The text of Windows registry export files: the "Windows Registry Editor Version 5.00" (or
// "REGEDIT4") header, [HKEY_LOCAL_MACHINE\...] sections, "name"="text", dword:, hex: and hex(n):
// values, with \\ and \" escapes in quoted names and texts.

inline constexpr QLatin1String kRegistryHeader{"Windows Registry Editor Version 5.00"};
inline constexpr QLatin1String kOldRegistryHeader{"REGEDIT4"};

struct ParseError {
    qsizetype line = 0;  // 1-based; 0 when the whole file is at fault
    QString reason;
};

// The lines of a file that were left out because they could not be read: how many, and the
// first of them.
struct SkippedLines {
    qsizetype count = 0;
    ParseError first;

    void add(const ParseError& error);
};

// "line N: reason", or the reason alone when the whole file is at fault.
QString describe(const ParseError& error);
// The first skipped line, and how many more there are.
QString describe(const SkippedLines& skipped);

// The keys and values of a file's bytes (UTF-8, or UTF-16 with a byte order mark). A file of
// only white space holds nothing. For anything that is not a registry file (no header line
// first, or bytes that are no text), nothing and the fault.
//
// A line that cannot be read is left out and counted in `skipped`: a line that is neither a
// section, a value nor a comment, a value before any section or under a section that cannot
// be read, a value whose data is damaged (with the continuation lines of a hex list), a line
// that is not valid text. Everything else is kept. Without `skipped`, the first such line is a
// fault of the whole file.
//
// Time and memory grow with the length of the file, however deep its keys lie.
std::optional<KeyTree> parseRegistryText(const QByteArray& bytes, ParseError& error,
                                         SkippedLines* skipped = nullptr);

// The keys and values as UTF-8 text that parseRegistryText reads back exactly (and without
// skipping a line): string data is written as "text" when that reads back byte for byte and as
// hex(1): otherwise, a REG_DWORD of four bytes as dword:, anything else as hex lists of lines up
// to 78 characters. A key gets a section when it was named or made, holds values, or has no
// key below it.
QByteArray formatRegistryText(const KeyTree& keys);

}  // namespace halvane::platform::registry
