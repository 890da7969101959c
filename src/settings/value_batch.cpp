#include "settings/value_batch.h"

#include <exception>

namespace halvane::settings {

void ValueBatch::setText(const QString& keyPath, const QString& name, const QString& text) {
    QByteArray data = text.toUtf8();
    data.append('\0');
    for (platform::RegistryWrite& write : writes_) {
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
    writes.swap(writes_);
    if (writes.empty()) {
        return std::nullopt;
    }
    try {
        return registry.setValues(platform::RegistryRoot::LocalMachine, writes);
    } catch (const std::exception& error) {
        return platform::RegistryWriteFailure{QStringLiteral("the registry"),
                                              QString::fromLocal8Bit(error.what())};
    } catch (...) {
        return platform::RegistryWriteFailure{QStringLiteral("the registry"),
                                              QStringLiteral("an unknown error")};
    }
}

}  // namespace halvane::settings
