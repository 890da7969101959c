#pragma once

#include <cstdint>
#include <deque>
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
    QString name;  // its own name only, spelling as first written (a root: the root's name)
    QString folded;
    Key* parent = nullptr;       // null for a root
    std::vector<Key*> children;  // in the order they were made
    std::vector<Value> values;   // in the order first written; change them through put() only
    // Written as a section of its own, even without values: it was named in a file or made by
    // the program. A key that only stands above another one named in a file is not: its
    // section would add nothing (reading the one below makes it again), and a file naming one
    // key deep down must not grow with the square of the depth when it is written back.
    bool listed = false;
    // Where each folded name is in `values`, once there are more than kIndexAbove of them: a key
    // may hold a great many values, and a file must read in time proportional to its length.
    // (Few values are found faster by looking through them; most keys have few.)
    QHash<QString, std::size_t> positions;
    static constexpr std::size_t kIndexAbove = 16;

    Value* find(const QString& foldedName);
    // Stores the value, or replaces the type and data of the one with that name (which keeps its
    // spelling). False when the value was already there with that type and data.
    bool put(const QString& valueName, std::uint32_t type, const QByteArray& data);
    // The spelling of its path, root name first (as long as the key is deep).
    QStringList path() const;
    // Whether a file needs its section to hold what this key holds.
    bool needsSection() const { return listed || !values.empty() || children.empty(); }
};

// Every key, each knowing only its own name and its parent: memory and time grow with the
// number of keys, however deep they lie, and nothing here recurses.
class KeyTree {
  public:
    KeyTree() = default;
    KeyTree(KeyTree&&) = default;
    KeyTree& operator=(KeyTree&&) = default;
    KeyTree(const KeyTree&) = delete;
    KeyTree& operator=(const KeyTree&) = delete;

    // The key at `path` (root name first, any letter case), or null.
    Key* find(const QStringList& path) const;
    // Which keys ensure() marks `listed`.
    enum class Listing {
        Made,   // the program makes the key: it and every key made on the way (but a bare root,
                // which always exists and is written only when it holds values)
        Named,  // a file's section names it: the key itself only
    };
    // The key, created with every missing key above it. Keys that exist keep their spelling;
    // new ones below them take the caller's. `path` starts with the root's name: an empty one
    // throws std::invalid_argument.
    Key& ensure(const QStringList& path, Listing listing = Listing::Made);
    // The child of `parent` (null: a root) named `name`, made when missing (not listed).
    Key& child(Key* parent, const QString& name);

    std::size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    void clear();

    // Every key, parents before their children and children in the order of their folded names
    // (so a subtree stays together); `visit(key, pathText)` gets the key's path joined with
    // backslashes. Keys whose section adds nothing are passed over.
    template <typename Visit>
    void forEachSection(Visit visit) const;

  private:
    struct ChildName {
        const Key* parent;
        QString folded;
        bool operator==(const ChildName&) const = default;
    };
    friend std::size_t qHash(const ChildName& name, std::size_t seed) {
        return qHashMulti(seed, name.parent, name.folded);
    }

    std::vector<Key*> sortedChildren(const Key* parent) const;

    std::deque<Key> keys_;  // stable addresses; destroyed one after the other, never recursively
    std::vector<Key*> roots_;
    QHash<ChildName, Key*> byName_;
};

// The case-folded form of a name (cheap for names in lower-case ASCII, the common case).
QString foldedName(const QString& name);

template <typename Visit>
void KeyTree::forEachSection(Visit visit) const {
    struct Pending {
        const Key* key;
        qsizetype parentLength;  // of the path text
    };
    std::vector<Pending> stack;
    const std::vector<Key*> roots = sortedChildren(nullptr);
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        stack.push_back({*it, 0});
    }
    QString pathText;
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        pathText.truncate(next.parentLength);
        if (next.key->parent != nullptr) {
            pathText += u'\\';
        }
        pathText += next.key->name;
        if (next.key->needsSection()) {
            visit(*next.key, pathText);
        }
        const std::vector<Key*> children = sortedChildren(next.key);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back({*it, pathText.size()});
        }
    }
}

}  // namespace halvane::platform::registry
