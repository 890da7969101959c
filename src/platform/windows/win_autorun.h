#pragma once

#include "platform/autorun_operations.h"
#include "platform/registry_operations.h"

namespace halvane::platform {

// Autorun through the registry: the REG_SZ value "Halvane Zuri" under
// HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run holds the program's path,
// without quotes or arguments, while autorun is on, and the empty string while it is off. The
// value is never deleted. Given the program's PerUserRegistry, a user who may not write
// HKEY_LOCAL_MACHINE gets the value under HKEY_CURRENT_USER's Run key instead.
class WinAutorun final : public AutorunOperations {
  public:
    explicit WinAutorun(RegistryOperations& registry);

    bool writeEntry(const QString& programPath) override;

  private:
    RegistryOperations& registry_;
};

}  // namespace halvane::platform
