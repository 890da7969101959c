#pragma once

#include "platform/autorun_operations.h"

namespace halvane::platform {

// PLACEHOLDER: replaced by the XDG autostart back end.
class DesktopAutorun final : public AutorunOperations {
public:
    explicit DesktopAutorun(QString directory) : directory_(std::move(directory)) {}
    static QString defaultDirectory() { return {}; }
    bool writeEntry(const QString&) override { return false; }

private:
    QString directory_;
};

}  // namespace halvane::platform
