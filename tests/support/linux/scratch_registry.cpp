/*
 * Gives each test a registry file inside its own temporary folder, which goes with the
 * ScratchRegistry, and can hand out a second registry whose file can never be created.
 */
#include "support/scratch_registry.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/registry_file.h"

namespace halvane::testing {

struct ScratchRegistry::State {
    QTemporaryDir dir;
    // `dir` is declared first, so it is built before `file` takes a path inside it, and it
    // outlives `file` on destruction.
    platform::RegistryFile file{dir.filePath(QStringLiteral("halvane/registry.reg"))};
};

ScratchRegistry::ScratchRegistry() : state_(std::make_unique<State>()) {}

ScratchRegistry::~ScratchRegistry() = default;

platform::RegistryOperations& ScratchRegistry::registry() {
    return state_->file;
}

std::unique_ptr<platform::RegistryOperations> ScratchRegistry::unwritable() {
    // A file where the registry's folder would have to be: even root cannot create it.
    QFile blocker(state_->dir.filePath(QStringLiteral("blocked")));
    if (blocker.open(QIODevice::WriteOnly)) {
        blocker.close();
    }
    return std::make_unique<platform::RegistryFile>(
        state_->dir.filePath(QStringLiteral("blocked/halvane/registry.reg")));
}

}  // namespace halvane::testing
