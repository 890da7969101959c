#pragma once

#include <map>
#include <utility>

#include <QStringList>

#include "platform/registry_operations.h"

namespace halvane::testing {

// An in-memory registry with HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, as a normal user meets it
// on Windows when `machineWritable` is false: keys under HKEY_LOCAL_MACHINE open for reading,
// but every open or create asking for more than reading is refused (ERROR_ACCESS_DENIED), and so
// is every write. `userWritable` false refuses the same under HKEY_CURRENT_USER. Each call that
// reaches a key is written down in `calls` ("create HKLM\path", "set HKCU\path\name", ...).
class TwoRootRegistry final : public platform::RegistryOperations {
  public:
    bool machineWritable = true;
    bool userWritable = true;
    // False: keys under HKEY_LOCAL_MACHINE open for writing, and then each value is refused.
    bool machineValuesWritable = true;
    QStringList calls;

    // Stores a value directly, as an administrator or an earlier version left it.
    void put(platform::RegistryRoot root, const QString& path, const QString& name,
             const QByteArray& data, platform::RegistryType type = platform::RegistryType::String) {
        store_[keyName(root, path)][name.toLower()] = {type, data};
    }
    // The value's data, or a null array when it is not there.
    QByteArray get(platform::RegistryRoot root, const QString& path, const QString& name) const {
        const auto key = store_.find(keyName(root, path));
        if (key == store_.end()) {
            return {};
        }
        const auto value = key->second.find(name.toLower());
        return value == key->second.end() ? QByteArray() : value->second.second;
    }
    bool hasKey(platform::RegistryRoot root, const QString& path) const {
        return store_.count(keyName(root, path)) != 0;
    }
    int openKeys() const { return static_cast<int>(open_.size()); }

    platform::RegistryKey openKey(platform::RegistryRoot root, const QString& path,
                                  std::uint32_t access) override {
        const QString name = keyName(root, path);
        calls << QStringLiteral("open ") + name;
        if (store_.count(name) == 0 || (wantsWrite(access) && !writable(root))) {
            return 0;
        }
        return handOut(name, root, access);
    }
    platform::RegistryKey createKey(platform::RegistryRoot root, const QString& path,
                                    std::uint32_t access) override {
        const QString name = keyName(root, path);
        calls << QStringLiteral("create ") + name;
        if (wantsWrite(access) && !writable(root)) {
            return 0;
        }
        store_[name];
        return handOut(name, root, access);
    }
    bool queryValueInfo(platform::RegistryKey key, const QString& name,
                        platform::RegistryType& type, std::uint32_t& size) override {
        const Value* value = find(key, name);
        if (value == nullptr) {
            return false;
        }
        type = value->first;
        size = static_cast<std::uint32_t>(value->second.size());
        return true;
    }
    bool queryValue(platform::RegistryKey key, const QString& name, QByteArray& data) override {
        calls << QStringLiteral("query ") + open_.at(key).name + QLatin1Char('\\') + name;
        const Value* value = find(key, name);
        if (value == nullptr) {
            return false;
        }
        data = value->second;
        return true;
    }
    bool setValue(platform::RegistryKey key, const QString& name, platform::RegistryType type,
                  const QByteArray& data) override {
        const Open& open = open_.at(key);
        calls << QStringLiteral("set ") + open.name + QLatin1Char('\\') + name;
        if (!wantsWrite(open.access) || !writable(open.root) ||
            (open.root == platform::RegistryRoot::LocalMachine && !machineValuesWritable)) {
            return false;
        }
        store_[open.name][name.toLower()] = {type, data};
        return true;
    }
    void closeKey(platform::RegistryKey key) override { open_.erase(key); }

  private:
    using Value = std::pair<platform::RegistryType, QByteArray>;
    struct Open {
        QString name;
        platform::RegistryRoot root;
        std::uint32_t access;
    };

    static QString keyName(platform::RegistryRoot root, const QString& path) {
        return (root == platform::RegistryRoot::CurrentUser ? QStringLiteral("HKCU\\")
                                                            : QStringLiteral("HKLM\\")) +
               path;
    }
    static bool wantsWrite(std::uint32_t access) {
        return (access & ~platform::kKeyQueryValue) != 0;
    }
    bool writable(platform::RegistryRoot root) const {
        return root == platform::RegistryRoot::CurrentUser ? userWritable : machineWritable;
    }
    platform::RegistryKey handOut(const QString& name, platform::RegistryRoot root,
                                  std::uint32_t access) {
        open_[++lastKey_] = Open{name, root, access};
        return lastKey_;
    }
    const Value* find(platform::RegistryKey key, const QString& name) const {
        const auto open = open_.find(key);
        if (open == open_.end()) {
            return nullptr;
        }
        const auto& values = store_.at(open->second.name);
        const auto value = values.find(name.toLower());
        return value == values.end() ? nullptr : &value->second;
    }

    // Key names compare case-insensitively on Windows; the tests spell each path one way.
    std::map<QString, std::map<QString, Value>> store_;
    std::map<platform::RegistryKey, Open> open_;
    platform::RegistryKey lastKey_ = 0x100;
};

}  // namespace halvane::testing
