#pragma once

namespace halvane::platform {

// A program built for the Windows subsystem starts without a console: what it writes to stdout
// and stderr goes nowhere when started from cmd.exe. This attaches the two streams to the console
// of the parent process where they lead nowhere; streams already redirected to a file or a pipe
// stay as they are.
void attachWinParentConsole();

}  // namespace halvane::platform
