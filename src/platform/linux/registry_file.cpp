#include "platform/linux/registry_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/linux/registry_file_io.h"
#include "platform/linux/registry_text_format.h"
#include "platform/linux/registry_tree.h"

namespace halvane::platform {

using registry::FileLock;
using registry::Key;
using registry::KeyMap;
using registry::ParseError;
using registry::ReadStatus;
using registry::Value;

namespace {

constexpr std::uint32_t kKeySetValue = 0x0002;
constexpr qsizetype kMaxKeyNameChars = 255;
constexpr qsizetype kMaxValueNameChars = 16383;

const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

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
    if (root != RegistryRoot::LocalMachine) {
        return std::nullopt;
    }
    QStringList result{kLocalMachine};
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
        if (part.size() > kMaxKeyNameChars || hasLineBreakOrZero(part)) {
            return std::nullopt;
        }
        result << part;
    }
    return result;
}

void report(const QString& line) {
    const QByteArray text = QStringLiteral("halvane: %1\n").arg(line).toLocal8Bit();
    std::fputs(text.constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

struct RegistryFile::Store {
    Store(QString filePath, Durability durabilityWanted)
        : paths(std::move(filePath)), durability(durabilityWanted) {}

    registry::FilePaths paths;
    Durability durability;

    // What the file held when it was last read or written.
    KeyMap keys;
    bool cacheValid = false;
    bool fileExists = false;
    QByteArray fileBytes;
    // False while the file exists but could neither be read nor moved aside: nothing may
    // replace it then, and `keys` stays empty.
    bool writable = true;
    std::optional<QByteArray> reportedDamage;  // damaged content already reported, to say it once
    bool reportedUnreadable = false;

    struct Handle {
        QStringList path;
        std::uint32_t access = 0;
    };
    std::map<RegistryKey, Handle> handles;
    RegistryKey nextHandle = 1;

    void useEmpty() {
        keys.clear();
        cacheValid = true;
        fileExists = false;
        fileBytes.clear();
        writable = true;
    }

    bool sameAsCache(const QByteArray& bytes) const {
        return cacheValid && fileExists && bytes == fileBytes;
    }

    void useParsed(const QByteArray& bytes, KeyMap parsed) {
        keys = std::move(parsed);
        cacheValid = true;
        fileExists = true;
        fileBytes = bytes;
        writable = true;
        reportedUnreadable = false;
    }

    void markUnreadable(int error) {
        keys.clear();
        cacheValid = false;
        writable = false;
        if (!reportedUnreadable) {
            reportedUnreadable = true;
            report(QStringLiteral("cannot read the settings file %1 (%2); the settings start "
                                  "from the defaults and changes are not saved")
                       .arg(paths.path, QString::fromLocal8Bit(std::strerror(error))));
        }
    }

    // With the lock held: the damaged file goes aside and the registry starts empty.
    void setAside(const QByteArray& bytes, const ParseError& error) {
        if (const std::optional<QString> aside = registry::moveAside(paths)) {
            report(QStringLiteral("the settings file %1 is damaged (%2); it was kept as %3 and "
                                  "the settings start from the defaults")
                       .arg(paths.path, registry::describe(error), *aside));
            useEmpty();
            return;
        }
        reportDamage(bytes, error, QString::fromLocal8Bit(std::strerror(errno)));
    }

    void reportDamage(const QByteArray& bytes, const ParseError& error, const QString& why) {
        keys.clear();
        cacheValid = false;
        writable = false;
        if (reportedDamage != bytes) {
            reportedDamage = bytes;
            report(QStringLiteral("the settings file %1 is damaged (%2) and cannot be moved "
                                  "aside (%3); the settings start from the defaults and changes "
                                  "are not saved")
                       .arg(paths.path, registry::describe(error), why));
        }
    }

    // Brings the cache up to date with the file. With the lock held, a damaged file is set aside.
    void load(bool locked) {
        QByteArray bytes;
        int error = 0;
        ParseError parseError;
        switch (registry::readWholeFile(paths.native, kMaxFileBytes, bytes, error)) {
            case ReadStatus::Missing:
                useEmpty();
                return;
            case ReadStatus::Failed:
                markUnreadable(error);
                return;
            case ReadStatus::TooLarge:
                bytes.clear();
                parseError = {0, QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes)};
                break;
            case ReadStatus::Ok:
                if (sameAsCache(bytes)) {
                    return;
                }
                if (auto parsed = registry::parseRegistryText(bytes, parseError)) {
                    useParsed(bytes, std::move(*parsed));
                    return;
                }
                break;
        }
        if (locked) {
            setAside(bytes, parseError);
            return;
        }
        FileLock lock(paths.nativeLock);
        if (!lock.held()) {
            const int lockError = errno;
            reportDamage(bytes, parseError, QString::fromLocal8Bit(std::strerror(lockError)));
            return;
        }
        load(true);  // it may have been repaired or set aside meanwhile
    }

    enum class Change { None, Made, Refused };

    // Lock, re-read, change, replace, unlock.
    template <typename Apply>
    bool modify(Apply apply) {
        if (!registry::ensureFolder(QFileInfo(paths.path).absolutePath())) {
            return false;
        }
        FileLock lock(paths.nativeLock);
        if (!lock.held()) {
            return false;
        }
        load(true);
        if (!writable || !cacheValid) {
            return false;
        }
        const Change change = apply(keys);
        if (change != Change::Made) {
            return change == Change::None;
        }
        const QByteArray bytes = registry::formatRegistryText(keys);
        if (!registry::replaceFile(paths, bytes, durability == Durability::Sync)) {
            cacheValid = false;  // the file still holds what it held; read it again next time
            return false;
        }
        cacheValid = true;
        fileExists = true;
        fileBytes = bytes;
        return true;
    }

    const Handle* handle(RegistryKey key, std::uint32_t access) const {
        const auto it = handles.find(key);
        if (it == handles.end() || (it->second.access & access) == 0) {
            return nullptr;
        }
        return &it->second;
    }

    Key* findKey(const QStringList& keyPathParts) {
        const auto it = keys.find(registry::folded(keyPathParts));
        return it == keys.end() ? nullptr : &it->second;
    }

    RegistryKey addHandle(QStringList keyPathParts, std::uint32_t access) {
        const RegistryKey key = nextHandle++;
        handles[key] = Handle{std::move(keyPathParts), access};
        return key;
    }

    // A handle to the key as last read, or 0 when it is not there.
    RegistryKey openExisting(const QStringList& keyPathParts, std::uint32_t access) {
        if (keyPathParts.size() == 1) {
            return addHandle(keyPathParts, access);  // the root itself always exists
        }
        const Key* found = findKey(keyPathParts);
        return found == nullptr ? 0 : addHandle(found->path, access);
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
        load(false);
        return cachedValue(open->path, name.toCaseFolded());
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
    return store_->paths.path;
}

RegistryKey RegistryFile::openKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const auto parts = keyPath(root, path);
    if (!parts) {
        return 0;
    }
    store_->load(false);
    return store_->openExisting(*parts, access);
}

RegistryKey RegistryFile::createKey(RegistryRoot root, const QString& path, std::uint32_t access) {
    const auto parts = keyPath(root, path);
    if (!parts) {
        return 0;
    }
    store_->load(false);
    if (const RegistryKey existing = store_->openExisting(*parts, access)) {
        return existing;
    }
    QStringList spelling;
    const bool created = store_->modify([&](KeyMap& keys) {
        const auto before = keys.size();
        spelling = registry::ensureKey(keys, *parts).path;
        return keys.size() == before ? Store::Change::None : Store::Change::Made;
    });
    return created ? store_->addHandle(spelling, access) : 0;
}

bool RegistryFile::queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                                  std::uint32_t& size) {
    const Value* value = store_->findValue(key, name);
    if (value == nullptr) {
        return false;
    }
    type = static_cast<RegistryType>(value->type);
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
    if (open == nullptr || name.size() > kMaxValueNameChars || hasLineBreakOrZero(name) ||
        data.size() > kMaxValueBytes) {
        return false;
    }
    const auto rawType = static_cast<std::uint32_t>(type);

    // Most writes store what is already there (Apply writes every setting): skip those.
    store_->load(false);
    if (store_->writable && store_->cacheValid && store_->fileExists) {
        const Value* value = store_->cachedValue(open->path, name.toCaseFolded());
        if (value != nullptr && value->holds(rawType, data)) {
            return true;
        }
    }

    const QStringList keyPathParts = open->path;
    return store_->modify([&](KeyMap& keys) {
        return registry::ensureKey(keys, keyPathParts).put(name, rawType, data)
                   ? Store::Change::Made
                   : Store::Change::None;
    });
}

void RegistryFile::closeKey(RegistryKey key) {
    store_->handles.erase(key);
}

}  // namespace halvane::platform
