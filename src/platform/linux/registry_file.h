#pragma once

#include "platform/registry_operations.h"

namespace halvane::platform {

// PLACEHOLDER: replaced by the registry file back end.
class RegistryFile final : public RegistryOperations {
public:
    explicit RegistryFile(QString path) : path_(std::move(path)) {}
    static QString defaultPath() { return {}; }
    RegistryKey openKey(RegistryRoot, const QString&, std::uint32_t) override { return 0; }
    RegistryKey createKey(RegistryRoot, const QString&, std::uint32_t) override { return 0; }
    bool queryValueInfo(RegistryKey, const QString&, RegistryType&, std::uint32_t&) override {
        return false;
    }
    bool queryValue(RegistryKey, const QString&, QByteArray&) override { return false; }
    bool setValue(RegistryKey, const QString&, RegistryType, const QByteArray&) override {
        return false;
    }
    void closeKey(RegistryKey) override {}

private:
    QString path_;
};

}  // namespace halvane::platform
