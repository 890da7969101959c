#pragma once

#include <QString>

#include "platform/autorun_operations.h"
#include "platform/message_box.h"
#include "platform/registry_operations.h"
#include "settings/save_failure_notice.h"
#include "settings/settings_notice.h"
#include "settings/settings_storage.h"

namespace halvane::settings {

// The settings kept in the registry, value by value as the settings table describes them.
// The store keeps no state of its own between operations (but whether a failed save was told).
//
// A value that is missing, of another type than REG_SZ, not convertible or outside its bounds
// is not loaded. A trigger tab's action flags are loaded together, so that the tab shows one
// action (see chosenAction). Each save (and the first-run marker) is one batch, written as one
// change: after a crash the file holds the old values or the new ones. A save that fails is told
// once per run (SaveFailureNotice); the program goes on with its values and the next save tries
// again. What the registry or the autorun entry has to tell the user (a damaged settings file
// kept aside, an entry left alone) is shown once, after the operation that met it
// (SettingsNotice). No operation lets an exception out.
class SettingsStore final : public SettingsStorage {
  public:
    // `programPath` is the absolute path of the program file, written into the autorun entry.
    // `messageBox` tells a failed save (stderr alone without one) and the notices.
    SettingsStore(platform::RegistryOperations& registry, platform::AutorunOperations& autorun,
                  QString programPath, platform::MessageBoxOperations* messageBox = nullptr);

    void loadAtStart(Settings& settings) override;
    bool loadAfterDriveLists(Settings& settings, int driveCount) override;
    void reload(Settings& settings, int driveCount) override;
    void save(const Settings& settings, SaveMoment moment) override;

    // On: the autorun entry starts this program file; off: the entry is kept, starting nothing.
    void setAutorun(bool on);

  private:
    // Shows what the registry and the autorun entry have to tell.
    void tellNotices();

    platform::RegistryOperations& registry_;
    platform::AutorunOperations& autorun_;
    QString programPath_;
    SaveFailureNotice saveFailure_;
    SettingsNotice notice_;
};

}  // namespace halvane::settings
