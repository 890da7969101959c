#pragma once

#include <QString>

namespace halvane::platform {

// Hands a target to the desktop's default handler: a local file (absolute, or relative to the
// current directory), a web address, or a "mailto:" address. Nothing is reported: a missing file
// or a missing handler leaves the program as it was.
class ShellOperations {
  public:
    virtual ~ShellOperations() = default;
    virtual void openTarget(const QString& target) = 0;
};

}  // namespace halvane::platform
