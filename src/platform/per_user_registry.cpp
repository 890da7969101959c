/*
 * Hands out its own key numbers, each standing in keys_ for a Pair of inner keys: `user` under
 * HKEY_CURRENT_USER and `machine` under the requested root. Reads try `user` first and then
 * `machine`. setValue writes `machine` first and falls back to `user` only for overlaid keys
 * opened with the set-value right. closeKey and the destructor release whichever inner keys are
 * open.
 */
#include "platform/per_user_registry.h"

namespace halvane::platform {

namespace {

constexpr std::uint32_t kSetValueRight = 0x0002;  // KEY_SET_VALUE

}  // namespace

// The layer owns `inner` and forwards every call to it.
PerUserRegistry::PerUserRegistry(std::unique_ptr<RegistryOperations> inner)
    : inner_(std::move(inner)) {}

// The inner keys are closed in the body, before inner_ itself is destroyed.
PerUserRegistry::~PerUserRegistry() {
    while (!keys_.empty()) {
        closeKey(keys_.begin()->first);
    }
}

// A pair with neither inner key open gives 0, the failure value, and is not stored; numbers start
// at 1 and are never reused.
RegistryKey PerUserRegistry::handOut(Pair pair) {
    if (pair.user == 0 && pair.machine == 0) {
        return 0;
    }
    keys_.emplace(++lastKey_, std::move(pair));
    return lastKey_;
}

PerUserRegistry::Pair* PerUserRegistry::find(RegistryKey key) {
    const auto found = keys_.find(key);
    return found == keys_.end() ? nullptr : &found->second;
}

RegistryKey PerUserRegistry::openKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    // For other roots `machine` holds that root's key and `user` stays 0.
    Pair pair{path, access, root == RegistryRoot::LocalMachine, 0, 0};
    if (pair.overlaid) {
        pair.user = inner_->openKey(RegistryRoot::CurrentUser, path, access);
    }
    // The open succeeds when either key exists, e.g. a key found only under the user.
    pair.machine = inner_->openKey(root, path, access);
    return handOut(std::move(pair));
}

RegistryKey PerUserRegistry::createKey(RegistryRoot root, const QString& path,
                                       std::uint32_t access) {
    Pair pair{path, access, root == RegistryRoot::LocalMachine, 0, 0};
    // The machine key is created first; the user key is created only when that fails and no user
    // key exists yet.
    pair.machine = inner_->createKey(root, path, access);
    if (pair.overlaid) {
        // The user's key is created only when a write needs it; an existing one is read first.
        pair.user = inner_->openKey(RegistryRoot::CurrentUser, path, access);
        if (pair.machine == 0 && pair.user == 0) {
            pair.user = inner_->createKey(RegistryRoot::CurrentUser, path, access);
        }
    }
    return handOut(std::move(pair));
}

bool PerUserRegistry::queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                                     std::uint32_t& size) {
    const Pair* pair = find(key);
    if (pair == nullptr) {
        return false;
    }
    // The user's value wins whenever present, so type and size describe that copy.
    return (pair->user != 0 && inner_->queryValueInfo(pair->user, name, type, size)) ||
           (pair->machine != 0 && inner_->queryValueInfo(pair->machine, name, type, size));
}

bool PerUserRegistry::queryValue(RegistryKey key, const QString& name, QByteArray& data) {
    const Pair* pair = find(key);
    if (pair == nullptr) {
        return false;
    }
    return (pair->user != 0 && inner_->queryValue(pair->user, name, data)) ||
           (pair->machine != 0 && inner_->queryValue(pair->machine, name, data));
}

bool PerUserRegistry::setValue(RegistryKey key, const QString& name, RegistryType type,
                               const QByteArray& data) {
    Pair* pair = find(key);
    if (pair == nullptr) {
        return false;
    }
    // E.g. an administrator's write succeeds and the user holds an old copy: that copy is
    // overwritten, and the result is that second write's.
    if (pair->machine != 0 && inner_->setValue(pair->machine, name, type, data)) {
        RegistryType userType = RegistryType::None;
        std::uint32_t userSize = 0;
        if (pair->user != 0 && inner_->queryValueInfo(pair->user, name, userType, userSize)) {
            // A stale copy left there would be what the next read finds.
            return inner_->setValue(pair->user, name, type, data);
        }
        return true;
    }
    // Without the set-value right the user key could not be written anyway.
    if (!pair->overlaid || (pair->access & kSetValueRight) == 0) {
        return false;
    }
    if (pair->user == 0) {
        // Created on the first write that needs it; if that fails, the write fails.
        pair->user = inner_->createKey(RegistryRoot::CurrentUser, pair->path, pair->access);
    }
    return pair->user != 0 && inner_->setValue(pair->user, name, type, data);
}

// A number that was not handed out, or is already closed, is ignored.
void PerUserRegistry::closeKey(RegistryKey key) {
    const auto found = keys_.find(key);
    if (found == keys_.end()) {
        return;
    }
    if (found->second.user != 0) {
        inner_->closeKey(found->second.user);
    }
    if (found->second.machine != 0) {
        inner_->closeKey(found->second.machine);
    }
    keys_.erase(found);
}

}  // namespace halvane::platform
