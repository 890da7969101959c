/*
 * Implements the registry interface over one file, keeping a registry::FileCache of its keys and a
 * table of open handles, each holding a key's full path and its access bits. Reads bring the cache
 * up to date and look the key and value up in the cached tree. Writes are first checked by keyPath
 * and prepare (names, depth, size), then go through Store::store, which leaves the file untouched
 * when every value is already there and otherwise makes a single modify call. Handles are
 * increasing numbers, and closing one only erases its table entry.
 */
#include "platform/linux/registry_file.h"

#include <map>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/linux/registry_file_cache.h"

namespace halvane::platform {

using registry::Key;
using registry::KeyTree;
using registry::Value;

namespace {

// Only this access bit lets setValue write through a handle, while queries check kKeyQueryValue.
constexpr std::uint32_t kKeySetValue = 0x0002;
constexpr qsizetype kMaxKeyNameChars = 255;
constexpr qsizetype kMaxKeyDepth = 512;  // as on Windows; a file may hold deeper keys
constexpr qsizetype kMaxValueNameChars = 16383;

const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// Names holding these characters are refused, because the file keeps each section and value on one
// line.
bool hasLineBreakOrZero(const QString& text) {
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\0') {
            return true;
        }
    }
    return false;
}

// A key path as a caller spells it ("Software\Corvessa"), with the root's name in front.
std::optional<QStringList> keyPath(RegistryRoot root, const QString& path) {
    // Only HKEY_LOCAL_MACHINE is kept. Any other root makes opening, creating and storing fail.
    if (root != RegistryRoot::LocalMachine) {
        return std::nullopt;
    }
    QStringList result{kLocalMachine};
    // Empty parts are skipped, so "Software\\Corvessa\" and "Software\Corvessa" name the same key,
    // and an empty path names the root.
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
        // The depth check runs before each append. The root plus 512 parts pass, and a 513th part
        // is refused.
        if (part.size() > kMaxKeyNameChars || hasLineBreakOrZero(part) ||
            result.size() > kMaxKeyDepth) {
            return std::nullopt;
        }
        result << part;
    }
    return result;
}

// A value checked and ready to store: its key's full path, root name first.
struct PreparedWrite {
    QStringList keyPath;
    QString name;
    std::uint32_t type = 0;
    QByteArray data;
};

std::optional<PreparedWrite> prepare(const QStringList& keyPathParts, const QString& name,
                                     RegistryType type, const QByteArray& data) {
    // Name and size are checked here. The type is not checked, and the data is stored as given.
    if (name.size() > kMaxValueNameChars || hasLineBreakOrZero(name) ||
        data.size() > RegistryFile::kMaxValueBytes) {
        return std::nullopt;
    }
    return PreparedWrite{keyPathParts, name, static_cast<std::uint32_t>(type), data};
}

}  // namespace

// Holds all the state behind the pimpl: the open handles and the file cache. Every public method
// goes through it.
struct RegistryFile::Store {
    Store(QString filePath, Durability durability)
        : file(std::move(filePath), durability == Durability::Sync) {}

    struct Handle {
        QStringList path;
        std::uint32_t access = 0;
    };
    // nextHandle only grows from 1, so handles are not reused and 0 stays free to mean failure.
    std::map<RegistryKey, Handle> handles;
    RegistryKey nextHandle = 1;

    registry::FileCache file;

    // Stores the values in one change; nothing is written when they are all there already
    // (Apply writes every setting, most of them unchanged).
    std::optional<RegistryWriteFailure> store(const std::vector<PreparedWrite>& writes) {
        // Brings the cache up to date first, so the comparison below sees values other processes
        // have stored.
        file.load(false);
        // The shortcut needs a writable, existing file and a valid cache. Otherwise modify
        // decides, so a refused change is never reported as success just because the cached values
        // match.
        if (file.writable && file.cacheValid && file.fileExists) {
            bool allThere = true;
            for (const PreparedWrite& write : writes) {
                const Value* value = cachedValue(write.keyPath, registry::foldedName(write.name));
                // The lookup uses the folded name, so a value whose name differs only in case
                // counts as present.
                if (value == nullptr || !value->holds(write.type, write.data)) {
                    allThere = false;
                    break;
                }
            }
            if (allThere) {
                return std::nullopt;
            }
        }
        return file.modify([&](KeyTree& changing) {
            bool changed = false;
            for (const PreparedWrite& write : writes) {
                // put is called before the ||, so every write is applied even after an earlier one
                // changed something. The lambda's result tells modify whether anything needs
                // writing.
                changed = changing.ensure(write.keyPath).put(write.name, write.type, write.data) ||
                          changed;
            }
            return changed;
        });
    }

    const Handle* handle(RegistryKey key, std::uint32_t access) const {
        const auto it = handles.find(key);
        // Access is a bit mask, and any overlap with the requested bit is enough.
        if (it == handles.end() || (it->second.access & access) == 0) {
            return nullptr;
        }
        return &it->second;
    }

    Key* findKey(const QStringList& keyPathParts) { return file.keys.find(keyPathParts); }

    RegistryKey addHandle(QStringList keyPathParts, std::uint32_t access) {
        const RegistryKey key = nextHandle++;
        handles[key] = Handle{std::move(keyPathParts), access};
        return key;
    }

    // A handle to the key as last read, or 0 when it is not there.
    RegistryKey openExisting(const QStringList& keyPathParts, std::uint32_t access) {
        // A one-element path is the root alone, from an empty or all-backslash path.
        if (keyPathParts.size() == 1) {
            return addHandle(keyPathParts, access);  // the root itself always exists
        }
        const Key* found = findKey(keyPathParts);
        // The handle keeps the key's spelling from the file, not the caller's. Opening "software"
        // for a key written as "Software" stores "Software".
        return found == nullptr ? 0 : addHandle(found->path(), access);
    }

    // The value as last read.
    const Value* cachedValue(const QStringList& keyPathParts, const QString& foldedName) {
        Key* found = findKey(keyPathParts);
        return found == nullptr ? nullptr : found->find(foldedName);
    }

    const Value* findValue(RegistryKey key, const QString& name) {
        const Handle* open = handle(key, kKeyQueryValue);
        if (open == nullptr) {
            return nullptr;
        }
        // Reloading before each lookup lets a long-open handle see values other processes stored
        // after it was opened.
        file.load(false);
        return cachedValue(open->path, registry::foldedName(name));
    }
};

RegistryFile::RegistryFile(QString path, Durability durability)
    : store_(std::make_unique<Store>(std::move(path), durability)) {}

RegistryFile::~RegistryFile() = default;

QString RegistryFile::defaultPath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/halvane/registry.reg"));
}

const QString& RegistryFile::path() const {
    return store_->file.paths.path;
}

RegistryKey RegistryFile::openKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const auto parts = keyPath(root, path);
    if (!parts) {
        return 0;
    }
    store_->file.load(false);
    return store_->openExisting(*parts, access);
}

RegistryKey RegistryFile::createKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const auto parts = keyPath(root, path);
    if (!parts) {
        return 0;
    }
    store_->file.load(false);
    // An existing key is opened without going through modify, so the file is not rewritten.
    if (const RegistryKey existing = store_->openExisting(*parts, access)) {
        return existing;
    }
    QStringList spelling;
    // The lambda reports a change only when ensure added keys. spelling takes the tree's spelling,
    // which keeps the existing spelling of the parts that were already there.
    const auto failed = store_->file.modify([&](KeyTree& keys) {
        const auto before = keys.size();
        spelling = keys.ensure(*parts).path();
        return keys.size() != before;
    });
    // failed holds a failure only when the key could not be stored, and then no handle is made.
    return failed ? 0 : store_->addHandle(spelling, access);
}

bool RegistryFile::queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                                  std::uint32_t& size) {
    const Value* value = store_->findValue(key, name);
    if (value == nullptr) {
        return false;
    }
    type = static_cast<RegistryType>(value->type);
    // The size is the stored byte count. For strings this is the UTF-8 bytes with the terminating
    // zero.
    size = static_cast<std::uint32_t>(value->data.size());
    return true;
}

bool RegistryFile::queryValue(RegistryKey key, const QString& name, QByteArray& data) {
    const Value* value = store_->findValue(key, name);
    if (value == nullptr) {
        return false;
    }
    data = value->data;
    return true;
}

bool RegistryFile::setValue(RegistryKey key, const QString& name, RegistryType type,
                            const QByteArray& data) {
    const Store::Handle* open = store_->handle(key, kKeySetValue);
    if (open == nullptr) {
        return false;
    }
    auto write = prepare(open->path, name, type, data);
    // store returns something only on failure, so success is an empty result.
    return write && !store_->store({std::move(*write)});
}

std::optional<RegistryWriteFailure> RegistryFile::setValues(
    RegistryRoot root, const std::vector<RegistryWrite>& writes) {
    std::vector<PreparedWrite> prepared;
    prepared.reserve(writes.size());
    // Every write is checked before any is stored, so one bad name, path or oversized value stores
    // none of them.
    for (const RegistryWrite& write : writes) {
        const auto parts = keyPath(root, write.keyPath);
        auto checked = parts ? prepare(*parts, write.name, write.type, write.data) : std::nullopt;
        if (!checked) {
            // The failure names the value as the caller spelled it, together with the file's path.
            return RegistryWriteFailure{
                store_->file.paths.path,
                QCoreApplication::translate("Registry", "the value %1\\%2 cannot be stored",
                                            "the key's path, then the value's name")
                    .arg(write.keyPath, write.name)};
        }
        prepared.push_back(std::move(*checked));
    }
    return store_->store(prepared);
}

void RegistryFile::closeKey(RegistryKey key) {
    // Erasing a handle that is not open does nothing.
    store_->handles.erase(key);
}

QStringList RegistryFile::takeNotices() {
    // Hands the notices over and leaves the list empty, so each one is reported only once.
    return std::exchange(store_->file.notices, {});
}

}  // namespace halvane::platform
