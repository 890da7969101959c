#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace halvane::platform {

// Registry roots the program uses.
enum class RegistryRoot : std::uint32_t { CurrentUser = 0x80000001u, LocalMachine = 0x80000002u };

// Registry value types, numbered as on Windows.
enum class RegistryType : std::uint32_t {
    None = 0,
    String = 1,        // REG_SZ
    ExpandString = 2,  // REG_EXPAND_SZ
    Binary = 3,        // REG_BINARY
    Dword = 4,         // REG_DWORD
    MultiString = 7,   // REG_MULTI_SZ
    Qword = 11,        // REG_QWORD
};

// An open key; 0 means "no key".
using RegistryKey = std::uintptr_t;

inline constexpr std::uint32_t kKeyQueryValue = 0x0001;
inline constexpr std::uint32_t kKeyAllAccess = 0xF003F;

// One value to store: its key (below the root, created when missing), name, type and data.
struct RegistryWrite {
    QString keyPath;
    QString name;
    RegistryType type = RegistryType::String;
    QByteArray data;
};

// Why values were not stored, in words a person reads: what could not be written (a file, a
// key) and the reason ("Read-only file system", "No space left on device").
struct RegistryWriteFailure {
    QString target;
    QString reason;
};

// The registry calls the settings store makes (RegOpenKeyEx, RegQueryValueEx, RegCreateKeyEx,
// RegSetValueEx, RegCloseKey). Key and value names compare case-insensitively.
// String data is bytes including the terminating zero, as RegQueryValueExA gives them.
class RegistryOperations {
  public:
    virtual ~RegistryOperations() = default;

    // RegOpenKeyEx: 0 when the key does not exist or cannot be opened.
    virtual RegistryKey openKey(RegistryRoot root, const QString& path, std::uint32_t access) = 0;
    // RegCreateKeyEx (non-volatile): opens the key, creating missing keys along the path.
    virtual RegistryKey createKey(RegistryRoot root, const QString& path, std::uint32_t access) = 0;
    // RegQueryValueEx without a buffer: the value's type and data size in bytes.
    virtual bool queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                                std::uint32_t& size) = 0;
    // RegQueryValueEx with a buffer: the value's data.
    virtual bool queryValue(RegistryKey key, const QString& name, QByteArray& data) = 0;
    // RegSetValueEx.
    virtual bool setValue(RegistryKey key, const QString& name, RegistryType type,
                          const QByteArray& data) = 0;
    virtual void closeKey(RegistryKey key) = 0;

    // Stores several values as one change: where the back end can, either all of them are
    // stored or none is (a crash leaves the old values or the new ones, never a mix). Nothing
    // when every value is stored. This default stores one value after the other, as the
    // Windows registry does, and stops at the first that fails.
    virtual std::optional<RegistryWriteFailure> setValues(RegistryRoot root,
                                                          const std::vector<RegistryWrite>& writes);

    // What the back end did with the stored values that the user should hear of, in words a
    // person reads (a damaged settings file kept aside and what became of it): each is given
    // once, and then forgotten here.
    virtual QStringList takeNotices() { return {}; }
};

inline std::optional<RegistryWriteFailure> RegistryOperations::setValues(
    RegistryRoot root, const std::vector<RegistryWrite>& writes) {
    for (const RegistryWrite& write : writes) {
        const RegistryKey key = createKey(root, write.keyPath, kKeyAllAccess);
        if (key == 0) {
            return RegistryWriteFailure{
                write.keyPath,
                QCoreApplication::translate("Registry", "the key cannot be created")};
        }
        const bool stored = setValue(key, write.name, write.type, write.data);
        closeKey(key);
        if (!stored) {
            return RegistryWriteFailure{
                write.keyPath + u'\\' + write.name,
                QCoreApplication::translate("Registry", "the value cannot be written")};
        }
    }
    return std::nullopt;
}

}  // namespace halvane::platform
