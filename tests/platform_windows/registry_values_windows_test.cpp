// The registry primitives on the Windows registry itself, read back through the raw Win32 calls
// rather than through the code under test. HKEY_LOCAL_MACHINE is a scratch key (see
// ScratchRegistry), so nothing here touches the machine's settings.
#include <windows.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/windows/win_registry.h"
#include "settings/registry_values.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

using platform::RegistryRoot;
using platform::RegistryType;
using settings::kOptionsKey;

// This must name the same root that the raw helpers below open, HKEY_LOCAL_MACHINE. Otherwise the
// code under test and the raw calls would look at different keys.
constexpr auto kRoot = RegistryRoot::LocalMachine;

struct RawValue {
    // Stays ERROR_FILE_NOT_FOUND with type REG_NONE and no data until a query overwrites it.
    LONG result = ERROR_FILE_NOT_FOUND;
    DWORD type = REG_NONE;
    QByteArray data;
};

// RegGetValueA would add a missing terminator for us; RegQueryValueExA shows the stored bytes.
RawValue rawValue(const QString& keyPath, const char* name) {
    // rawValue opens the key, asks once with no buffer for the type and the byte size, then reads
    // into a buffer of that size. Any failing step ends in result, and the key is closed whenever
    // it was opened.
    RawValue value;
    HKEY key = nullptr;
    value.result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath.toLocal8Bit().constData(), 0,
                                 KEY_QUERY_VALUE, &key);
    if (value.result != ERROR_SUCCESS) {
        return value;
    }
    DWORD size = 0;
    value.result = RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size);
    if (value.result == ERROR_SUCCESS) {
        value.data.resize(static_cast<qsizetype>(size));
        value.result = RegQueryValueExA(key, name, nullptr, nullptr,
                                        reinterpret_cast<BYTE*>(value.data.data()), &size);
        // The second call writes back the number of bytes it actually wrote, and the data is cut
        // to that count.
        value.data.truncate(static_cast<qsizetype>(size));
    }
    RegCloseKey(key);
    return value;
}

// setRaw stores the bytes exactly as given, with any type and with or without a terminator.
// Missing keys along the path are created. A failed ASSERT here only returns from setRaw; the
// calling test carries on.
void setRaw(const QString& keyPath, const char* name, DWORD type, const QByteArray& data) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath.toLocal8Bit().constData(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(data.constData()),
                             static_cast<DWORD>(data.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

bool keyExists(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(key);
    return true;
}

// Each test gets a fresh scratch registry. registry_ is declared after scratch_, so scratch_ is
// constructed first and the reference binds to an object that already exists.
class WindowsRegistryValues : public ::testing::Test {
  protected:
    testing::ScratchRegistry scratch_;
    platform::RegistryOperations& registry_ = scratch_.registry();
};

TEST_F(WindowsRegistryValues, TheScratchRegistryIsWhatTheRegistryBackEndUses) {
    // The cast confirms that the back end is the real Win32 one rather than a fake.
    EXPECT_NE(dynamic_cast<platform::WinRegistry*>(&registry_), nullptr);
    EXPECT_FALSE(keyExists("Software\\Corvessa")) << "a scratch registry starts empty";
}

TEST_F(WindowsRegistryValues, KeysAreCreatedAlongThePath) {
    ASSERT_FALSE(keyExists("Software\\Corvessa"));
    // kOptionsKey is the three-level path that the loop below checks level by level. A single
    // write must create all three keys.
    ASSERT_TRUE(settings::writeStringValue(registry_, kRoot, QString(kOptionsKey),
                                           QStringLiteral("RBC1"), QStringLiteral("-1")));
    for (const char* path : {"Software\\Corvessa", "Software\\Corvessa\\Halvane_Zuri",
                             "Software\\Corvessa\\Halvane_Zuri\\options"}) {
        EXPECT_TRUE(keyExists(path)) << path;
    }
}

// Each row pairs a text with the bytes expected in the registry, terminator included. "-1" is
// stored as 3 bytes (2D 31 00), and an empty text as one zero byte.
TEST_F(WindowsRegistryValues, TextsAreStoredAsRegSzWithTheirTerminatingZero) {
    const struct {
        QString text;
        QByteArray stored;
    } rows[] = {
        {QStringLiteral("-1"), QByteArray("-1\0", 3)},
        {QString(), QByteArray("\0", 1)},
        {QStringLiteral("C:\\Program Files\\Halvane\\halvane.exe"),
         QByteArray("C:\\Program Files\\Halvane\\halvane.exe") + '\0'},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(settings::writeStringValue(registry_, kRoot, QString(kOptionsKey),
                                               QStringLiteral("v"), row.text));
        const RawValue raw = rawValue(QString(kOptionsKey), "v");
        ASSERT_EQ(raw.result, ERROR_SUCCESS);
        EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(raw.data, row.stored) << raw.data.toHex().toStdString();
        EXPECT_EQ(
            settings::readStringValue(registry_, kRoot, QString(kOptionsKey), QStringLiteral("v")),
            row.text);
    }
}

TEST_F(WindowsRegistryValues, TextsAreInTheAnsiCodePage) {
    // Two letters outside ASCII. The expected values go through the local 8-bit code page, so
    // characters that this code page cannot hold are lost on both sides of the comparison alike.
    const QString text = QStringLiteral("Gr\u00fc\u00dfe");
    ASSERT_TRUE(settings::writeStringValue(registry_, kRoot, QString(kOptionsKey),
                                           QStringLiteral("v"), text));
    EXPECT_EQ(rawValue(QString(kOptionsKey), "v").data, text.toLocal8Bit() + '\0');
    EXPECT_EQ(
        settings::readStringValue(registry_, kRoot, QString(kOptionsKey), QStringLiteral("v")),
        QString::fromLocal8Bit(text.toLocal8Bit()));
}

TEST_F(WindowsRegistryValues, ValuesOfOtherTypesReadAsMissing) {
    const struct {
        const char* name;
        DWORD type;
        QByteArray data;
    } rows[] = {
        {"CheckBox1", REG_DWORD, QByteArray("\1\0\0\0", 4)},
        {"CheckBox2", REG_EXPAND_SZ, QByteArray("-1\0", 3)},
        {"CheckBox3", REG_BINARY, QByteArray("-1\0", 3)},
        {"CheckBox5", REG_MULTI_SZ, QByteArray("-1\0\0", 4)},
        {"CheckBox6", REG_QWORD, QByteArray(8, '\0')},
    };
    for (const auto& row : rows) {
        setRaw(QString(kOptionsKey), row.name, row.type, row.data);
        EXPECT_EQ(settings::readStringValue(registry_, kRoot, QString(kOptionsKey),
                                            QString::fromLatin1(row.name)),
                  std::nullopt)
            << row.name;
    }
    // The next write replaces the DWORD with a string, as on any Windows.
    ASSERT_TRUE(settings::writeStringValue(registry_, kRoot, QString(kOptionsKey),
                                           QStringLiteral("checkbox1"), QStringLiteral("0")));
    // Value names ignore letter case, so the write to "checkbox1" replaced "CheckBox1" in place of
    // adding a second value.
    const RawValue raw = rawValue(QString(kOptionsKey), "CheckBox1");
    EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(raw.data, QByteArray("0\0", 2));
}

TEST_F(WindowsRegistryValues, NamesCompareWithoutLetterCase) {
    // Every level of the key path, and the value name, differ in letter case from what the reader
    // uses.
    setRaw(QStringLiteral("SOFTWARE\\corvessa\\HALVANE_ZURI\\Options"), "Page", REG_SZ,
           QByteArray("2\0", 2));
    EXPECT_EQ(
        settings::readStringValue(registry_, kRoot, QString(kOptionsKey), QStringLiteral("page")),
        QStringLiteral("2"));
}

TEST_F(WindowsRegistryValues, MissingKeysAndValuesAndLongTexts) {
    // openKey returns 0 when the key cannot be opened.
    EXPECT_EQ(
        registry_.openKey(kRoot, QStringLiteral("Software\\Nowhere"), platform::kKeyQueryValue),
        0u);
    EXPECT_EQ(settings::readStringValue(registry_, kRoot, QString(kOptionsKey),
                                        QStringLiteral("missing")),
              std::nullopt);
    // Long enough that a first guess of the size would not do.
    const QString longText(60000, u'x');
    ASSERT_TRUE(settings::writeStringValue(registry_, kRoot, QString(kOptionsKey),
                                           QStringLiteral("long"), longText));
    EXPECT_EQ(
        settings::readStringValue(registry_, kRoot, QString(kOptionsKey), QStringLiteral("long")),
        longText);
}

TEST_F(WindowsRegistryValues, TypeAndSizeComeFromTheRegistry) {
    // Four bytes of a little-endian DWORD, 0x6050. queryValue must hand them back unchanged, with
    // no conversion.
    setRaw(QString(kOptionsKey), "Hk1", REG_DWORD, QByteArray("\x50\x60\0\0", 4));
    const platform::RegistryKey key =
        registry_.openKey(kRoot, QString(kOptionsKey), platform::kKeyQueryValue);
    ASSERT_NE(key, 0u);
    RegistryType type = RegistryType::None;
    std::uint32_t size = 0;
    ASSERT_TRUE(registry_.queryValueInfo(key, QStringLiteral("Hk1"), type, size));
    EXPECT_EQ(type, RegistryType::Dword);
    EXPECT_EQ(size, 4u);
    QByteArray data;
    ASSERT_TRUE(registry_.queryValue(key, QStringLiteral("Hk1"), data));
    EXPECT_EQ(data, QByteArray("\x50\x60\0\0", 4));
    // A value name that does not exist gives false.
    EXPECT_FALSE(registry_.queryValueInfo(key, QStringLiteral("Hk9"), type, size));
    registry_.closeKey(key);
}

TEST_F(WindowsRegistryValues, AKeyThatCannotBeCreatedIsAFailedWrite) {
    // The write cannot create its key, so it reports failure. Nothing was stored, so the read then
    // finds no value.
    const auto unwritable = scratch_.unwritable();
    EXPECT_FALSE(settings::writeStringValue(*unwritable, kRoot, QString(kOptionsKey),
                                            QStringLiteral("v"), QStringLiteral("x")));
    EXPECT_EQ(
        settings::readStringValue(*unwritable, kRoot, QString(kOptionsKey), QStringLiteral("v")),
        std::nullopt);
}

}  // namespace
}  // namespace halvane
