/*
 * Builds the Windows scratch registry. Each instance creates a uniquely named key under
 * HKEY_CURRENT_USER, pushes it onto a process-wide stack, and points HKEY_LOCAL_MACHINE at the top
 * of that stack with RegOverridePredefKey. Destruction pops the stack, restores the previous
 * target (or the real key once the stack is empty), closes the key and deletes its tree. The
 * unwritable variant pushes a key that was deleted while still open, so the real registry calls
 * beneath it fail. Because the stack is shared, instances must end in the reverse order of their
 * creation.
 */
#include "support/scratch_registry.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include <QByteArray>

#include "platform/windows/win_registry.h"

namespace halvane::testing {

namespace {

// Where HKEY_LOCAL_MACHINE leads in this process, innermost redirection last.
std::vector<HKEY>& redirections() {
    // A function-local static, made on first use and shared by every scratch and deleted-root
    // registry.
    static std::vector<HKEY> keys;
    return keys;
}

void redirectLocalMachine() {
    // With an empty stack the override is removed; otherwise the newest key wins.
    const HKEY target = redirections().empty() ? nullptr : redirections().back();
    // nullptr gives the real HKEY_LOCAL_MACHINE back.
    const LONG result = RegOverridePredefKey(HKEY_LOCAL_MACHINE, target);
    // A failure marks the test as failed and lets it go on.
    EXPECT_EQ(result, ERROR_SUCCESS) << "RegOverridePredefKey";
}

// A key under HKEY_CURRENT_USER that no other process or earlier scratch registry uses.
QByteArray freshKeyPath() {
    // Process id plus a counter keeps paths apart within and across processes: the second key of
    // process 4120 is Software\HalvaneTests\4120-2.
    static int created = 0;
    return QByteArrayLiteral("Software\\HalvaneTests\\") +
           QByteArray::number(static_cast<qulonglong>(GetCurrentProcessId())) + '-' +
           QByteArray::number(++created);
}

HKEY createUserKey(const QByteArray& path) {
    HKEY key = nullptr;
    const LONG result =
        RegCreateKeyExA(HKEY_CURRENT_USER, path.constData(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // On failure the test fails and the null key is returned.
    EXPECT_EQ(result, ERROR_SUCCESS) << "RegCreateKeyExA " << path.constData();
    return key;
}

void deleteUserKey(const QByteArray& path) {
    // The result is not checked; the whole tree below the path goes.
    RegDeleteTreeA(HKEY_CURRENT_USER, path.constData());
}

// The real registry calls with HKEY_LOCAL_MACHINE redirected to a key that was deleted while
// still open: every open or create below it fails with ERROR_KEY_DELETED.
class DeletedRootRegistry final : public platform::RegistryOperations {
  public:
    // Deleting the key straight after creating it leaves root_ a handle to a deleted key, so
    // redirecting to it makes every open or create below HKEY_LOCAL_MACHINE fail.
    DeletedRootRegistry() {
        const QByteArray path = freshKeyPath();
        root_ = createUserKey(path);
        deleteUserKey(path);
        redirections().push_back(root_);
        redirectLocalMachine();
    }
    ~DeletedRootRegistry() override {
        // Popping before redirecting restores the previous target, and the handle is closed only
        // once nothing leads to it.
        redirections().pop_back();
        redirectLocalMachine();
        RegCloseKey(root_);
    }
    DeletedRootRegistry(const DeletedRootRegistry&) = delete;
    DeletedRootRegistry& operator=(const DeletedRootRegistry&) = delete;

    platform::RegistryKey openKey(platform::RegistryRoot root, const QString& path,
                                  std::uint32_t access) override {
        return inner_.openKey(root, path, access);
    }
    platform::RegistryKey createKey(platform::RegistryRoot root, const QString& path,
                                    std::uint32_t access) override {
        return inner_.createKey(root, path, access);
    }
    bool queryValueInfo(platform::RegistryKey key, const QString& name,
                        platform::RegistryType& type, std::uint32_t& size) override {
        return inner_.queryValueInfo(key, name, type, size);
    }
    bool queryValue(platform::RegistryKey key, const QString& name, QByteArray& data) override {
        return inner_.queryValue(key, name, data);
    }
    bool setValue(platform::RegistryKey key, const QString& name, platform::RegistryType type,
                  const QByteArray& data) override {
        return inner_.setValue(key, name, type, data);
    }
    void closeKey(platform::RegistryKey key) override { inner_.closeKey(key); }

  private:
    HKEY root_ = nullptr;
    platform::WinRegistry inner_;
};

}  // namespace

struct ScratchRegistry::State {
    // Members initialise in declaration order, so path must come before root, which uses it.
    QByteArray path = freshKeyPath();
    HKEY root = createUserKey(path);
    platform::WinRegistry registry;
};

ScratchRegistry::ScratchRegistry() : state_(std::make_unique<State>()) {
    // The key already exists by the time it becomes the redirection target.
    redirections().push_back(state_->root);
    redirectLocalMachine();
}

ScratchRegistry::~ScratchRegistry() {
    // The redirection is undone before the key is closed and deleted, so HKEY_LOCAL_MACHINE never
    // leads to a closed handle.
    redirections().pop_back();
    redirectLocalMachine();
    RegCloseKey(state_->root);
    deleteUserKey(state_->path);
}

platform::RegistryOperations& ScratchRegistry::registry() {
    return state_->registry;
}

std::unique_ptr<platform::RegistryOperations> ScratchRegistry::unwritable() {
    // Each call pushes a new redirection on top, which is why the scratch registry is out of reach
    // while the result lives.
    return std::make_unique<DeletedRootRegistry>();
}

}  // namespace halvane::testing
