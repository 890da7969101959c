// Autorun through the Run key of the Windows registry, read back with the raw Win32 calls.
// HKEY_LOCAL_MACHINE is a scratch key (see ScratchRegistry).
#include <windows.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/windows/win_autorun.h"
#include "settings/registry_values.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

// The Run key path as the raw calls below take it. HKEY_LOCAL_MACHINE here is the fixture's
// scratch key, so reading this path sees what WinAutorun wrote through that scratch registry.
constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The stored type and bytes of the value "Halvane Zuri", or nothing when it is missing.
std::optional<std::pair<DWORD, QByteArray>> runValue() {
    HKEY key = nullptr;
    // The key is opened with query access only. If the Run key does not exist yet, the result is
    // nullopt, the same as a missing value.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::optional<std::pair<DWORD, QByteArray>> result;
    // This first query passes no buffer, so it only reports the stored type and how many bytes a
    // buffer needs.
    if (RegQueryValueExA(key, "Halvane Zuri", nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        QByteArray data(static_cast<qsizetype>(size), '\0');
        if (RegQueryValueExA(key, "Halvane Zuri", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS) {
            // The second call writes back the byte count it actually stored. Truncating to it
            // makes the comparisons see exactly the stored bytes, including a REG_SZ's trailing
            // NUL.
            data.truncate(static_cast<qsizetype>(size));
            result = std::make_pair(type, data);
        }
    }
    // Reached on every path after a successful open, whether or not the value could be read.
    RegCloseKey(key);
    return result;
}

// scratch_ is declared before autorun_, and members are built in declaration order. So WinAutorun
// is bound to a registry that already exists, and each test starts with a fresh one.
class WindowsAutorun : public ::testing::Test {
  protected:
    testing::ScratchRegistry scratch_;
    platform::WinAutorun autorun_{scratch_.registry()};
};

TEST_F(WindowsAutorun, OnStoresTheProgramPathWithBackslashesAndNoQuotes) {
    ASSERT_TRUE(autorun_.writeEntry(QStringLiteral("C:/Program Files/Halvane/halvane.exe")));
    const auto value = runValue();
    ASSERT_TRUE(value.has_value()) << "the Run key and its value are created";
    EXPECT_EQ(value->first, static_cast<DWORD>(REG_SZ));
    // Forward slashes have become backslashes, and there are no quotes around the path. The byte
    // count includes the one terminating NUL.
    EXPECT_EQ(value->second, QByteArray("C:\\Program Files\\Halvane\\halvane.exe") + '\0');
}

TEST_F(WindowsAutorun, OffKeepsTheValueEmptyAndOnFillsItAgain) {
    ASSERT_TRUE(autorun_.writeEntry(QStringLiteral("C:\\Halvane\\halvane.exe")));
    // An empty path turns autorun off.
    ASSERT_TRUE(autorun_.writeEntry(QString()));
    auto value = runValue();
    ASSERT_TRUE(value.has_value()) << "the value is never deleted";
    EXPECT_EQ(value->first, static_cast<DWORD>(REG_SZ));
    // Turning autorun off leaves a REG_SZ holding only its terminator: one byte.
    EXPECT_EQ(value->second, QByteArray("\0", 1));

    ASSERT_TRUE(autorun_.writeEntry(QStringLiteral("D:\\Tools\\halvane.exe")));
    value = runValue();
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->second, QByteArray("D:\\Tools\\halvane.exe") + '\0');
}

TEST_F(WindowsAutorun, OtherProgramsEntriesStay) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The 13 bytes are the 12 characters of C:\other.exe plus its NUL.
    ASSERT_EQ(
        RegSetValueExA(key, "Other", 0, REG_SZ, reinterpret_cast<const BYTE*>("C:\\other.exe"), 13),
        ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_TRUE(autorun_.writeEntry(QStringLiteral("C:/Halvane/halvane.exe")));
    // The neighbour is read back through the settings helpers over the same scratch registry,
    // after WinAutorun has written its own value into that key.
    EXPECT_EQ(settings::readStringValue(scratch_.registry(), platform::RegistryRoot::LocalMachine,
                                        QString(settings::kRunKey), QStringLiteral("Other")),
              QStringLiteral("C:\\other.exe"));
}

TEST_F(WindowsAutorun, AFailedWriteIsReported) {
    // A registry that refuses writes must make writeEntry return false.
    const auto unwritable = scratch_.unwritable();
    platform::WinAutorun autorun(*unwritable);
    EXPECT_FALSE(autorun.writeEntry(QStringLiteral("C:/Halvane/halvane.exe")));
}

}  // namespace
}  // namespace halvane
