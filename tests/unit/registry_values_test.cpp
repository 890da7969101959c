// The registry string primitives and the stored forms of flags and integers.
#include "settings/registry_values.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "support/scratch_registry.h"

namespace halvane::settings {
namespace {

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryType;

// Every test in this file reads and writes under the machine root.
constexpr auto kRoot = RegistryRoot::LocalMachine;

// Passes every call on to the real registry back end and writes it down.
class RecordingRegistry final : public platform::RegistryOperations {
  public:
    // Keeps a reference to the inner back end, which must outlive this recorder.
    explicit RecordingRegistry(platform::RegistryOperations& inner) : inner_(inner) {}

    // One line per call, with the path or value name and the access mask in hex. The tests compare
    // whole sequences, so the order of calls matters.
    QStringList calls;
    // Successful opens and creates minus closes. Zero after an operation means it closed every key
    // it opened.
    int openKeys = 0;

    RegistryKey openKey(RegistryRoot root, const QString& path, std::uint32_t access) override {
        // The inner call runs first, so a failed open returning 0 is still logged but not counted.
        const RegistryKey key = inner_.openKey(root, path, access);
        calls << QStringLiteral("open(%1,0x%2)").arg(path).arg(access, 0, 16);
        openKeys += key != 0 ? 1 : 0;
        return key;
    }
    RegistryKey createKey(RegistryRoot root, const QString& path, std::uint32_t access) override {
        const RegistryKey key = inner_.createKey(root, path, access);
        calls << QStringLiteral("create(%1,0x%2)").arg(path).arg(access, 0, 16);
        openKeys += key != 0 ? 1 : 0;
        return key;
    }
    bool queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                        std::uint32_t& size) override {
        // Only the value name is logged, not the key handle.
        calls << QStringLiteral("info(%1)").arg(name);
        return inner_.queryValueInfo(key, name, type, size);
    }
    bool queryValue(RegistryKey key, const QString& name, QByteArray& data) override {
        calls << QStringLiteral("query(%1)").arg(name);
        return inner_.queryValue(key, name, data);
    }
    bool setValue(RegistryKey key, const QString& name, RegistryType type,
                  const QByteArray& data) override {
        // Logs the type as a number and the data size in bytes, not the contents. For example,
        // "-1" plus its terminator logs a size of 3.
        calls << QStringLiteral("set(%1,%2,%3)")
                     .arg(name)
                     .arg(static_cast<std::uint32_t>(type))
                     .arg(data.size());
        return inner_.setValue(key, name, type, data);
    }
    void closeKey(RegistryKey key) override {
        calls << QStringLiteral("close");
        // Decrements on every close, so closing a handle that was never counted would push the
        // counter below zero.
        openKeys -= 1;
        inner_.closeKey(key);
    }

  private:
    platform::RegistryOperations& inner_;
};

class RegistryValuesTest : public ::testing::Test {
  protected:
    // Stores a value of any type and data, as a hand edit or another program might.
    void putRaw(const QString& name, RegistryType type, const QByteArray& data) {
        const RegistryKey key =
            registry_.createKey(kRoot, QString(kOptionsKey), platform::kKeyAllAccess);
        // A fatal assertion in a void helper returns only from the helper, not from the calling
        // test.
        ASSERT_NE(key, 0u);
        ASSERT_TRUE(registry_.setValue(key, name, type, data));
        registry_.closeKey(key);
    }

    std::optional<QString> read(const QString& name) {
        // Goes through recording_, so its calls and open keys are logged; putRaw bypasses the
        // recorder.
        return readStringValue(recording_, kRoot, QString(kOptionsKey), name);
    }

    halvane::testing::ScratchRegistry scratch_;
    // Refers to the back end owned by scratch_, which is declared first; recording_ must come
    // after this to wrap it.
    platform::RegistryOperations& registry_ = scratch_.registry();
    RecordingRegistry recording_{registry_};
};

TEST_F(RegistryValuesTest, TextsReadBackAsWritten) {
    // The cases cover empty, quotes and backslashes, non-ASCII letters, a line break and a
    // 60000-character text.
    const QString texts[] = {
        QString(),
        QStringLiteral("-1"),
        QStringLiteral("C:\\Program Files\\Halvane\\halvane.exe"),
        QStringLiteral("\"quoted\" and \\ back"),
        QStringLiteral("Gr\u00fc\u00dfe \u2713"),
        QStringLiteral("two\nlines"),
        QString(60000, u'x'),
    };
    for (const QString& text : texts) {
        ASSERT_TRUE(
            writeStringValue(recording_, kRoot, QString(kOptionsKey), QStringLiteral("v"), text));
        // Whatever the 8-bit encoding holds: all of it on Linux (UTF-8); on Windows the ANSI
        // registry calls change what the code page lacks, as they do for every program.
        const QString storable = QString::fromLocal8Bit(text.toLocal8Bit());
        EXPECT_EQ(read(QStringLiteral("v")), storable) << text.left(40).toStdString();
    }
    // Counted across all seven writes and reads.
    EXPECT_EQ(recording_.openKeys, 0) << "every key is closed again";
}

TEST_F(RegistryValuesTest, WritingMakesTheCallsOfTheRegistryInterface) {
    ASSERT_TRUE(writeStringValue(recording_, kRoot, QString(kProductKey), QStringLiteral("p1"),
                                 QStringLiteral("-1")));
    // A write is one create with the logged access mask, one set, then a close. The size 3 is the
    // two characters of "-1" plus the terminating zero.
    EXPECT_EQ(recording_.calls,
              (QStringList{QStringLiteral("create(Software\\Corvessa\\Halvane_Zuri,0xf003f)"),
                           QStringLiteral("set(p1,1,3)"), QStringLiteral("close")}));
    recording_.calls.clear();
    // "P1" finds the value written as "p1", so value names are matched without regard to case.
    EXPECT_EQ(readStringValue(recording_, kRoot, QString(kProductKey), QStringLiteral("P1")),
              QStringLiteral("-1"));
    // A read opens for querying only, asks for type and size first, and only then fetches the
    // data.
    EXPECT_EQ(recording_.calls,
              (QStringList{QStringLiteral("open(Software\\Corvessa\\Halvane_Zuri,0x1)"),
                           QStringLiteral("info(P1)"), QStringLiteral("query(P1)"),
                           QStringLiteral("close")}));
}

TEST_F(RegistryValuesTest, OnlyStringValuesAreRead) {
    // The same text stored as an expanding string or a multi-string is rejected just like a DWORD
    // or binary data: only the plain string type is read.
    putRaw(QStringLiteral("dword"), RegistryType::Dword, QByteArray("\1\0\0\0", 4));
    putRaw(QStringLiteral("expand"), RegistryType::ExpandString, QByteArray("-1\0", 3));
    putRaw(QStringLiteral("binary"), RegistryType::Binary, QByteArray("-1\0", 3));
    putRaw(QStringLiteral("multi"), RegistryType::MultiString, QByteArray("-1\0\0", 4));
    for (const char* name : {"dword", "expand", "binary", "multi", "missing"}) {
        EXPECT_EQ(read(QString::fromUtf8(name)), std::nullopt) << name;
    }
    // A key that does not exist reads as nullopt, and the failed open leaves no key counted as
    // open.
    EXPECT_EQ(readStringValue(recording_, kRoot, QStringLiteral("Software\\Nowhere"),
                              QStringLiteral("v")),
              std::nullopt);
    EXPECT_EQ(recording_.openKeys, 0) << "every key is closed again";
}

TEST_F(RegistryValuesTest, ADwordCountsAsMissingAndIsReplacedByTheNextWrite) {
    // A DWORD, as another program might store a flag, reads as missing rather than being
    // converted.
    putRaw(QStringLiteral("CheckBox1"), RegistryType::Dword, QByteArray("\0\0\0\0", 4));
    EXPECT_EQ(read(QStringLiteral("CheckBox1")), std::nullopt);
    // Written as "checkbox1", it replaces the DWORD under "CheckBox1": same name, different case,
    // now a string of 3 bytes.
    ASSERT_TRUE(writeStringValue(recording_, kRoot, QString(kOptionsKey),
                                 QStringLiteral("checkbox1"), QStringLiteral("-1")));
    EXPECT_EQ(read(QStringLiteral("CheckBox1")), QStringLiteral("-1"));
    RegistryType type{};
    std::uint32_t size = 0;
    const RegistryKey key =
        registry_.openKey(kRoot, QString(kOptionsKey), platform::kKeyQueryValue);
    ASSERT_TRUE(registry_.queryValueInfo(key, QStringLiteral("CheckBox1"), type, size));
    registry_.closeKey(key);
    EXPECT_EQ(type, RegistryType::String);
    EXPECT_EQ(size, 3u);
}

// The last stored byte is taken for the terminating zero and dropped, whatever it is.
TEST_F(RegistryValuesTest, TheLastByteOfTheDataIsTheTerminator) {
    const struct {
        QByteArray data;
        QString text;
    } rows[] = {
        {QByteArray("abc\0", 4), QStringLiteral("abc")},
        // Raw data with no zero after it: Windows would count a zero that follows the given
        // bytes in, as if the caller had forgotten it.
        {QByteArray::fromRawData("abcX", 3), QStringLiteral("ab")},
        {QByteArray("\0", 1), QString()},
        {QByteArray(), QString()},
        {QByteArray("a\0b\0", 4), QStringLiteral("a") + QChar(0) + QStringLiteral("b")},
    };
    for (const auto& row : rows) {
        // Each row overwrites "v". A zero inside the data is kept as QChar(0); only the last byte
        // is dropped, and empty data reads as an empty string, not nullopt.
        putRaw(QStringLiteral("v"), RegistryType::String, row.data);
        EXPECT_EQ(read(QStringLiteral("v")), row.text) << row.data.toHex().toStdString();
    }
}

TEST_F(RegistryValuesTest, AbsurdlyLongTextsAreUnreadable) {
    // Exactly kMaxStoredTextBytes bytes including the terminator, which still reads back as
    // kMaxStoredTextBytes - 1 characters; "larger" is one byte over.
    const QByteArray largest = QByteArray(kMaxStoredTextBytes - 1, '7') + '\0';
    putRaw(QStringLiteral("largest"), RegistryType::String, largest);
    putRaw(QStringLiteral("larger"), RegistryType::String, '7' + largest);
    EXPECT_EQ(read(QStringLiteral("largest"))->size(), qsizetype{kMaxStoredTextBytes - 1});
    EXPECT_EQ(read(QStringLiteral("larger")), std::nullopt);
    // The size from the info call is checked before any query, so the oversized data is never
    // fetched.
    EXPECT_EQ(recording_.calls.filter(QStringLiteral("query(larger)")), QStringList())
        << "the data of a value that is too large is never fetched";
}

TEST_F(RegistryValuesTest, AFailedCreateIsAFailedWrite) {
    // A back end whose creates fail; the recorder wraps it so the test sees which calls were
    // attempted.
    const auto unwritable = scratch_.unwritable();
    RecordingRegistry recording(*unwritable);
    EXPECT_FALSE(writeStringValue(recording, kRoot, QString(kOptionsKey), QStringLiteral("v"),
                                  QStringLiteral("x")));
    // After a failed create nothing more is called: no set and no close.
    EXPECT_EQ(recording.calls, QStringList{QStringLiteral("create(%1,0xf003f)").arg(kOptionsKey)});
    EXPECT_EQ(readStringValue(recording, kRoot, QString(kOptionsKey), QStringLiteral("v")),
              std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Stored forms

TEST(StoredForms, Flags) {
    // Any integer text counts, even one beyond every integer type: nonzero is true and any
    // spelling of zero is false. True and False match in any case. Spaces or tabs may surround a
    // value, but a trailing line break, a sign other than a leading minus, decimals, exponents,
    // hex, inner spaces and non-ASCII digits give nullopt.
    const struct {
        const char* text;
        std::optional<bool> value;
    } rows[] = {
        {"-1", true},
        {"0", false},
        {"1", true},
        {"2", true},
        {"-0", false},
        {"000", false},
        {"-2147483649", true},
        {"99999999999999999999999", true},
        {"00000000000000000000000", false},
        {"True", true},
        {"TRUE", true},
        {"true", true},
        {"False", false},
        {"fAlSe", false},
        {" -1 ", true},
        {"\t0\t", false},
        {" True", true},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1", std::nullopt},
        {"- 1", std::nullopt},
        {"1 0", std::nullopt},
        {"yes", std::nullopt},
        {"Truee", std::nullopt},
        {"T", std::nullopt},
        {"\xD9\xA1", std::nullopt},  // ARABIC-INDIC DIGIT ONE
        {"1\n", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseStoredBool(QString::fromUtf8(row.text)), row.value)
            << "\"" << row.text << "\"";
    }
    for (const bool value : {true, false}) {
        EXPECT_EQ(parseStoredBool(formatStoredBool(value)), value);
    }
    // True is stored as "-1", not "1".
    EXPECT_EQ(formatStoredBool(true), QStringLiteral("-1"));
    EXPECT_EQ(formatStoredBool(false), QStringLiteral("0"));
}

TEST(StoredForms, Integers) {
    // Unlike flags, integers must fit in an int: one past either end gives nullopt, while leading
    // zeros, "-0" and surrounding spaces or tabs are accepted. The lowest value is written as
    // -2147483647 - 1 because 2147483648 does not fit in an int.
    const struct {
        const char* text;
        std::optional<int> value;
    } rows[] = {
        {"0", 0},
        {"-1", -1},
        {"24656", 24656},
        {"007", 7},
        {"-0", 0},
        {"00000000000000000000042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {" 12 ", 12},
        {"\t-3", -3},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"+5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"- 1", std::nullopt},
        {"True", std::nullopt},
        {"\xD9\xA1", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // FULLWIDTH DIGIT ONE
    };
    for (const auto& row : rows) {
        EXPECT_EQ(parseStoredInt(QString::fromUtf8(row.text)), row.value)
            << "\"" << row.text << "\"";
    }
}

}  // namespace
}  // namespace halvane::settings
