// Per-user settings through the real registry calls: HKEY_LOCAL_MACHINE is a scratch key (see
// ScratchRegistry), HKEY_CURRENT_USER the prefix's own, under a key of this test that is removed
// again. Wine lets every HKEY_LOCAL_MACHINE write through, so the refused write is the unit
// test's; here the autorun entry of a refused user is checked with the in-memory registry.
#include <windows.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/per_user_registry.h"
#include "platform/windows/win_autorun.h"
#include "platform/windows/win_registry.h"
#include "settings/registry_values.h"
#include "support/scratch_registry.h"
#include "support/two_root_registry.h"

namespace halvane {
namespace {

using platform::RegistryRoot;

// The value's bytes under a predefined key, or a null array when it is not there.
QByteArray rawValue(HKEY root, const QByteArray& path, const char* name) {
    // Unlike runValue this ignores the type. A missing key, a missing value and a failed read all
    // give a null array.
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.constData(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return {};
    }
    DWORD size = 0;
    QByteArray data;
    // The first query only learns the size; the buffer is then resized to it.
    if (RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS) {
        data.resize(static_cast<qsizetype>(size));
        if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()),
                             &size) != ERROR_SUCCESS) {
            // A failed second read yields a null array rather than a partly filled one.
            data.clear();
        }
    }
    RegCloseKey(key);
    return data;
}

class WindowsPerUserRegistry : public ::testing::Test {
  protected:
    // Removes the per-process HKEY_CURRENT_USER tree with all its subkeys, so the prefix's user
    // hive is left as it was, even after a failed test.
    ~WindowsPerUserRegistry() override { RegDeleteTreeA(HKEY_CURRENT_USER, path_.constData()); }

    QString path() const { return QString::fromLatin1(path_); }

    testing::ScratchRegistry scratch_;
    // The process id in the path keeps test processes that run at the same time apart in
    // HKEY_CURRENT_USER. For example, process 4120 uses Software\HalvaneTests\PerUser-4120.
    const QByteArray path_ = QByteArrayLiteral("Software\\HalvaneTests\\PerUser-") +
                             QByteArray::number(static_cast<qulonglong>(GetCurrentProcessId()));
    // The layer sits over the real Win32 registry. Every test writes through it to
    // RegistryRoot::LocalMachine.
    platform::PerUserRegistry layer_{std::make_unique<platform::WinRegistry>()};
};

TEST_F(WindowsPerUserRegistry, AWriteTheMachineTakesCreatesNoUserKey) {
    ASSERT_TRUE(settings::writeStringValue(layer_, RegistryRoot::LocalMachine, path(),
                                           QStringLiteral("v"), QStringLiteral("1")));
    // Two bytes: "1" and its NUL.
    EXPECT_EQ(rawValue(HKEY_LOCAL_MACHINE, path_, "v"), QByteArray("1", 2));
    HKEY user = nullptr;
    // The user key cannot be opened, so the accepted machine write left nothing under
    // HKEY_CURRENT_USER.
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, path_.constData(), 0, KEY_READ, &user),
              ERROR_SUCCESS);
}

TEST_F(WindowsPerUserRegistry, TheUsersValueIsReadFirstAndRefreshedByAMachineWrite) {
    ASSERT_TRUE(settings::writeStringValue(layer_, RegistryRoot::LocalMachine, path(),
                                           QStringLiteral("v"), QStringLiteral("machine")));
    HKEY user = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path_.constData(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &user, nullptr),
              ERROR_SUCCESS);
    // Five bytes: "user" and its NUL. This plants a user value next to the machine one.
    ASSERT_EQ(RegSetValueExA(user, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>("user"), 5),
              ERROR_SUCCESS);
    RegCloseKey(user);
    // The read is asked for "V" but still finds "v", because registry value names compare without
    // case. It returns the user's value, not the machine's.
    EXPECT_EQ(
        settings::readStringValue(layer_, RegistryRoot::LocalMachine, path(), QStringLiteral("V")),
        QStringLiteral("user"));

    ASSERT_TRUE(settings::writeStringValue(layer_, RegistryRoot::LocalMachine, path(),
                                           QStringLiteral("v"), QStringLiteral("again")));
    // A later machine write goes to both roots. That way the user's older copy cannot keep hiding
    // the new value; "again" plus NUL is 6 bytes in each.
    EXPECT_EQ(rawValue(HKEY_LOCAL_MACHINE, path_, "v"), QByteArray("again", 6));
    EXPECT_EQ(rawValue(HKEY_CURRENT_USER, path_, "v"), QByteArray("again", 6));
}

TEST(WindowsPerUserAutorun, AUserRefusedUnderTheMachineGetsTheRunValueOfTheirOwn) {
    const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    // The in-memory two-root registry, set to refuse machine writes. Wine would let them through.
    testing::TwoRootRegistry fake;
    fake.machineWritable = false;
    platform::PerUserRegistry layer(std::make_unique<testing::ForwardingRegistry>(fake));
    platform::WinAutorun autorun(layer);
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("C:/Program Files/Halvane/halvane.exe")));
    // The test inspects fake directly for what the layer wrote. The entry lands under CurrentUser
    // with backslashes and a trailing NUL.
    EXPECT_EQ(fake.get(RegistryRoot::CurrentUser, runKey, QStringLiteral("Halvane Zuri")),
              QByteArray("C:\\Program Files\\Halvane\\halvane.exe") + '\0');
    // The refused machine root gets no Run key at all.
    EXPECT_FALSE(fake.hasKey(RegistryRoot::LocalMachine, runKey));
}

}  // namespace
}  // namespace halvane
