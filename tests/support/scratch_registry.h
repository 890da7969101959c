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

    // The same kind of back end, on which every key fails to open or to be created (a folder that
    // cannot be made, a key that was deleted); this scratch registry is out of reach while it
    // lives.
    std::unique_ptr<platform::RegistryOperations> unwritable();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace halvane::testing
