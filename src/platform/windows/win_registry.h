#pragma once

#include "platform/registry_operations.h"

namespace halvane::platform {

// The Windows registry through the ANSI calls (RegOpenKeyExA, RegQueryValueExA, RegCreateKeyExA,
// RegSetValueExA, RegCloseKey). An open key is its HKEY, cast to RegistryKey. Names and string
// data are in the system's ANSI code page (QString::toLocal8Bit on Windows).
class WinRegistry final : public RegistryOperations {
  public:
    WinRegistry() = default;

    RegistryKey openKey(RegistryRoot root, const QString& path, std::uint32_t access) override;
    RegistryKey createKey(RegistryRoot root, const QString& path, std::uint32_t access) override;
    bool queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                        std::uint32_t& size) override;
    bool queryValue(RegistryKey key, const QString& name, QByteArray& data) override;
    bool setValue(RegistryKey key, const QString& name, RegistryType type,
                  const QByteArray& data) override;
    void closeKey(RegistryKey key) override;
};

}  // namespace halvane::platform
