/*
 * Holds registry keys in a deque, each knowing its parent and its children, with byName_ mapping a
 * parent and a folded child name to the key. Lookups and creation walk a path one level at a time
 * through that hash, so no call recurses. Each key keeps its values in a vector, indexed by folded
 * name only once it has more than kIndexAbove of them. foldedName() is the form of every name
 * comparison, and sortedChildren() orders keys by folded name for forEachSection.
 */
#include "platform/linux/registry_tree.h"

#include <algorithm>
#include <stdexcept>

namespace halvane::platform::registry {

Value* Key::find(const QString& foldedName) {
    // Up to 16 values are scanned in order; positions is empty until then.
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

bool Key::put(const QString& valueName, std::uint32_t type, const QByteArray& data) {
    const QString foldedValueName = foldedName(valueName);
    // An existing value keeps its first spelling; only its type and data change, and an identical
    // put reports false.
    if (Value* value = find(foldedValueName)) {
        if (value->holds(type, data)) {
            return false;
        }
        value->type = type;
        value->data = data;
    } else {
        values.push_back(Value{valueName, foldedValueName, type, data});
        // The 17th value builds the index from all values at once; each later value is added on
        // its own.
        if (values.size() == kIndexAbove + 1) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                positions.insert(values[i].folded, i);
            }
        } else if (values.size() > kIndexAbove + 1) {
            positions.insert(foldedValueName, values.size() - 1);
        }
    }
    return true;
}

QStringList Key::path() const {
    QStringList result;
    // Collects names leaf first, then reverses: C under B under root A gives C, B, A, then A, B,
    // C.
    for (const Key* key = this; key != nullptr; key = key->parent) {
        result << key->name;
    }
    std::reverse(result.begin(), result.end());
    return result;
}

QString foldedName(const QString& name) {
    bool upper = false;
    for (QChar c : name) {
        // Any non-ASCII character falls back to full Unicode case folding of the whole name.
        if (c.unicode() >= 0x80) {
            return name.toCaseFolded();
        }
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    if (!upper) {
        return name;
    }
    // Only ASCII capitals change here: "Software" becomes "software".
    QString lower(name.size(), Qt::Uninitialized);  // ASCII folds to lower case
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        lower[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return lower;
}

Key* KeyTree::find(const QStringList& path) const {
    Key* key = nullptr;
    for (const QString& part : path) {
        // The first lookup uses a null parent, which matches a root; each later one uses the key
        // just found.
        key = byName_.value(ChildName{key, foldedName(part)}, nullptr);
        if (key == nullptr) {
            return nullptr;
        }
    }
    return key;
}

Key& KeyTree::child(Key* parent, const QString& name) {
    ChildName childName{parent, foldedName(name)};
    if (Key* found = byName_.value(childName, nullptr)) {
        return *found;
    }
    // A deque keeps existing keys at their addresses as it grows, so the pointers held in byName_,
    // roots_ and children stay usable.
    Key& key = keys_.emplace_back();
    key.name = name;
    key.folded = childName.folded;
    key.parent = parent;
    (parent == nullptr ? roots_ : parent->children).push_back(&key);
    byName_.insert(childName, &key);
    return key;
}

Key& KeyTree::ensure(const QStringList& path, Listing listing) {
    if (path.isEmpty()) {
        throw std::invalid_argument("a registry key's path starts with its root's name");
    }
    Key* key = &child(nullptr, path.front());
    for (qsizetype i = 1; i < path.size(); ++i) {
        // A change in the key count shows that child() made a new key; with Made only such new
        // keys are marked, and existing ones keep their flag.
        const std::size_t before = keys_.size();
        key = &child(key, path[i]);
        // The bare root is never listed on the way to a key below it.
        if (keys_.size() != before && listing == Listing::Made) {
            key->listed = true;
        }
    }
    // The key at the end of the path is always marked, even a root on its own.
    key->listed = true;
    return *key;
}

void KeyTree::clear() {
    // All three are cleared together, since byName_ and roots_ hold pointers into keys_.
    byName_.clear();
    roots_.clear();
    keys_.clear();
}

std::vector<Key*> KeyTree::sortedChildren(const Key* parent) const {
    // Sorting a copy leaves children in the order they were made.
    std::vector<Key*> sorted = parent == nullptr ? roots_ : parent->children;
    std::sort(sorted.begin(), sorted.end(),
              [](const Key* a, const Key* b) { return a->folded < b->folded; });
    return sorted;
}

}  // namespace halvane::platform::registry
