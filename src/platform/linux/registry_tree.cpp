#include "platform/linux/registry_tree.h"

#include <stdexcept>

namespace halvane::platform::registry {

Value* Key::find(const QString& foldedName) {
    if (values.size() <= kIndexAbove) {
        for (Value& value : values) {
            if (value.folded == foldedName) {
                return &value;
            }
        }
        return nullptr;
    }
    const auto it = positions.constFind(foldedName);
    return it == positions.cend() ? nullptr : &values[*it];
}

bool Key::put(const QString& name, std::uint32_t type, const QByteArray& data) {
    const QString folded = foldedName(name);
    if (Value* value = find(folded)) {
        if (value->holds(type, data)) {
            return false;
        }
        value->type = type;
        value->data = data;
    } else {
        values.push_back(Value{name, folded, type, data});
        if (values.size() == kIndexAbove + 1) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                positions.insert(values[i].folded, i);
            }
        } else if (values.size() > kIndexAbove + 1) {
            positions.insert(folded, values.size() - 1);
        }
    }
    return true;
}

QString foldedName(const QString& name) {
    bool upper = false;
    for (QChar c : name) {
        if (c.unicode() >= 0x80) {
            return name.toCaseFolded();
        }
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper) {
        return name;
    }
    QString lower(name.size(), Qt::Uninitialized);  // ASCII folds to lower case
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        lower[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return lower;
}

QStringList folded(const QStringList& path) {
    QStringList result;
    result.reserve(path.size());
    for (const QString& part : path) {
        result << foldedName(part);
    }
    return result;
}

Key& ensureKey(KeyMap& keys, const QStringList& path) {
    if (path.isEmpty()) {
        throw std::invalid_argument("a registry key's path starts with its root's name");
    }
    QStringList foldedPath = folded(path);
    if (const auto found = keys.find(foldedPath); found != keys.end()) {
        return found->second;  // most keys asked for exist
    }
    QStringList spelling = path;
    if (path.size() > 2) {  // the bare root is never stored on the way
        spelling = ensureKey(keys, path.mid(0, path.size() - 1)).path;
        spelling << path.back();
    }
    Key& key = keys.try_emplace(std::move(foldedPath)).first->second;
    key.path = std::move(spelling);
    return key;
}

}  // namespace halvane::platform::registry
