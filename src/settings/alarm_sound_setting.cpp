#include "settings/alarm_sound_setting.h"

#include "settings/registry_values.h"

namespace halvane::settings {

QString storedAlarmSound(platform::RegistryOperations& registry) {
    try {
        return readStringValue(registry, platform::RegistryRoot::LocalMachine, QString(OptionsKey),
                               QStringLiteral("sound"))
            .value_or(QString());
    } catch (...) {
        return {};
    }
}

}  // namespace halvane::settings
