#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace halvane::platform::registry {

// The registry in memory: keys with their values, names compared case-insensitively.

struct Value {
    QString name;  // spelling as first written
    QString folded;
    std::uint32_t type = 0;
    QByteArray data;

    bool holds(std::uint32_t otherType, const QByteArray& otherData) const {
        return type == otherType && data == otherData;
    }
};

struct Key {
    QStringList path;           // spelling as first written, root name first
    std::vector<Value> values;  // in the order first written; change them through put() only
    // Where each folded name is in `values`, once there are more than kIndexAbove of them: a key
    // may hold a great many values, and a file must read in time proportional to its length.
    // (Few values are found faster by looking through them; most keys have few.)
    QHash<QString, std::size_t> positions;
    static constexpr std::size_t kIndexAbove = 16;

    Value* find(const QString& foldedName);
    // Stores the value, or replaces the type and data of the one with that name (which keeps its
    // spelling). False when the value was already there with that type and data.
    bool put(const QString& name, std::uint32_t type, const QByteArray& data);
};

// Keyed by the case-folded path; a parent sorts before its children and a subtree stays together.
using KeyMap = std::map<QStringList, Key>;

QStringList folded(const QStringList& path);
// The case-folded form of a name (cheap for names in lower-case ASCII, the common case).
QString foldedName(const QString& name);

// The key, created with every missing key above it (but not the bare root, which always exists).
// `path` starts with the root's name: an empty one throws std::invalid_argument.
// Keys that exist keep their spelling; new ones below them take the caller's.
Key& ensureKey(KeyMap& keys, const QStringList& path);

}  // namespace halvane::platform::registry
