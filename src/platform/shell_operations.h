#pragma once

#include <QString>

namespace halvane::platform {

// Hands a target to the desktop's default handler: a local file (absolute, or relative to the
// current directory), a web address, or a "mailto:" address. False when no handler could be
// started for it (a missing file, no program for its kind); what the handler then does with it
// is not known here.
class ShellOperations {
  public:
    virtual ~ShellOperations() = default;
    virtual bool openTarget(const QString& target) = 0;
};

}  // namespace halvane::platform
