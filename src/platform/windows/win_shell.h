#pragma once

#include "platform/shell_operations.h"

namespace halvane::platform {

// ShellExecuteA with no owner window, the default verb, no parameters, no directory and
// SW_SHOWNORMAL; the result is ignored.
class WinShell final : public ShellOperations {
  public:
    void openTarget(const QString& target) override;
};

}  // namespace halvane::platform
