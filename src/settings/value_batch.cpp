/*
 * Collects the texts one settings operation stores, one entry per key path and name, and sends
 * them to the registry under HKEY_LOCAL_MACHINE in a single setValues call; a thrown exception
 * becomes a failure that names the registry.
 */
#include "settings/value_batch.h"

#include <exception>

#include <QCoreApplication>

namespace halvane::settings {

namespace {

// Where a failed save went, when nothing more precise is known.
QString theRegistry() {
    return QCoreApplication::translate("Registry", "the registry",
                                       "where the settings are saved: The settings could not be "
                                       "saved in the registry: ...");
}

}  // namespace

void ValueBatch::setText(const QString& keyPath, const QString& name, const QString& text) {
    QByteArray data = text.toUtf8();
    data.append('\0');
    for (platform::RegistryWrite& write : writes_) {
        // Compared without regard to case, as registry names are: "Delay" then "DELAY" under one
        // key leave one entry.
        if (write.keyPath.compare(keyPath, Qt::CaseInsensitive) == 0 &&
            write.name.compare(name, Qt::CaseInsensitive) == 0) {
            write.data = std::move(data);
            return;
        }
    }
    writes_.push_back({keyPath, name, platform::RegistryType::String, std::move(data)});
}

std::optional<platform::RegistryWriteFailure> ValueBatch::write(
    platform::RegistryOperations& registry) {
    std::vector<platform::RegistryWrite> writes;
    // Swapped out first, so the batch is empty afterwards even when setValues throws.
    writes.swap(writes_);
    // Nothing collected: no registry call at all.
    if (writes.empty()) {
        return std::nullopt;
    }
    try {
        return registry.setValues(platform::RegistryRoot::LocalMachine, writes);
    } catch (const std::exception& error) {
        return platform::RegistryWriteFailure{theRegistry(), QString::fromLocal8Bit(error.what())};
    } catch (...) {
        return platform::RegistryWriteFailure{
            theRegistry(), QCoreApplication::translate("Registry", "an unknown error")};
    }
}

}  // namespace halvane::settings
