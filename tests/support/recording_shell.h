#pragma once

#include <QStringList>

#include "platform/shell_operations.h"

namespace halvane::testing {

// Records every target handed to the desktop's handler; `opens` false answers that no handler
// could be started.
class RecordingShell final : public platform::ShellOperations {
  public:
    QStringList opened;
    bool opens = true;
    bool openTarget(const QString& target) override {
        opened << target;
        return opens;
    }
};

}  // namespace halvane::testing
