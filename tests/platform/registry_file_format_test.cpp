// The registry file's text: what it reads, what it writes, and how names and types come back
// (what it does with damaged files: settings_file_damage_test.cpp).
#include "platform/linux/registry_file.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include "platform/registry_file_test_support.h"

namespace halvane::platform {
namespace {

using namespace registry_test;

// ---------------------------------------------------------------------------------------------
// Reading files

// A text as regedit exports it: UTF-16, little-endian, with a byte order mark. Lone surrogate
// halves stay as they are.
QByteArray utf16File(const QString& text) {
    // The bytes start with the FF FE byte order mark, then each UTF-16 unit follows with its low
    // byte first. QString iterates by unit, so a lone surrogate half is written as its own two
    // bytes.
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// One file text, the key below HKEY_LOCAL_MACHINE and the value name to look up, and the type and
// bytes the lookup must give.
struct ParseCase {
    const char* label;
    QByteArray text;
    const char* key;
    const char* name;
    StoredValue expected;
};

// gtest prints a parameter through this, so failures show the row's label instead of its bytes.
void PrintTo(const ParseCase& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFileParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RegistryFileParse, ReadsTheValue) {
    const ParseCase& row = GetParam();
    QTemporaryDir dir;
    // Each row gets its own folder, so rows never see each other's files.
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    putFile(path, row.text);
    RegistryFile registry(path);
    std::optional<StoredValue> value;
    // Whatever captureStderr collects while the read runs must be empty, so a good file draws no
    // complaint.
    const QString errors = captureStderr([&] {
        value = readValue(registry, QString::fromUtf8(row.key), QString::fromUtf8(row.name));
    });
    EXPECT_EQ(value, row.expected);
    EXPECT_EQ(errors, QString());
    // A good file must not be set aside as corrupt.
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
        ParseCase{
            "UTF-16 file as regedit exports it",
            utf16File(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                     "[HKEY_LOCAL_MACHINE\\A]\r\n\"v\"=\"\u00e9t\u00e9\"\r\n")),
            "A",
            "v",
            {RegistryType::String, sz("\xC3\xA9t\xC3\xA9")}},
        ParseCase{
            "UTF-16 text with lone surrogate halves, as a damaged file has them",
            utf16File(QStringLiteral("Windows Registry Editor Version 5.00\r\n"
                                     "[HKEY_LOCAL_MACHINE\\A]\r\n\"v\"=\"") +
                      QString(100, QChar(0xDEDE)) + QChar(0xD800) + QStringLiteral("x\"\r\n")),
            "A",
            "v",
            {RegistryType::String,
             (QString(101, QChar::ReplacementCharacter) + u'x').toUtf8() + '\0'}},
        ParseCase{"keys with odd characters",
                  kHead + "[HKEY_LOCAL_MACHINE\\A [b] \\c;d=\"e\"]\n\"v\"=\"x\"\n",
                  "A [b] \\c;d=\"e\"",
                  "v",
                  {RegistryType::String, sz("x")}}));

// Damaged files: settings_file_damage_test.cpp.

TEST_F(RegistryFileTest, EmptyAndMissingFilesReadAsEmptyWithoutBeingTouched) {
    // A missing file reads as a registry with no keys, so opening Software gives 0.
    RegistryFile missing(file());
    EXPECT_EQ(missing.openKey(kRoot, QStringLiteral("Software"), kKeyQueryValue), 0u);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file()).path())) << "reading creates nothing";

    // Each of these texts reads as empty: no text, only blanks, only a UTF-8 byte order mark, and
    // only the header. Each must open no key, leave no corrupt copy, and take a later write
    // without being set aside.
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
    // Only A\B\C has a section, yet every key above it opens. Paths match without case, a path
    // with backslashes at both ends still opens, and the empty path is the root.
    putFile(file(), kHead + "[HKEY_LOCAL_MACHINE\\A\\B\\C]\n\"v\"=\"x\"\n");
    RegistryFile registry(file());
    for (const char* path : {"A", "a\\b", "A\\B\\C", "\\A\\B\\", ""}) {
        const RegistryKey key = registry.openKey(kRoot, QString::fromUtf8(path), kKeyQueryValue);
        EXPECT_NE(key, 0u) << path;
        registry.closeKey(key);
    }
    // A key below the deepest section, or one off its path, does not exist.
    EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("A\\B\\C\\D"), kKeyQueryValue), 0u);
    EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("B"), kKeyQueryValue), 0u);
}

// ---------------------------------------------------------------------------------------------
// Writing and reading back

struct RoundTripCase {
    // One value name, with the type and bytes to write that must read back unchanged.
    const char* label;
    const char* name;
    StoredValue value;
};

void PrintTo(const RoundTripCase& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The value written after the tested one shows that the tested value's encoding does not swallow
// the lines after it. Reading in the writing instance and then in a new one checks both what is
// held and what was saved.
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
    // A new instance must find both values from the saved file alone.
    RegistryFile reopened(path);
    EXPECT_EQ(readValue(reopened, QStringLiteral("K"), name), row.value);
    EXPECT_EQ(readValue(reopened, QStringLiteral("K"), QStringLiteral("after")),
              (StoredValue{RegistryType::String, sz("z")}));
    EXPECT_TRUE(corruptCopies(path).isEmpty());
    // Every line stays within 80 bytes plus twice the name's length, which leaves room for an
    // escaped name. Long binary data must therefore be wrapped over several lines.
    for (const QByteArray& line : fileBytes(path).split('\n')) {
        EXPECT_LE(line.size(), 80 + static_cast<qsizetype>(qstrlen(row.name)) * 2)
            << line.left(100).toStdString();
    }
}

// The bytes are (i * 7 + 3) mod 256: 3, 10, 17 and on. Since 7 and 256 share no factor, any 256
// bytes in a row hold every value once.
QByteArray pattern(qsizetype size) {
    QByteArray data(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        data[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    return data;
}

// Each row must come back byte for byte, including data a plain text form cannot hold: text
// without its zero, with inner zeros or not UTF-8, a dword of two bytes, an unknown type, and the
// largest value kMaxValueBytes allows.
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

// The second write reaches the existing Software\Corvessa through other case and adds New below
// it. Its CHECKBOX1 is a separate value because it lives in New. The third write matches the first
// value without case and sets it to 0 under its first spelling, so one Corvessa section and two
// checkbox1 values remain.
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
    // A second instance on the same file sees values written through the first, even after its own
    // earlier read. A write that names the value in other case replaces it, type included.
    ASSERT_TRUE(writeValue(registry, key, QStringLiteral("v"), RegistryType::Dword,
                           QByteArray("\1\0\0\0", 4)));
    RegistryFile other(file());
    EXPECT_EQ(readValue(other, key, QStringLiteral("V")),
              (StoredValue{RegistryType::Dword, QByteArray("\1\0\0\0", 4)}));
    ASSERT_TRUE(writeValue(registry, key, QStringLiteral("V"), RegistryType::String, sz("1")));
    EXPECT_EQ(readValue(other, key, QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("1")}));
}

}  // namespace
}  // namespace halvane::platform
