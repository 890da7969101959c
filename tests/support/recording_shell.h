#pragma once

#include <QStringList>

#include "platform/shell_operations.h"

namespace halvane::testing {

// Records every target handed to the desktop's handler.
class RecordingShell final : public platform::ShellOperations {
  public:
    QStringList opened;
    void openTarget(const QString& target) override { opened << target; }
};

}  // namespace halvane::testing
