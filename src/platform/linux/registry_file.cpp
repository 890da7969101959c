#include "platform/linux/registry_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/linux/registry_file_io.h"
#include "platform/linux/registry_text_format.h"
#include "platform/linux/registry_tree.h"

namespace halvane::platform {

using registry::FileLock;
using registry::FileStamp;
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

QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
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
    if (name.size() > kMaxValueNameChars || hasLineBreakOrZero(name) ||
        data.size() > RegistryFile::kMaxValueBytes) {
        return std::nullopt;
    }
    return PreparedWrite{keyPathParts, name, static_cast<std::uint32_t>(type), data};
}

}  // namespace

struct RegistryFile::Store {
    Store(QString filePath, Durability durabilityWanted)
        : paths(std::move(filePath)), durability(durabilityWanted) {}

    registry::FilePaths paths;
    Durability durability;

    // What the file held when it was last read or written, and which version of it that was.
    KeyMap keys;
    bool cacheValid = false;
    bool fileExists = false;
    FileStamp stamp;
    // False while the file exists but can neither be read nor moved aside, or is no regular
    // file: nothing may replace it then, `keys` stays empty and `unusable` says why.
    bool writable = true;
    QString unusable;
    std::optional<QByteArray> reportedDamage;  // damaged content already reported, to say it once
    bool reportedUnreadable = false;

    struct Handle {
        QStringList path;
        std::uint32_t access = 0;
    };
    std::map<RegistryKey, Handle> handles;
    RegistryKey nextHandle = 1;

    // The file that is read and replaced: the end of the links the path may be.
    registry::FilePaths target() const {
        return registry::FilePaths(QFile::decodeName(registry::finalTarget(paths.native)));
    }

    void useEmpty() {
        keys.clear();
        cacheValid = true;
        fileExists = false;
        writable = true;
    }

    void useParsed(KeyMap parsed, const FileStamp& readStamp) {
        keys = std::move(parsed);
        cacheValid = true;
        fileExists = true;
        stamp = readStamp;
        writable = true;
        reportedUnreadable = false;
    }

    // The cache still shows the file: it was not replaced or changed since it was read.
    bool cacheCurrent() const {
        if (!cacheValid) {
            return false;
        }
        int error = 0;
        const std::optional<FileStamp> now = registry::stampOf(paths.native, error);
        return now ? fileExists && *now == stamp : !fileExists && error == ENOENT;
    }

    void markUnusable(const QString& why, const QString& line) {
        keys.clear();
        cacheValid = false;
        writable = false;
        unusable = why;
        if (!reportedUnreadable) {
            reportedUnreadable = true;
            report(line);
        }
    }

    void markUnreadable(int error) {
        markUnusable(QStringLiteral("it cannot be read: %1").arg(errorText(error)),
                     QStringLiteral("cannot read the settings file %1 (%2); the settings start "
                                    "from the defaults and changes are not saved")
                         .arg(paths.path, errorText(error)));
    }

    void markNotRegular() {
        markUnusable(QStringLiteral("it is not a regular file"),
                     QStringLiteral("the settings file %1 is not a regular file; it is left "
                                    "alone, the settings start from the defaults and changes are "
                                    "not saved")
                         .arg(paths.path));
    }

    // With the lock held: the damaged file goes aside and the registry starts empty.
    void setAside(const QByteArray& bytes, const ParseError& error) {
        if (const std::optional<QString> aside = registry::moveAside(target())) {
            report(QStringLiteral("the settings file %1 is damaged (%2); it was kept as %3 and "
                                  "the settings start from the defaults")
                       .arg(paths.path, registry::describe(error), *aside));
            useEmpty();
            return;
        }
        reportDamage(bytes, error, errorText(errno));
    }

    void reportDamage(const QByteArray& bytes, const ParseError& error, const QString& why) {
        keys.clear();
        cacheValid = false;
        writable = false;
        unusable = QStringLiteral("it is damaged (%1) and cannot be moved aside (%2)")
                       .arg(registry::describe(error), why);
        if (reportedDamage != bytes) {
            reportedDamage = bytes;
            report(QStringLiteral("the settings file %1 is damaged (%2) and cannot be moved "
                                  "aside (%3); the settings start from the defaults and changes "
                                  "are not saved")
                       .arg(paths.path, registry::describe(error), why));
        }
    }

    // Brings the cache up to date with the file, reading it only when it changed on disk. With
    // the lock held, a damaged file is set aside.
    void load(bool locked) {
        if (cacheCurrent()) {
            return;
        }
        QByteArray bytes;
        int error = 0;
        FileStamp readStamp;
        ParseError parseError;
        switch (registry::readWholeFile(paths.native, kMaxFileBytes, bytes, error, &readStamp)) {
            case ReadStatus::Missing:
                useEmpty();
                return;
            case ReadStatus::NotRegular:
                markNotRegular();
                return;
            case ReadStatus::Failed:
                markUnreadable(error);
                return;
            case ReadStatus::TooLarge:
                bytes.clear();
                parseError = {0, QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes)};
                break;
            case ReadStatus::Ok:
                if (auto parsed = registry::parseRegistryText(bytes, parseError)) {
                    useParsed(std::move(*parsed), readStamp);
                    return;
                }
                break;
        }
        if (locked) {
            setAside(bytes, parseError);
            return;
        }
        FileLock lock(target().nativeLock);
        if (!lock.held()) {
            reportDamage(bytes, parseError, errorText(lock.error()));
            return;
        }
        load(true);  // it may have been repaired or set aside meanwhile
    }

    std::optional<RegistryWriteFailure> failure(const QString& what, int error) const {
        return RegistryWriteFailure{what, errorText(error)};
    }

    // Lock, re-read, change, replace, unlock. `apply` says whether it changed anything.
    template <typename Apply>
    std::optional<RegistryWriteFailure> modify(Apply apply) {
        const registry::FilePaths file = target();
        int statError = 0;
        if (registry::stampOf(file.native, statError) && !registry::isRegularFile(file.native)) {
            markNotRegular();  // nothing is made beside a FIFO, a device or a folder
            return RegistryWriteFailure{paths.path, unusable};
        }
        if (const int error = registry::ensureFolder(QFileInfo(file.path).absolutePath())) {
            return failure(QFileInfo(file.path).absolutePath(), error);
        }
        FileLock lock(file.nativeLock);
        if (!lock.held()) {
            return failure(paths.path, lock.error());
        }
        load(true);
        if (!writable || !cacheValid) {
            return RegistryWriteFailure{paths.path, unusable};
        }
        if (!apply(keys)) {
            return std::nullopt;
        }
        const QByteArray bytes = registry::formatRegistryText(keys);
        FileStamp written;
        if (const int error =
                registry::replaceFile(file, bytes, durability == Durability::Sync, &written)) {
            cacheValid = false;  // the file still holds what it held; read it again next time
            return failure(paths.path, error);
        }
        cacheValid = true;
        fileExists = true;
        stamp = written;
        return std::nullopt;
    }

    // Stores the values in one change; nothing is written when they are all there already
    // (Apply writes every setting, most of them unchanged).
    std::optional<RegistryWriteFailure> store(const std::vector<PreparedWrite>& writes) {
        load(false);
        if (writable && cacheValid && fileExists) {
            bool allThere = true;
            for (const PreparedWrite& write : writes) {
                const Value* value = cachedValue(write.keyPath, registry::foldedName(write.name));
                if (value == nullptr || !value->holds(write.type, write.data)) {
                    allThere = false;
                    break;
                }
            }
            if (allThere) {
                return std::nullopt;
            }
        }
        return modify([&](KeyMap& changing) {
            bool changed = false;
            for (const PreparedWrite& write : writes) {
                changed = registry::ensureKey(changing, write.keyPath)
                              .put(write.name, write.type, write.data) ||
                          changed;
            }
            return changed;
        });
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
    const auto failed = store_->modify([&](KeyMap& keys) {
        const auto before = keys.size();
        spelling = registry::ensureKey(keys, *parts).path;
        return keys.size() != before;
    });
    return failed ? 0 : store_->addHandle(spelling, access);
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
    if (open == nullptr) {
        return false;
    }
    auto write = prepare(open->path, name, type, data);
    return write && !store_->store({std::move(*write)});
}

std::optional<RegistryWriteFailure> RegistryFile::setValues(
    RegistryRoot root, const std::vector<RegistryWrite>& writes) {
    std::vector<PreparedWrite> prepared;
    prepared.reserve(writes.size());
    for (const RegistryWrite& write : writes) {
        const auto parts = keyPath(root, write.keyPath);
        auto checked = parts ? prepare(*parts, write.name, write.type, write.data) : std::nullopt;
        if (!checked) {
            return RegistryWriteFailure{
                store_->paths.path,
                QStringLiteral("the value %1\\%2 cannot be stored").arg(write.keyPath, write.name)};
        }
        prepared.push_back(std::move(*checked));
    }
    return store_->store(prepared);
}

void RegistryFile::closeKey(RegistryKey key) {
    store_->handles.erase(key);
}

}  // namespace halvane::platform
