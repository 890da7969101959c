/*
 * Reads and writes the armed-trigger record as a string value under the local-machine hive, at the
 * key and name that the settings table gives for ArmedTriggers.
 */
#include "settings/armed_record.h"

#include "settings/registry_values.h"
#include "settings/settings_table.h"
#include "settings/value_batch.h"

namespace halvane::settings {

QString storedArmedRecord(platform::RegistryOperations& registry) {
    try {
        const Setting& record = settingOf(Group::ArmedTriggers);
        return readStringValue(registry, platform::RegistryRoot::LocalMachine, keyPath(record.key),
                               record.name)
            .value_or(QString());
    } catch (...) {
        // Any exception while reading, the table lookup included, gives an empty text.
        return {};
    }
}

std::optional<platform::RegistryWriteFailure> storeArmedRecord(
    platform::RegistryOperations& registry, const QString& text) {
    const Setting& record = settingOf(Group::ArmedTriggers);
    // The write goes through a one-value ValueBatch, and its result is returned as it is.
    ValueBatch batch;
    batch.setText(keyPath(record.key), record.name, text);
    return batch.write(registry);
}

}  // namespace halvane::settings
