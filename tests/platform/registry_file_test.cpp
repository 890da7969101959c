// The registry file: its text format, its names and types, and the safety of its writes.
#include "platform/linux/registry_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>

namespace halvane::platform {
namespace {

constexpr auto kRoot = RegistryRoot::LocalMachine;
constexpr std::uint32_t kSetValueOnly = 0x0002;

struct StoredValue {
    RegistryType type = RegistryType::None;
    QByteArray data;
    bool operator==(const StoredValue&) const = default;
};

void PrintTo(const StoredValue& value, std::ostream* os) {
    *os << "type " << static_cast<std::uint32_t>(value.type) << ", data \""
        << value.data.toHex(' ').toStdString() << "\"";
}

QByteArray sz(const char* text) {
    QByteArray data(text);
    data.append('\0');
    return data;
}

std::optional<StoredValue> readValue(RegistryOperations& registry, const QString& keyPath,
                                     const QString& name) {
    const RegistryKey key = registry.openKey(kRoot, keyPath, kKeyQueryValue);
    if (key == 0) {
        return std::nullopt;
    }
    StoredValue value;
    std::uint32_t size = 0;
    std::optional<StoredValue> result;
    if (registry.queryValueInfo(key, name, value.type, size) &&
        registry.queryValue(key, name, value.data)) {
        EXPECT_EQ(size, static_cast<std::uint32_t>(value.data.size()));
        result = value;
    }
    registry.closeKey(key);
    return result;
}

bool writeValue(RegistryOperations& registry, const QString& keyPath, const QString& name,
                RegistryType type, const QByteArray& data) {
    const RegistryKey key = registry.createKey(kRoot, keyPath, kKeyAllAccess);
    if (key == 0) {
        return false;
    }
    const bool ok = registry.setValue(key, name, type, data);
    registry.closeKey(key);
    return ok;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList corruptCopies(const QString& path) {
    const QFileInfo info(path);
    return QDir(info.path())
        .entryList({info.fileName() + QStringLiteral(".corrupt-*")}, QDir::Files);
}

// Runs the call with stderr going to a file, and gives what was written there.
template <typename Call>
QString captureStderr(Call call) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("stderr")));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int target = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(target, STDERR_FILENO);
    ::close(target);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    return QString::fromLocal8Bit(fileBytes(QString::fromLocal8Bit(path)));
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

ino_t inodeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

class RegistryFileTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString file() const { return dir_.filePath(QStringLiteral("halvane/registry.reg")); }

    QTemporaryDir dir_;
};

// ---------------------------------------------------------------------------------------------
// Reading files

const QByteArray kHead = "Windows Registry Editor Version 5.00\n\n";

struct ParseCase {
    const char* label;
    QByteArray text;
    const char* key;
    const char* name;
    StoredValue expected;
};

void PrintTo(const ParseCase& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFileParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RegistryFileParse, ReadsTheValue) {
    const ParseCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    putFile(path, row.text);
    RegistryFile registry(path);
    std::optional<StoredValue> value;
    const QString errors = captureStderr([&] {
        value = readValue(registry, QString::fromUtf8(row.key), QString::fromUtf8(row.name));
    });
    EXPECT_EQ(value, row.expected);
    EXPECT_EQ(errors, QString());
    EXPECT_TRUE(corruptCopies(path).isEmpty());
    EXPECT_EQ(fileBytes(path), row.text) << "reading never changes the file";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryFileParse,
    ::testing::Values(
        ParseCase{"plain text",
                  kHead + "[HKEY_LOCAL_MACHINE\\Software\\A]\n\"v\"=\"hello\"\n",
                  "Software\\A",
                  "v",
                  {RegistryType::String, sz("hello")}},
        ParseCase{"escaped quotes and backslashes in the data",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"C:\\\\Program Files\\\\\\\"x\\\"\"\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("C:\\Program Files\\\"x\"")}},
        ParseCase{"escapes in the value name",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"we\\\"ird\\\\name\"=\"1\"\n",
                  "A",
                  "we\"ird\\name",
                  {RegistryType::String, sz("1")}},
        ParseCase{"a backslash before another character is kept",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"a\\b\\n\"\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("a\\b\\n")}},
        ParseCase{"empty text",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"\"\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("")}},
        ParseCase{"default value",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n@=\"def\"\n",
                  "A",
                  "",
                  {RegistryType::String, sz("def")}},
        ParseCase{"a value named @ is not the default value",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n@=\"def\"\n\"@\"=\"at\"\n",
                  "A",
                  "@",
                  {RegistryType::String, sz("at")}},
        ParseCase{
            "non-ASCII text is UTF-8",
            kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"Gr\xC3\xBC\xC3\x9F\x65 \xE2\x9C\x93\"\n",
            "A",
            "v",
            {RegistryType::String, sz("Gr\xC3\xBC\xC3\x9F\x65 \xE2\x9C\x93")}},
        ParseCase{"dword",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=dword:0000002a\n",
                  "A",
                  "v",
                  {RegistryType::Dword, QByteArray("\x2a\0\0\0", 4)}},
        ParseCase{"dword in capitals",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=DWORD:FFFFFFFE\n",
                  "A",
                  "v",
                  {RegistryType::Dword, QByteArray("\xfe\xff\xff\xff", 4)}},
        ParseCase{"binary",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex:01,ff,00\n",
                  "A",
                  "v",
                  {RegistryType::Binary, QByteArray("\x01\xff\x00", 3)}},
        ParseCase{"empty binary",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex:\n",
                  "A",
                  "v",
                  {RegistryType::Binary, QByteArray()}},
        ParseCase{"typed hex keeps its type",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex(2):41,00,00,00\n",
                  "A",
                  "v",
                  {RegistryType::ExpandString, QByteArray("A\0\0\0", 4)}},
        ParseCase{"unknown type is kept",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex(1234abcd):aa\n",
                  "A",
                  "v",
                  {static_cast<RegistryType>(0x1234abcdu), QByteArray("\xaa", 1)}},
        ParseCase{"REG_SZ written as hex(1)",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex(1):61,0a,62\n",
                  "A",
                  "v",
                  {RegistryType::String, QByteArray("a\nb")}},
        ParseCase{"hex list continued over lines",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex(7):61,00,\\\n  62,00,\\\n\t00,00\n",
                  "A",
                  "v",
                  {RegistryType::MultiString, QByteArray("a\0b\0\0\0", 6)}},
        ParseCase{"comments and blank lines",
                  kHead + "; made by hand\n\n[HKEY_LOCAL_MACHINE\\A]\n; a note\n\n  \n"
                          "\"v\"=\"x\"\n\n; end\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("x")}},
        ParseCase{"CRLF line ends",
                  "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n"
                  "\"v\"=\"x\"\r\n\"w\"=hex:01,\\\r\n  02\r\n",
                  "A",
                  "w",
                  {RegistryType::Binary, QByteArray("\x01\x02", 2)}},
        ParseCase{"blanks around the equals sign and at line ends",
                  kHead + "  [HKEY_LOCAL_MACHINE\\A]  \n  \"v\" = \"x\"  \n",
                  "A",
                  "v",
                  {RegistryType::String, sz("x")}},
        ParseCase{"key and value names in another case",
                  kHead + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvessa]\n\"CheckBox1\"=\"-1\"\n",
                  "software\\CORVESSA",
                  "checkbox1",
                  {RegistryType::String, sz("-1")}},
        ParseCase{"the same key twice is one key",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"1\"\n\n[HKEY_LOCAL_MACHINE\\a]\n"
                          "\"w\"=\"2\"\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("1")}},
        ParseCase{"the later of two lines for a value wins",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"1\"\n\"V\"=dword:00000002\n",
                  "A",
                  "v",
                  {RegistryType::Dword, QByteArray("\2\0\0\0", 4)}},
        ParseCase{"cut at a line end, without the last line break",
                  kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\"",
                  "A",
                  "v",
                  {RegistryType::String, sz("x")}},
        ParseCase{"old REGEDIT4 header",
                  "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\"\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("x")}},
        ParseCase{"UTF-8 byte order mark",
                  "\xEF\xBB\xBF" + kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\"\n",
                  "A",
                  "v",
                  {RegistryType::String, sz("x")}},
        ParseCase{"UTF-16 file as regedit exports it",
                  [] {
                      const QString text = QStringLiteral(
                          "Windows Registry Editor Version 5.00\r\n\r\n"
                          "[HKEY_LOCAL_MACHINE\\A]\r\n\"v\"=\"\u00e9t\u00e9\"\r\n");
                      QByteArray bytes("\xFF\xFE");
                      for (QChar c : text) {
                          bytes.append(static_cast<char>(c.unicode() & 0xFF));
                          bytes.append(static_cast<char>(c.unicode() >> 8));
                      }
                      return bytes;
                  }(),
                  "A",
                  "v",
                  {RegistryType::String, sz("\xC3\xA9t\xC3\xA9")}},
        ParseCase{"keys with odd characters",
                  kHead + "[HKEY_LOCAL_MACHINE\\A [b] \\c;d=\"e\"]\n\"v\"=\"x\"\n",
                  "A [b] \\c;d=\"e\"",
                  "v",
                  {RegistryType::String, sz("x")}}));

// Files that can't be read as a registry file: kept aside, never overwritten, and the
// registry starts empty.
struct DamagedCase {
    const char* label;
    QByteArray text;
};

void PrintTo(const DamagedCase& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFileDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(RegistryFileDamaged, IsKeptAsideAndTheRegistryStartsEmpty) {
    const DamagedCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    putFile(path, row.text);
    RegistryFile registry(path);

    std::optional<StoredValue> value;
    const QString errors = captureStderr(
        [&] { value = readValue(registry, QStringLiteral("A"), QStringLiteral("v")); });
    EXPECT_EQ(value, std::nullopt);
    const QStringList copies = corruptCopies(path);
    ASSERT_EQ(copies.size(), 1);
    const QString aside = dir.filePath(copies.first());
    EXPECT_EQ(fileBytes(aside), row.text);
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(aside)) << errors.toStdString();

    // Writing afterwards starts a new file and leaves the damaged one alone.
    EXPECT_TRUE(writeValue(registry, QStringLiteral("B"), QStringLiteral("w"), RegistryType::String,
                           sz("new")));
    EXPECT_EQ(fileBytes(aside), row.text);
    EXPECT_EQ(corruptCopies(path).size(), 1);
    RegistryFile again(path);
    EXPECT_EQ(readValue(again, QStringLiteral("B"), QStringLiteral("w")),
              (StoredValue{RegistryType::String, sz("new")}));
    EXPECT_EQ(readValue(again, QStringLiteral("A"), QStringLiteral("v")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryFileDamaged,
    ::testing::Values(
        DamagedCase{"no header", "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\"\n"},
        DamagedCase{"another file", "[Desktop Entry]\nName=x\n"},
        DamagedCase{"binary garbage", QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0\xff", 11)},
        DamagedCase{"cut inside a text", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"hel"},
        DamagedCase{"cut inside a value name", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v"},
        DamagedCase{"cut inside a key name", kHead + "[HKEY_LOCAL_MACHINE\\A"},
        DamagedCase{"cut after a hex continuation",
                    kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex:01,02,\\\n"},
        DamagedCase{"cut inside a hex byte", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex:01,0"},
        DamagedCase{"cut after a hex comma", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex:01,"},
        DamagedCase{"cut inside a UTF-8 character",
                    kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"\xC3"},
        DamagedCase{"invalid UTF-8", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"\xff\xfe\"\n"},
        DamagedCase{"value before any key", kHead + "\"v\"=\"x\"\n"},
        DamagedCase{"stray line", kHead + "[HKEY_LOCAL_MACHINE\\A]\nv=x\n"},
        DamagedCase{"bad dword", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=dword:12345678x\n"},
        DamagedCase{"dword too long", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=dword:123456789\n"},
        DamagedCase{"unknown value form", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=qword:1\n"},
        DamagedCase{"text after the value", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\" y\n"},
        DamagedCase{"missing equals sign", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\" \"x\"\n"},
        DamagedCase{"empty key name", kHead + "[]\n"},
        DamagedCase{"bad hex type", kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=hex(zz):00\n"}));

TEST_F(RegistryFileTest, EmptyAndMissingFilesReadAsEmptyWithoutBeingTouched) {
    RegistryFile missing(file());
    EXPECT_EQ(missing.openKey(kRoot, QStringLiteral("Software"), kKeyQueryValue), 0u);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file()).path())) << "reading creates nothing";

    for (const QByteArray& text :
         {QByteArray(), QByteArray(" \n\r\n\t"), QByteArray("\xEF\xBB\xBF\n"), kHead}) {
        putFile(file(), text);
        RegistryFile registry(file());
        EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("Software"), kKeyQueryValue), 0u);
        EXPECT_TRUE(corruptCopies(file()).isEmpty());
        EXPECT_TRUE(writeValue(registry, QStringLiteral("A"), QStringLiteral("v"),
                               RegistryType::String, sz("x")));
        EXPECT_TRUE(corruptCopies(file()).isEmpty());
    }
}

TEST_F(RegistryFileTest, KeysAboveAKeyExistEvenWhenTheFileLeavesThemOut) {
    putFile(file(), kHead + "[HKEY_LOCAL_MACHINE\\A\\B\\C]\n\"v\"=\"x\"\n");
    RegistryFile registry(file());
    for (const char* path : {"A", "a\\b", "A\\B\\C", "\\A\\B\\", ""}) {
        const RegistryKey key = registry.openKey(kRoot, QString::fromUtf8(path), kKeyQueryValue);
        EXPECT_NE(key, 0u) << path;
        registry.closeKey(key);
    }
    EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("A\\B\\C\\D"), kKeyQueryValue), 0u);
    EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("B"), kKeyQueryValue), 0u);
}

// ---------------------------------------------------------------------------------------------
// Writing and reading back

struct RoundTripCase {
    const char* label;
    const char* name;
    StoredValue value;
};

void PrintTo(const RoundTripCase& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RegistryFileRoundTrip, ReadsBackByteForByteInAnotherInstance) {
    const RoundTripCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    const QString name = QString::fromUtf8(row.name);
    {
        RegistryFile registry(path);
        ASSERT_TRUE(
            writeValue(registry, QStringLiteral("K"), name, row.value.type, row.value.data));
        ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("after"),
                               RegistryType::String, sz("z")));
        EXPECT_EQ(readValue(registry, QStringLiteral("K"), name), row.value);
    }
    RegistryFile reopened(path);
    EXPECT_EQ(readValue(reopened, QStringLiteral("K"), name), row.value);
    EXPECT_EQ(readValue(reopened, QStringLiteral("K"), QStringLiteral("after")),
              (StoredValue{RegistryType::String, sz("z")}));
    EXPECT_TRUE(corruptCopies(path).isEmpty());
    for (const QByteArray& line : fileBytes(path).split('\n')) {
        EXPECT_LE(line.size(), 80 + static_cast<qsizetype>(qstrlen(row.name)) * 2)
            << line.left(100).toStdString();
    }
}

QByteArray pattern(qsizetype size) {
    QByteArray data(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        data[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    return data;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryFileRoundTrip,
    ::testing::Values(
        RoundTripCase{"plain text", "v", {RegistryType::String, sz("-1")}},
        RoundTripCase{
            "quotes and backslashes", "v", {RegistryType::String, sz("C:\\a \"b\"\\\\ \\\"")}},
        RoundTripCase{"text ending in a backslash", "v", {RegistryType::String, sz("C:\\")}},
        RoundTripCase{"line breaks", "v", {RegistryType::String, sz("one\ntwo\r\nthree")}},
        RoundTripCase{"tabs and non-ASCII",
                      "v",
                      {RegistryType::String, sz("\tGr\xC3\xBC\xC3\x9F\x65 \xF0\x9F\x98\x80")}},
        RoundTripCase{"text without a terminating zero", "v", {RegistryType::String, "abc"}},
        RoundTripCase{
            "text with an inner zero", "v", {RegistryType::String, QByteArray("a\0b\0", 4)}},
        RoundTripCase{
            "text that is not UTF-8", "v", {RegistryType::String, QByteArray("\xff\xfe\0", 3)}},
        RoundTripCase{"string of no bytes", "v", {RegistryType::String, QByteArray()}},
        RoundTripCase{"empty text", "v", {RegistryType::String, sz("")}},
        RoundTripCase{"dword", "v", {RegistryType::Dword, QByteArray("\x78\x56\x34\x12", 4)}},
        RoundTripCase{"dword of the wrong size", "v", {RegistryType::Dword, QByteArray("\1\2", 2)}},
        RoundTripCase{"qword", "v", {RegistryType::Qword, QByteArray("\1\2\3\4\5\6\7\x08", 8)}},
        RoundTripCase{"empty binary", "v", {RegistryType::Binary, QByteArray()}},
        RoundTripCase{"binary over many lines", "v", {RegistryType::Binary, pattern(1000)}},
        RoundTripCase{"the largest value",
                      "v",
                      {RegistryType::Binary, pattern(RegistryFile::kMaxValueBytes)}},
        RoundTripCase{
            "unknown type", "v", {static_cast<RegistryType>(0xdeadbeefu), QByteArray("\0\1", 2)}},
        RoundTripCase{"REG_NONE", "v", {RegistryType::None, QByteArray("x")}},
        RoundTripCase{"default value", "", {RegistryType::String, sz("def")}},
        RoundTripCase{"name that looks like the default", "@", {RegistryType::String, sz("at")}},
        RoundTripCase{"odd name", "we\"ird\\ [name]=; #", {RegistryType::String, sz("x")}},
        RoundTripCase{"non-ASCII name", "\xC3\xA9t\xC3\xA9", {RegistryType::String, sz("x")}}));

TEST_F(RegistryFileTest, WritesTheExportFormat) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("Software\\Corvessa\\Halvane_Zuri\\options"),
                           QStringLiteral("CheckBox1"), RegistryType::String, sz("-1")));
    ASSERT_TRUE(writeValue(registry, QStringLiteral("Software\\Corvessa\\Halvane_Zuri"),
                           QStringLiteral("p1"), RegistryType::String, sz("C:\\\"q\"")));
    ASSERT_TRUE(writeValue(registry, QStringLiteral("Software\\Corvessa\\Halvane_Zuri"),
                           QStringLiteral("n"), RegistryType::Dword, QByteArray("\x2a\0\0\0", 4)));
    ASSERT_TRUE(writeValue(registry, QStringLiteral("Software\\Corvessa\\Halvane_Zuri"), QString(),
                           RegistryType::Binary, QByteArray("\x01\xab", 2)));
    ASSERT_TRUE(writeValue(registry, QStringLiteral("Software\\Corvessa\\Halvane_Zuri"),
                           QStringLiteral("m"), RegistryType::MultiString, QByteArray("a\0\0", 3)));
    EXPECT_EQ(fileBytes(file()),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Corvessa]\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri]\n"
              "\"p1\"=\"C:\\\\\\\"q\\\"\"\n"
              "\"n\"=dword:0000002a\n"
              "@=hex:01,ab\n"
              "\"m\"=hex(7):61,00,00\n"
              "\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri\\options]\n"
              "\"CheckBox1\"=\"-1\"\n"
              "\n");
}

TEST_F(RegistryFileTest, NamesKeepTheSpellingTheyWereFirstWrittenWith) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("Software\\Corvessa"),
                           QStringLiteral("CheckBox1"), RegistryType::String, sz("-1")));
    ASSERT_TRUE(writeValue(registry, QStringLiteral("SOFTWARE\\corvessa\\New"),
                           QStringLiteral("CHECKBOX1"), RegistryType::String, sz("1")));
    ASSERT_TRUE(writeValue(registry, QStringLiteral("software\\CORVESSA"),
                           QStringLiteral("checkbox1"), RegistryType::String, sz("0")));
    const QByteArray text = fileBytes(file());
    EXPECT_TRUE(text.contains("[HKEY_LOCAL_MACHINE\\Software\\Corvessa]\n\"CheckBox1\"=\"0\"\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\New]\n\"CHECKBOX1\""))
        << text.toStdString();
    EXPECT_EQ(text.count("Corvessa]"), 1);
    EXPECT_EQ(text.toLower().count("checkbox1"), 2);
}

TEST_F(RegistryFileTest, AValueKeepsTheTypeItWasLastWrittenWith) {
    RegistryFile registry(file());
    const QString key = QStringLiteral("K");
    ASSERT_TRUE(writeValue(registry, key, QStringLiteral("v"), RegistryType::Dword,
                           QByteArray("\1\0\0\0", 4)));
    RegistryFile other(file());
    EXPECT_EQ(readValue(other, key, QStringLiteral("V")),
              (StoredValue{RegistryType::Dword, QByteArray("\1\0\0\0", 4)}));
    ASSERT_TRUE(writeValue(registry, key, QStringLiteral("V"), RegistryType::String, sz("1")));
    EXPECT_EQ(readValue(other, key, QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("1")}));
}

// ---------------------------------------------------------------------------------------------
// Keys and handles

TEST_F(RegistryFileTest, HandlesFollowTheRulesOfRegistryHandles) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
    RegistryType type{};
    std::uint32_t size = 0;
    QByteArray data;

    // Opened for query only: no writes.
    const RegistryKey readOnly = registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue);
    ASSERT_NE(readOnly, 0u);
    EXPECT_FALSE(registry.setValue(readOnly, QStringLiteral("v"), RegistryType::String, sz("y")));
    registry.closeKey(readOnly);

    // Opened for setting only: no queries.
    const RegistryKey writeOnly = registry.createKey(kRoot, QStringLiteral("K"), kSetValueOnly);
    ASSERT_NE(writeOnly, 0u);
    EXPECT_FALSE(registry.queryValueInfo(writeOnly, QStringLiteral("v"), type, size));
    EXPECT_TRUE(registry.setValue(writeOnly, QStringLiteral("v"), RegistryType::String, sz("y")));
    registry.closeKey(writeOnly);

    // Closed or never opened.
    const RegistryKey closed = registry.openKey(kRoot, QStringLiteral("K"), kKeyAllAccess);
    registry.closeKey(closed);
    for (const RegistryKey key : {closed, RegistryKey{0}, RegistryKey{12345}}) {
        EXPECT_FALSE(registry.queryValueInfo(key, QStringLiteral("v"), type, size));
        EXPECT_FALSE(registry.queryValue(key, QStringLiteral("v"), data));
        EXPECT_FALSE(registry.setValue(key, QStringLiteral("v"), RegistryType::String, sz("z")));
        registry.closeKey(key);
    }

    // A missing value in an existing key.
    const RegistryKey open = registry.openKey(kRoot, QStringLiteral("k"), kKeyQueryValue);
    EXPECT_FALSE(registry.queryValueInfo(open, QStringLiteral("missing"), type, size));
    EXPECT_FALSE(registry.queryValue(open, QStringLiteral("missing"), data));
    registry.closeKey(open);

    // Two handles on the same key are independent.
    const RegistryKey first = registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue);
    const RegistryKey second = registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue);
    EXPECT_NE(first, second);
    registry.closeKey(first);
    EXPECT_TRUE(registry.queryValue(second, QStringLiteral("v"), data));
    EXPECT_EQ(data, sz("y"));
    registry.closeKey(second);

    EXPECT_EQ(registry.openKey(static_cast<RegistryRoot>(0x80000001u), QStringLiteral("K"),
                               kKeyQueryValue),
              0u);
}

TEST_F(RegistryFileTest, CreatingAKeyStoresItAndItsParentsOnce) {
    RegistryFile registry(file());
    const RegistryKey key = registry.createKey(kRoot, QStringLiteral("A\\B\\C"), kKeyAllAccess);
    ASSERT_NE(key, 0u);
    registry.closeKey(key);
    RegistryFile other(file());
    for (const char* path : {"A", "A\\B", "A\\B\\C"}) {
        const RegistryKey opened = other.openKey(kRoot, QString::fromUtf8(path), kKeyQueryValue);
        EXPECT_NE(opened, 0u) << path;
        other.closeKey(opened);
    }
    const ino_t before = inodeOf(file());
    registry.closeKey(registry.createKey(kRoot, QStringLiteral("a\\b\\c"), kKeyAllAccess));
    EXPECT_EQ(inodeOf(file()), before) << "an existing key is not written again";
}

// Names and sizes that the file cannot hold are refused; nothing breaks.
TEST_F(RegistryFileTest, RefusesWhatItCannotStore) {
    RegistryFile registry(file());
    const RegistryKey key = registry.createKey(kRoot, QStringLiteral("K"), kKeyAllAccess);
    ASSERT_NE(key, 0u);
    for (const QString& name :
         {QStringLiteral("line\nbreak"), QStringLiteral("car\rriage"),
          QStringLiteral("ze") + QChar(0) + QStringLiteral("ro"), QString(16384, u'n')}) {
        EXPECT_FALSE(registry.setValue(key, name, RegistryType::String, sz("x")));
    }
    EXPECT_TRUE(registry.setValue(key, QString(16383, u'n'), RegistryType::String, sz("x")));
    EXPECT_FALSE(registry.setValue(key, QStringLiteral("big"), RegistryType::Binary,
                                   QByteArray(RegistryFile::kMaxValueBytes + 1, 'x')));
    registry.closeKey(key);

    for (const QString& path :
         {QStringLiteral("A\\line\nbreak"), QStringLiteral("A\\") + QString(256, u'k')}) {
        EXPECT_EQ(registry.createKey(kRoot, path, kKeyAllAccess), 0u);
        EXPECT_EQ(registry.openKey(kRoot, path, kKeyQueryValue), 0u);
    }
    RegistryFile reopened(file());
    EXPECT_EQ(readValue(reopened, QStringLiteral("K"), QStringLiteral("big")), std::nullopt);
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Safety of the file

TEST_F(RegistryFileTest, CreatesPrivateFolderAndFile) {
    const mode_t savedMask = ::umask(0);
    const QString path = dir_.filePath(QStringLiteral("config/halvane/registry.reg"));
    RegistryFile registry(path);
    const bool written = writeValue(registry, QStringLiteral("K"), QStringLiteral("v"),
                                    RegistryType::String, sz("x"));
    ::umask(savedMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(modeOf(dir_.filePath(QStringLiteral("config/halvane"))), 0700u);
    EXPECT_EQ(modeOf(dir_.filePath(QStringLiteral("config"))), 0700u);
}

TEST_F(RegistryFileTest, ReplacesTheFileInsteadOfRewritingIt) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("old")));
    const QByteArray before = fileBytes(file());
    // A second name for the file as it is now: a write in place would change it too.
    const QString link = dir_.filePath(QStringLiteral("snapshot"));
    ASSERT_EQ(::link(QFile::encodeName(file()).constData(), QFile::encodeName(link).constData()),
              0);
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("new")));
    EXPECT_EQ(fileBytes(link), before);
    EXPECT_NE(fileBytes(file()), before);
    EXPECT_EQ(modeOf(file()), 0600u);
    EXPECT_EQ(QDir(QFileInfo(file()).path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("registry.reg"), QStringLiteral("registry.reg.lock")}))
        << "no temporary file is left behind";
}

// What a writer killed in the middle of a write leaves behind: a partial temporary file.
TEST_F(RegistryFileTest, APartialTemporaryFileIsIgnoredAndReplaced) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
    putFile(file() + QStringLiteral(".tmp"), kHead + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"par");
    RegistryFile other(file());
    EXPECT_EQ(readValue(other, QStringLiteral("K"), QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("x")}));
    ASSERT_TRUE(
        writeValue(other, QStringLiteral("K"), QStringLiteral("w"), RegistryType::String, sz("y")));
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".tmp")));
    EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("x")}));
    EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("w")),
              (StoredValue{RegistryType::String, sz("y")}));
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

TEST_F(RegistryFileTest, SyncedWritesGiveTheSameFile) {
    const QString synced = dir_.filePath(QStringLiteral("synced/registry.reg"));
    RegistryFile plain(file());
    RegistryFile durable(synced, RegistryFile::Durability::Sync);
    for (RegistryFile* registry : {&plain, &durable}) {
        ASSERT_TRUE(writeValue(*registry, QStringLiteral("K"), QStringLiteral("v"),
                               RegistryType::String, sz("x")));
    }
    EXPECT_EQ(fileBytes(synced), fileBytes(file()));
}

TEST_F(RegistryFileTest, StoringWhatIsAlreadyStoredLeavesTheFileAlone) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
    const ino_t before = inodeOf(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("k"), QStringLiteral("V"), RegistryType::String,
                           sz("x")));
    EXPECT_EQ(inodeOf(file()), before);
    // The same bytes under another type are a change.
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"),
                           RegistryType::ExpandString, sz("x")));
    EXPECT_NE(inodeOf(file()), before);
}

TEST_F(RegistryFileTest, FailsWithoutAFolderToWriteIn) {
    // A plain file where the folder should be: nothing can be created below it (even for root).
    putFile(dir_.filePath(QStringLiteral("blocked")), "not a folder");
    RegistryFile registry(dir_.filePath(QStringLiteral("blocked/halvane/registry.reg")));
    EXPECT_EQ(registry.createKey(kRoot, QStringLiteral("K"), kKeyAllAccess), 0u);
    EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u);
    const RegistryKey root = registry.createKey(kRoot, QString(), kKeyAllAccess);
    EXPECT_FALSE(registry.setValue(root, QStringLiteral("v"), RegistryType::String, sz("x")));
    registry.closeKey(root);
}

TEST_F(RegistryFileTest, AFileThatCannotBeReadIsNeverReplaced) {
    // A folder in place of the file: it can't be read as a file, whoever we are.
    ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral("/inside")));
    RegistryFile registry(file());
    QString errors = captureStderr([&] {
        EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u);
        EXPECT_EQ(registry.createKey(kRoot, QStringLiteral("K"), kKeyAllAccess), 0u);
        EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u);
    });
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    EXPECT_TRUE(QFileInfo(file() + QStringLiteral("/inside")).isDir());
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

TEST_F(RegistryFileTest, ADamagedFileThatCannotBeMovedAsideIsNeverReplaced) {
    const QByteArray damaged = kHead + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"cut";
    putFile(file(), damaged);
    // A folder where the lock file belongs: the file can be neither moved aside nor replaced.
    ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral(".lock")));
    RegistryFile registry(file());
    const QString errors = captureStderr([&] {
        EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("v")), std::nullopt);
        EXPECT_FALSE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"),
                                RegistryType::String, sz("x")));
        EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("v")), std::nullopt);
    });
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    EXPECT_EQ(fileBytes(file()), damaged);
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

TEST_F(RegistryFileTest, AFileTooLargeToBeOursIsKeptAside) {
    putFile(file(), kHead);
    ASSERT_EQ(::truncate(QFile::encodeName(file()).constData(), RegistryFile::kMaxFileBytes + 1),
              0);  // sparse: costs no disk
    RegistryFile registry(file());
    captureStderr(
        [&] { EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u); });
    EXPECT_EQ(corruptCopies(file()).size(), 1);
    EXPECT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
}

TEST_F(RegistryFileTest, SeesWhatAnotherInstanceWroteAndKeepsIt) {
    RegistryFile first(file());
    RegistryFile second(file());
    ASSERT_TRUE(
        writeValue(first, QStringLiteral("K"), QStringLiteral("a"), RegistryType::String, sz("1")));
    EXPECT_EQ(readValue(second, QStringLiteral("K"), QStringLiteral("a")),
              (StoredValue{RegistryType::String, sz("1")}));
    ASSERT_TRUE(writeValue(second, QStringLiteral("K"), QStringLiteral("b"), RegistryType::String,
                           sz("2")));
    ASSERT_TRUE(
        writeValue(first, QStringLiteral("K"), QStringLiteral("c"), RegistryType::String, sz("3")));
    ASSERT_TRUE(writeValue(second, QStringLiteral("K"), QStringLiteral("a"), RegistryType::String,
                           sz("4")));
    // The first instance last stored "1" for a; storing "1" again must not be skipped.
    ASSERT_TRUE(
        writeValue(first, QStringLiteral("K"), QStringLiteral("a"), RegistryType::String, sz("1")));
    RegistryFile third(file());
    EXPECT_EQ(readValue(third, QStringLiteral("K"), QStringLiteral("a"))->data, sz("1"));
    EXPECT_EQ(readValue(third, QStringLiteral("K"), QStringLiteral("b"))->data, sz("2"));
    EXPECT_EQ(readValue(third, QStringLiteral("K"), QStringLiteral("c"))->data, sz("3"));
}

// ---------------------------------------------------------------------------------------------
// Other processes

QString writerProgram() {
    return QStringLiteral(HALVANE_REGISTRY_WRITER);
}

TEST_F(RegistryFileTest, ProcessesWritingAtOnceLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kValues = 150;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto process = std::make_unique<QProcess>();
        process->start(writerProgram(), {file(), QStringLiteral("w%1").arg(w), QStringLiteral("0"),
                                         QString::number(kValues)});
        writers.push_back(std::move(process));
    }
    for (auto& process : writers) {
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    RegistryFile registry(file());
    const RegistryKey key =
        registry.openKey(kRoot, QStringLiteral("Software\\Writers"), kKeyQueryValue);
    ASSERT_NE(key, 0u);
    int found = 0;
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kValues; ++i) {
            QByteArray data;
            if (registry.queryValue(key, QStringLiteral("w%1-%2").arg(w).arg(i), data) &&
                data == QByteArray::number(i) + '\0') {
                ++found;
            } else {
                ADD_FAILURE() << "lost w" << w << "-" << i;
            }
        }
    }
    registry.closeKey(key);
    EXPECT_EQ(found, kWriters * kValues);
}

// A writer killed with SIGKILL at random moments, many times over: the file always parses and
// holds every value the writer reported as written, and a value is never half written.
TEST_F(RegistryFileTest, SurvivesAWriterKilledAtRandomMoments) {
    constexpr int kRounds = 60;
    constexpr int kPadBytes = 48 * 1024;  // makes each write long enough to be hit midway
    QRandomGenerator random(20240611);
    int next = 0;
    int lastAttempted = -1;
    int tempFilesSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        QProcess writer;
        writer.start(writerProgram(), {file(), QStringLiteral("v"), QString::number(next),
                                       QStringLiteral("100000"), QString::number(kPadBytes)});
        ASSERT_TRUE(writer.waitForStarted(10000));
        // Let it report a random number of writes (none at all in some rounds), wait a random
        // part of the few milliseconds that one round of its writes takes, then kill it.
        const int acknowledgements = random.bounded(4);
        int acknowledged = 0;
        QByteArray output;
        while (acknowledged < acknowledgements) {
            ASSERT_TRUE(writer.waitForReadyRead(10000));
            output += writer.readAllStandardOutput();
            acknowledged = static_cast<int>(output.count('\n'));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(5000)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
        output += writer.readAllStandardOutput();
        if (QFileInfo::exists(file() + QStringLiteral(".tmp"))) {
            ++tempFilesSeen;
        }
        lastAttempted = std::max(lastAttempted, next + static_cast<int>(output.count('\n')));
        for (const QByteArray& line : output.split('\n')) {
            if (!line.isEmpty()) {
                next = std::max(next, line.toInt() + 1);
            }
        }
    }
    RecordProperty("kills_during_a_write", tempFilesSeen);

    RegistryFile registry(file());
    const QString errors = captureStderr([&] {
        for (int i = 0; i < next; ++i) {
            EXPECT_EQ(readValue(registry, QStringLiteral("Software\\Writers"),
                                QStringLiteral("v-%1").arg(i)),
                      (StoredValue{RegistryType::String, QByteArray::number(i) + '\0'}))
                << "value " << i;
        }
        EXPECT_EQ(readValue(registry, QStringLiteral("Software\\Writers"),
                            QStringLiteral("v-%1").arg(lastAttempted + 1)),
                  std::nullopt);
        const auto pad =
            readValue(registry, QStringLiteral("Software\\Writers"), QStringLiteral("pad-v"));
        if (pad) {
            EXPECT_EQ(pad->data.size(), kPadBytes);
            EXPECT_EQ(pad->data.count(pad->data.front()), kPadBytes) << "a torn value";
        }
    });
    EXPECT_EQ(errors, QString());
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Where the file lives

class EnvironmentGuard {
  public:
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
    }
    ~EnvironmentGuard() {
        for (const auto& [name, value, wasSet] : saved_) {
            if (wasSet) {
                qputenv(name, value);
            } else {
                qunsetenv(name);
            }
        }
    }

  private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Saved> saved_;
};

TEST(RegistryFileDefaultPath, FollowsXdgConfigHome) {
    QTemporaryDir dir;
    const EnvironmentGuard guard{"XDG_CONFIG_HOME", "HOME"};
    const QString home = dir.filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    const QString fallback = home + QStringLiteral("/.config/halvane/registry.reg");
    const struct {
        const char* xdg;  // nullptr: unset
        QString expected;
    } rows[] = {
        {nullptr, fallback},
        {"", fallback},
        {"relative/config", fallback},
        {"/somewhere/config", QStringLiteral("/somewhere/config/halvane/registry.reg")},
        {"/somewhere/config/", QStringLiteral("/somewhere/config/halvane/registry.reg")},
    };
    for (const auto& row : rows) {
        if (row.xdg == nullptr) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", row.xdg);
        }
        EXPECT_EQ(RegistryFile::defaultPath(), row.expected) << (row.xdg ? row.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace halvane::platform
