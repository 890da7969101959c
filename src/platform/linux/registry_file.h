#pragma once

#include <memory>

#include "platform/registry_operations.h"

namespace halvane::platform {

// The registry, kept in one text file in the format of Windows registry export files
// ("Windows Registry Editor Version 5.00", [HKEY_LOCAL_MACHINE\...] sections, "name"="text",
// dword:, hex:, hex(n):).
//
// - Key and value names compare case-insensitively; a name keeps the spelling it was first
//   written with. Value types are kept exactly, so a REG_DWORD stays a REG_DWORD.
// - String data at this interface is UTF-8 bytes with the terminating zero. String data that
//   cannot be written as "text" (no terminating zero, inner zeros, line breaks, invalid UTF-8)
//   is kept as hex(1): so that it reads back byte for byte.
// - A query reads the file again only when it changed on disk (another inode, size or time), so
//   changes made by another process are seen at once and an unchanged file is read once.
// - Every change takes an exclusive lock (flock on "<file>.lock"), re-reads the file if it
//   changed, applies the change and replaces the file atomically (temporary file in the same
//   folder, flushed, then renamed), so a crash never leaves a half-written file and two
//   processes never lose each other's values. setValues() makes several values one change. The
//   file is created with mode 0600 and its folder with mode 0700.
// - A path that is a symbolic link is written through: the file it leads to is replaced in its
//   own folder, and the link stays. Anything but a regular file there (a FIFO, a device, a
//   folder) is never opened: it is left alone, one line on stderr says so, the registry is
//   empty and changes are refused.
// - A file that cannot be parsed (no registry file at all) is never overwritten: it is renamed
//   to "<file>.corrupt-<yyyyMMdd-HHmmss>", one line on stderr and a notice say so, and the
//   registry starts empty. A file with some lines that cannot be read keeps what the other
//   lines hold: it is copied to that name as it is, written again without those lines, and one
//   line on stderr and a notice say so. A file that exists but cannot be read is left alone
//   and changes are refused.
// - Reading takes time and memory in proportion to the file's length, however deep its keys.
class RegistryFile final : public RegistryOperations {
  public:
    // What a change waits for before it counts as done.
    enum class Durability {
        // write + rename: survives a crash or kill of the program at any moment.
        Rename,
        // also fdatasync of the file and fsync of the folder: survives a power cut.
        Sync,
    };

    explicit RegistryFile(QString path, Durability durability = Durability::Rename);
    ~RegistryFile() override;
    RegistryFile(const RegistryFile&) = delete;
    RegistryFile& operator=(const RegistryFile&) = delete;

    // $XDG_CONFIG_HOME/halvane/registry.reg, or ~/.config/halvane/registry.reg when
    // XDG_CONFIG_HOME is unset, empty or not an absolute path.
    static QString defaultPath();

    const QString& path() const;

    RegistryKey openKey(RegistryRoot root, const QString& path, std::uint32_t access) override;
    RegistryKey createKey(RegistryRoot root, const QString& path, std::uint32_t access) override;
    bool queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                        std::uint32_t& size) override;
    bool queryValue(RegistryKey key, const QString& name, QByteArray& data) override;
    bool setValue(RegistryKey key, const QString& name, RegistryType type,
                  const QByteArray& data) override;
    void closeKey(RegistryKey key) override;
    // One lock, one read (when the file changed), one replacement of the file for all of them.
    std::optional<RegistryWriteFailure> setValues(
        RegistryRoot root, const std::vector<RegistryWrite>& writes) override;
    // A damaged file set aside, or copied aside for its lines that could not be read.
    QStringList takeNotices() override;

    // Largest value accepted by setValue, in bytes.
    static constexpr qsizetype kMaxValueBytes = 1024 * 1024;
    // Largest file that is read; a bigger one counts as damaged.
    static constexpr qsizetype kMaxFileBytes = 64 * 1024 * 1024;

  private:
    struct Store;
    std::unique_ptr<Store> store_;
};

}  // namespace halvane::platform
