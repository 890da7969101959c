#pragma once

#include "platform/shell_operations.h"

namespace halvane::platform {

// ShellExecuteA with no owner window, the default verb, no parameters, no directory and
// SW_SHOWNORMAL. Where that fails for a local file (no program for its kind), the default web
// browser (the program of "http" addresses) is given the file's URL.
class WinShell final : public ShellOperations {
  public:
    bool openTarget(const QString& target) override;
};

}  // namespace halvane::platform
