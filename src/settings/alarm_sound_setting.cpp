/*
 * Reads the alarm sound path from the local-machine hive, turning a missing value or any thrown
 * exception into an empty string.
 */
#include "settings/alarm_sound_setting.h"

#include "settings/registry_values.h"
#include "settings/settings_table.h"

namespace halvane::settings {

QString storedAlarmSound(platform::RegistryOperations& registry) {
    try {
        const Setting& sound = settingOf(Group::AlarmSound);
        return readStringValue(registry, platform::RegistryRoot::LocalMachine, keyPath(sound.key),
                               sound.name)
            .value_or(QString());
    } catch (...) {
        return {};
    }
}

}  // namespace halvane::settings
