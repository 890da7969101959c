#pragma once

#include <QTextStream>

#include <optional>

#include "app/command_line.h"
#include "platform/script_line.h"

namespace halvane {

// Exit statuses of the command line.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitBadArguments = 2;

// Hands the command line's request to the running instance over `client` (null where the
// system offers no line) and prints the answer: --status on `out`, a refusal on `err`. Returns
// the exit status, or nothing when no instance runs and the request starts a trigger: the
// program then starts with the trigger armed.
std::optional<int> sendToRunningInstance(const CommandLine& line, platform::ScriptClient* client,
                                         QTextStream& out, QTextStream& err);

}  // namespace halvane
