#include "platform/linux/registry_tree.h"

#include <stdexcept>

namespace halvane::platform::registry {

Value* Key::find(const QString& foldedName) {
    const auto it = positions.constFind(foldedName);
    return it == positions.cend() ? nullptr : &values[*it];
}

bool Key::put(const QString& name, std::uint32_t type, const QByteArray& data) {
    const QString foldedName = name.toCaseFolded();
    if (Value* value = find(foldedName)) {
        if (value->holds(type, data)) {
            return false;
        }
        value->type = type;
        value->data = data;
    } else {
        positions.insert(foldedName, values.size());
        values.push_back(Value{name, foldedName, type, data});
    }
    return true;
}

QStringList folded(const QStringList& path) {
    QStringList result;
    result.reserve(path.size());
    for (const QString& part : path) {
        result << part.toCaseFolded();
    }
    return result;
}

Key& ensureKey(KeyMap& keys, const QStringList& path) {
    Key* leaf = nullptr;
    QStringList spelling = path.mid(0, 1);
    for (qsizetype length = 1; length <= path.size(); ++length) {
        if (length > 1) {
            spelling << path[length - 1];
        }
        if (length == 1 && path.size() > 1) {
            continue;
        }
        auto [it, inserted] = keys.try_emplace(folded(spelling));
        if (inserted) {
            it->second.path = spelling;
        }
        spelling = it->second.path;
        leaf = &it->second;
    }
    if (leaf == nullptr) {
        throw std::invalid_argument("a registry key's path starts with its root's name");
    }
    return *leaf;
}

}  // namespace halvane::platform::registry
