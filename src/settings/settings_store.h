#pragma once

#include <optional>

#include <QString>

#include "app/form_settings.h"
#include "platform/autorun_operations.h"
#include "platform/registry_operations.h"

namespace halvane::settings {

// Every persistent setting of the program: registry values named after the main window's
// controls. The controls are the working copy, the registry the saved copy; the store keeps
// no state of its own between operations.
//
// Stored forms: flags "-1"/"0" (read: any whole number, non-zero true, or "True"/"False" in any
// case), integers in decimal, "Hours" as "HH:mm:ss" with ':' whatever the locale says, "Date"
// as ISO "yyyy-MM-dd". A value that is missing, of another type than REG_SZ, not convertible
// or outside the range its control accepts leaves the control as it is. Failed writes are
// ignored and the remaining writes of the operation still run; no operation lets an exception
// out.
class SettingsStore final : public FormSettings {
  public:
    // `programPath` is the absolute path of the program file, written into the autorun entry.
    SettingsStore(platform::RegistryOperations& registry, platform::AutorunOperations& autorun,
                  QString programPath);

    void loadBeforeDriveLists(MainWindow& window) override;
    void loadAfterDriveLists(MainWindow& window) override;
    void ApplySettings(MainWindow& window) override;
    void SaveOnTimerStart(MainWindow& window) override;
    void ReloadSettings(MainWindow& window) override;
    void SaveWindowState(MainWindow& window) override;

    // On: the autorun entry starts this program file; off: the entry is kept, starting nothing.
    void SetAutorun(bool on);

    // The fixed text forms of the countdown duration and the date timer's date.
    static constexpr const char* kHoursFormat = "HH:mm:ss";
    static constexpr const char* kDateFormat = "yyyy-MM-dd";

  private:
    platform::RegistryOperations& registry_;
    platform::AutorunOperations& autorun_;
    QString programPath_;
};

}  // namespace halvane::settings
