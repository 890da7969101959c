#pragma once

#include <memory>

#include "platform/registry_operations.h"

namespace halvane::testing {

// An empty registry for one test, reached through the operating system's real registry back end,
// and removed again at the end. On Linux it is a registry file in a temporary folder. On Windows
// it is the registry itself: HKEY_LOCAL_MACHINE is redirected, for this process only, to a fresh
// key under HKEY_CURRENT_USER, so a test never reads or changes the machine's own settings.
//
// On Windows the redirection is process-wide: only the newest scratch registry is reached through
// HKEY_LOCAL_MACHINE. Nest them only when the outer one is left alone until the inner one is gone.
class ScratchRegistry {
  public:
    ScratchRegistry();
    ~ScratchRegistry();
    ScratchRegistry(const ScratchRegistry&) = delete;
    ScratchRegistry& operator=(const ScratchRegistry&) = delete;

    platform::RegistryOperations& registry();
    // An owning handle on registry(), for a platform record that owns its operations; it must
    // not outlive this scratch registry.
    std::unique_ptr<platform::RegistryOperations> handle();

    // The same kind of back end, on which every key fails to open or to be created (a folder that
    // cannot be made, a key that was deleted); this scratch registry is out of reach while it
    // lives.
    std::unique_ptr<platform::RegistryOperations> unwritable();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Passes every call on to a registry owned elsewhere.
class ForwardingRegistry final : public platform::RegistryOperations {
  public:
    explicit ForwardingRegistry(platform::RegistryOperations& to) : to_(to) {}
    platform::RegistryKey openKey(platform::RegistryRoot root, const QString& path,
                                  std::uint32_t access) override {
        return to_.openKey(root, path, access);
    }
    platform::RegistryKey createKey(platform::RegistryRoot root, const QString& path,
                                    std::uint32_t access) override {
        return to_.createKey(root, path, access);
    }
    bool queryValueInfo(platform::RegistryKey key, const QString& name,
                        platform::RegistryType& type, std::uint32_t& size) override {
        return to_.queryValueInfo(key, name, type, size);
    }
    bool queryValue(platform::RegistryKey key, const QString& name, QByteArray& data) override {
        return to_.queryValue(key, name, data);
    }
    bool setValue(platform::RegistryKey key, const QString& name, platform::RegistryType type,
                  const QByteArray& data) override {
        return to_.setValue(key, name, type, data);
    }
    void closeKey(platform::RegistryKey key) override { to_.closeKey(key); }

  private:
    platform::RegistryOperations& to_;
};

inline std::unique_ptr<platform::RegistryOperations> ScratchRegistry::handle() {
    return std::make_unique<ForwardingRegistry>(registry());
}

}  // namespace halvane::testing
