#pragma once

#include <QUrl>

#include "platform/shell_operations.h"

namespace halvane::platform {

// QDesktopServices::openUrl: the desktop portal where one serves, otherwise xdg-open.
class DesktopShell final : public ShellOperations {
  public:
    bool openTarget(const QString& target) override;

    // A target with a scheme ("https:", "mailto:", "file:") is a URL as it stands; anything else
    // is a file path, made absolute against the current directory.
    static QUrl urlOf(const QString& target);
};

}  // namespace halvane::platform
