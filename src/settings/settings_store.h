#pragma once

#include <QString>

#include "platform/autorun_operations.h"
#include "platform/registry_operations.h"
#include "settings/settings_storage.h"

namespace halvane::settings {

// The settings kept in the registry, value by value as the settings table describes them.
// The store keeps no state of its own between operations.
//
// A value that is missing, of another type than REG_SZ, not convertible or outside its bounds
// is not loaded. Failed writes are ignored and the remaining writes of the operation still run;
// no operation lets an exception out.
class SettingsStore final : public SettingsStorage {
  public:
    // `programPath` is the absolute path of the program file, written into the autorun entry.
    SettingsStore(platform::RegistryOperations& registry, platform::AutorunOperations& autorun,
                  QString programPath);

    void loadAtStart(Settings& settings) override;
    bool loadAfterDriveLists(Settings& settings, int driveCount) override;
    void reload(Settings& settings, int driveCount) override;
    void save(const Settings& settings, SaveMoment moment) override;

    // On: the autorun entry starts this program file; off: the entry is kept, starting nothing.
    void setAutorun(bool on);

  private:
    platform::RegistryOperations& registry_;
    platform::AutorunOperations& autorun_;
    QString programPath_;
};

}  // namespace halvane::settings
