#pragma once

#include <map>
#include <memory>

#include "platform/registry_operations.h"

namespace halvane::platform {

// Keys under HKEY_LOCAL_MACHINE for a user who may not be allowed to write there. Only an
// administrator may write HKEY_LOCAL_MACHINE, and a 64-bit program gets no registry
// virtualisation, so a normal user's settings would be lost at every save. Through this layer a
// LocalMachine key also reaches the same path under HKEY_CURRENT_USER:
// - a value is read from HKEY_CURRENT_USER first and from HKEY_LOCAL_MACHINE after, so what an
//   administrator stored keeps working;
// - a value is written to HKEY_LOCAL_MACHINE, and where that is refused, to HKEY_CURRENT_USER.
//   A write that reaches HKEY_LOCAL_MACHINE also refreshes a copy of the value under
//   HKEY_CURRENT_USER, which would otherwise hide it from the next read.
// Keys of other roots pass through unchanged. The keys handed out are this layer's own numbers.
class PerUserRegistry final : public RegistryOperations {
  public:
    explicit PerUserRegistry(std::unique_ptr<RegistryOperations> inner);
    ~PerUserRegistry() override;
    PerUserRegistry(const PerUserRegistry&) = delete;
    PerUserRegistry& operator=(const PerUserRegistry&) = delete;

    RegistryKey openKey(RegistryRoot root, const QString& path, std::uint32_t access) override;
    RegistryKey createKey(RegistryRoot root, const QString& path, std::uint32_t access) override;
    bool queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                        std::uint32_t& size) override;
    bool queryValue(RegistryKey key, const QString& name, QByteArray& data) override;
    bool setValue(RegistryKey key, const QString& name, RegistryType type,
                  const QByteArray& data) override;
    void closeKey(RegistryKey key) override;
    QStringList takeNotices() override { return inner_->takeNotices(); }

  private:
    // One key handed out: the inner keys it stands for (0 where that one is not open).
    struct Pair {
        QString path;
        std::uint32_t access = 0;
        bool overlaid = false;  // a LocalMachine key, with the user's key in front of it
        RegistryKey user = 0;
        RegistryKey machine = 0;
    };

    RegistryKey handOut(Pair pair);
    Pair* find(RegistryKey key);

    std::unique_ptr<RegistryOperations> inner_;
    std::map<RegistryKey, Pair> keys_;
    RegistryKey lastKey_ = 0;
};

}  // namespace halvane::platform
