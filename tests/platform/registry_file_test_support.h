/*
 * Helpers for the registry file tests. readValue and writeValue each open or create one key under
 * kRoot, do a single query or set, and close the key again, so each call stands alone. putFile,
 * fileBytes and corruptCopies work on the files on disk directly. captureStderr points descriptor
 * 2 at a temporary file for the length of one call. RegistryFileTest gives every test its own
 * temporary folder.
 */
#pragma once

// What the registry file tests share: reading and writing values through the registry calls,
// files in a temporary folder, and what a call writes to stderr.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>

#include "platform/linux/registry_file.h"

namespace halvane::platform::registry_test {

inline constexpr auto kRoot = RegistryRoot::LocalMachine;

struct StoredValue {
    RegistryType type = RegistryType::None;
    QByteArray data;
    bool operator==(const StoredValue&) const = default;
};

inline void PrintTo(const StoredValue& value, std::ostream* os) {
    *os << "type " << static_cast<std::uint32_t>(value.type) << ", data \""
        << value.data.toHex(' ').toStdString() << "\"";
}

// Appends the terminating NUL that stored strings carry: sz("1") is the two bytes 31 00.
inline QByteArray sz(const char* text) {
    QByteArray data(text);
    data.append('\0');
    return data;
}

inline std::optional<StoredValue> readValue(RegistryOperations& registry, const QString& keyPath,
                                            const QString& name) {
    const RegistryKey key = registry.openKey(kRoot, keyPath, kKeyQueryValue);
    // A handle of 0 means the key could not be opened, and the value then counts as absent.
    if (key == 0) {
        return std::nullopt;
    }
    StoredValue value;
    std::uint32_t size = 0;
    std::optional<StoredValue> result;
    // Both queries must succeed, and the size reported by queryValueInfo must match the bytes
    // queryValue returned.
    if (registry.queryValueInfo(key, name, value.type, size) &&
        registry.queryValue(key, name, value.data)) {
        EXPECT_EQ(size, static_cast<std::uint32_t>(value.data.size()));
        result = value;
    }
    // The key is closed whether or not the value was found.
    registry.closeKey(key);
    return result;
}

inline bool writeValue(RegistryOperations& registry, const QString& keyPath, const QString& name,
                       RegistryType type, const QByteArray& data) {
    const RegistryKey key = registry.createKey(kRoot, keyPath, kKeyAllAccess);
    if (key == 0) {
        return false;
    }
    const bool ok = registry.setValue(key, name, type, data);
    registry.closeKey(key);
    return ok;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void putFile(const QString& path, const QByteArray& bytes) {
    // Creates the parent folder first. A failed ASSERT_TRUE here only returns from this helper,
    // not from the calling test.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline QStringList corruptCopies(const QString& path) {
    const QFileInfo info(path);
    // Set-aside copies sit beside the file as its name plus ".corrupt-" and a suffix.
    return QDir(info.path())
        .entryList({info.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
}

// Runs the call with stderr going to a file, and gives what was written there.
template <typename Call>
QString captureStderr(Call call) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("stderr")));
    // Flushing here keeps earlier buffered output on the real stderr, and flushing after the call
    // puts the call's output into the file before descriptor 2 is restored.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int target = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(target, STDERR_FILENO);
    ::close(target);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The file is read while dir still exists, since dir is removed on return.
    return QString::fromLocal8Bit(fileBytes(QString::fromLocal8Bit(path)));
}

class RegistryFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // The file lies one folder below the temporary one, so whatever writes it first has to create
    // that folder.
    QString file() const { return dir_.filePath(QStringLiteral("halvane/registry.reg")); }

    QTemporaryDir dir_;
};

// The first line of a registry file, and the blank line after it.
inline const QByteArray kHead = "Windows Registry Editor Version 5.00\n\n";

}  // namespace halvane::platform::registry_test
