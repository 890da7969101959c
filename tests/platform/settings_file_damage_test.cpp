// Damaged settings files: a file with some lines that cannot be read keeps the values of the
// others, is copied aside once as it was and written again clean; a file that is no registry
// file at all is set aside and the settings start from the defaults; either way the user is told
// once. Keys of any depth read in time and memory that grow with the file, not its square.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

#include "platform/linux/registry_text_format.h"
#include "platform/registry_file_test_support.h"
#include "settings/registry_values.h"
#include "settings/settings_store.h"
#include "settings/settings_table.h"
#include "support/fake_power.h"

namespace halvane::platform {
namespace {

using namespace registry_test;

const QByteArray kOptions = "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri\\options]\n";
// Three settings that differ from their defaults.
const QByteArray kShowTimeLeft = "\"CheckBox3\"=\"-1\"\n";
const QByteArray kNoForce = "\"CheckBox5\"=\"0\"\n";
const QByteArray kSecondPage = "\"page\"=\"1\"\n";

QByteArray deepKey(int depth) {
    QByteArray path = "[HKEY_LOCAL_MACHINE\\Software\\Deep";
    path.reserve(path.size() + 2 * depth + 2);
    for (int i = 0; i < depth; ++i) {
        path += "\\a";
    }
    return path + "]\n\"bottom\"=\"reached\"\n";
}

// ---------------------------------------------------------------------------------------------
// The registry file alone

struct PartlyDamaged {
    const char* label;
    QByteArray text;
    qsizetype skipped;  // lines left out
};

void PrintTo(const PartlyDamaged& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFilePartlyDamaged : public ::testing::TestWithParam<PartlyDamaged> {};

// The values around the bad lines are read; the file is copied aside once, as it was, and
// written again without the bad lines; stderr and the notices say so once.
TEST_P(RegistryFilePartlyDamaged, KeepsTheGoodValuesAndACopyOfTheFile) {
    const PartlyDamaged& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    putFile(path, row.text);
    RegistryFile registry(path);
    const QString errors = captureStderr([&] {
        EXPECT_EQ(readValue(registry, QStringLiteral("A"), QStringLiteral("before")),
                  (StoredValue{RegistryType::String, sz("1")}));
        EXPECT_EQ(readValue(registry, QStringLiteral("A"), QStringLiteral("after")),
                  (StoredValue{RegistryType::String, sz("2")}));
        EXPECT_EQ(readValue(registry, QStringLiteral("B"), QStringLiteral("other")),
                  (StoredValue{RegistryType::String, sz("3")}));
    });
    const QStringList copies = corruptCopies(path);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(fileBytes(dir.filePath(copies.first())), row.text);
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();

    const QStringList notices = registry.takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QLatin1String("Some settings could not be read")))
        << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(dir.filePath(copies.first()))) << notices[0].toStdString();
    EXPECT_TRUE(registry.takeNotices().isEmpty());

    // Written again without the bad lines: it reads strictly, and the next start finds nothing
    // to copy.
    registry::ParseError error;
    EXPECT_TRUE(registry::parseRegistryText(fileBytes(path), error).has_value())
        << registry::describe(error).toStdString();
    RegistryFile again(path);
    EXPECT_EQ(readValue(again, QStringLiteral("A"), QStringLiteral("after")),
              (StoredValue{RegistryType::String, sz("2")}));
    EXPECT_TRUE(again.takeNotices().isEmpty());
    EXPECT_EQ(corruptCopies(path).size(), 1);

    registry::SkippedLines skipped;
    ASSERT_TRUE(registry::parseRegistryText(row.text, error, &skipped).has_value());
    EXPECT_EQ(skipped.count, row.skipped);
}

// The text as regedit exports it (UTF-16, little-endian, with a byte order mark), and a last
// byte that makes no character.
QByteArray utf16WithAStrayByte(const QByteArray& utf8) {
    QByteArray bytes("\xFF\xFE");
    for (QChar c : QString::fromUtf8(utf8)) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes + 'x';
}

QByteArray around(const QByteArray& bad) {
    return kHead + "[HKEY_LOCAL_MACHINE\\A]\n\"before\"=\"1\"\n" + bad +
           "\"after\"=\"2\"\n\n[HKEY_LOCAL_MACHINE\\B]\n\"other\"=\"3\"\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryFilePartlyDamaged,
    ::testing::Values(
        PartlyDamaged{"stray line", around("v=x\n"), 1},
        PartlyDamaged{"cut text", around("\"v\"=\"hel\n"), 1},
        PartlyDamaged{"cut value name", around("\"v\n"), 1},
        PartlyDamaged{"bad dword", around("\"v\"=dword:12345678x\n"), 1},
        PartlyDamaged{"dword too long", around("\"v\"=dword:123456789\n"), 1},
        PartlyDamaged{"unknown value form", around("\"v\"=qword:1\n"), 1},
        PartlyDamaged{"text after the value", around("\"v\"=\"x\" y\n"), 1},
        PartlyDamaged{"missing equals sign", around("\"v\" \"x\"\n"), 1},
        PartlyDamaged{"bad hex type", around("\"v\"=hex(zz):00,\\\n  01\n"), 1},
        PartlyDamaged{"cut hex byte", around("\"v\"=hex:01,0\n"), 1},
        PartlyDamaged{"damaged hex list over lines", around("\"v\"=hex:01,\\\n  0g,\\\n  02\n"), 1},
        PartlyDamaged{"hex list cut short by the next value", around("\"v\"=hex:01,\\\n"), 1},
        PartlyDamaged{"invalid UTF-8", around("\"v\"=\"\xff\xfe\"\n"), 1},
        PartlyDamaged{"NUL bytes", around(QByteArray("\"v\0\"=\"\0\n", 8)), 1},
        PartlyDamaged{"value before any key",
                      kHead + "\"v\"=\"x\"\n" + around("").mid(kHead.size()), 1},
        PartlyDamaged{"a section that cannot be read takes its values with it",
                      around("") + "[HKEY_LOCAL_MACHINE\\C\n\"lost\"=\"4\"\n\"lost2\"=\"5\"\n", 3},
        PartlyDamaged{"empty key name", around("") + "[\\\\]\n\"lost\"=\"4\"\n", 2},
        PartlyDamaged{"the last line cut", around("") + "\"v\"=\"cu", 1},
        PartlyDamaged{"the last line cut inside a UTF-8 character", around("") + "\"v\"=\"\xC3", 1},
        PartlyDamaged{"UTF-16 with a byte too many", utf16WithAStrayByte(around("")), 1},
        PartlyDamaged{"many bad lines", around(QByteArray("junk\n").repeated(1000)), 1000}));

struct NoRegistryFile {
    const char* label;
    QByteArray text;
};

void PrintTo(const NoRegistryFile& row, std::ostream* os) {
    *os << row.label;
}

class RegistryFileNotOne : public ::testing::TestWithParam<NoRegistryFile> {};

// What is no registry file at all is set aside whole; the registry starts empty; the notice
// says where the file went.
TEST_P(RegistryFileNotOne, IsSetAsideAndTheRegistryStartsEmpty) {
    const NoRegistryFile& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("registry.reg"));
    putFile(path, row.text);
    RegistryFile registry(path);
    captureStderr(
        [&] { EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("A"), kKeyQueryValue), 0u); });
    const QStringList copies = corruptCopies(path);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(fileBytes(dir.filePath(copies.first())), row.text);
    EXPECT_FALSE(QFileInfo::exists(path));
    const QStringList notices = registry.takeNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(QLatin1String("started with the default settings")))
        << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(dir.filePath(copies.first())));

    // Writing afterwards starts a new file and leaves the one set aside alone.
    EXPECT_TRUE(writeValue(registry, QStringLiteral("B"), QStringLiteral("w"), RegistryType::String,
                           sz("new")));
    EXPECT_EQ(fileBytes(dir.filePath(copies.first())), row.text);
    EXPECT_EQ(corruptCopies(path).size(), 1);
    RegistryFile again(path);
    EXPECT_EQ(readValue(again, QStringLiteral("B"), QStringLiteral("w")),
              (StoredValue{RegistryType::String, sz("new")}));
    EXPECT_TRUE(again.takeNotices().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegistryFileNotOne,
    ::testing::Values(
        NoRegistryFile{"no header", "[HKEY_LOCAL_MACHINE\\A]\n\"v\"=\"x\"\n"},
        NoRegistryFile{"another file", "[Desktop Entry]\nName=x\n"},
        NoRegistryFile{"binary garbage", QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\0\0\0\xff", 11)},
        NoRegistryFile{"a comment before the header", "; mine\n" + kHead},
        NoRegistryFile{"the header spoilt", "Windows Registry Editor Version 5.0\n\n[A]\n"},
        NoRegistryFile{"invalid UTF-8 in the header", "Windows Registry\xff Editor\n"}));

// A file whose copy cannot be made is not written again: its good values are read, and changes
// are refused until it is looked after.
TEST_F(RegistryFileTest, APartlyDamagedFileThatCannotBeCopiedIsNeverReplaced) {
    const QByteArray text = around("junk\n");
    putFile(file(), text);
    // A folder where the lock file belongs: the file can be neither copied nor replaced.
    ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral(".lock")));
    RegistryFile registry(file());
    const QString errors = captureStderr([&] {
        EXPECT_EQ(readValue(registry, QStringLiteral("A"), QStringLiteral("after")),
                  (StoredValue{RegistryType::String, sz("2")}));
        EXPECT_FALSE(writeValue(registry, QStringLiteral("A"), QStringLiteral("v"),
                                RegistryType::String, sz("x")));
        EXPECT_EQ(readValue(registry, QStringLiteral("B"), QStringLiteral("other")),
                  (StoredValue{RegistryType::String, sz("3")}));
    });
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    EXPECT_EQ(fileBytes(file()), text);
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

// A key 100 000 levels deep (a 200 KB file) reads, keeps its value through a save, and is
// written back once, not once per level.
TEST_F(RegistryFileTest, AKeyOfAnyDepthIsReadAndWrittenBackAtItsLength) {
    const QByteArray text = kHead + kOptions + kShowTimeLeft + '\n' + deepKey(100000);
    putFile(file(), text);
    RegistryFile registry(file());
    EXPECT_EQ(settings::readStringValue(registry, kRoot, settings::kOptionsKey,
                                        QStringLiteral("CheckBox3")),
              QStringLiteral("-1"));
    EXPECT_TRUE(writeValue(registry, QString(settings::kOptionsKey), QStringLiteral("page"),
                           RegistryType::String, sz("1")));
    const QByteArray written = fileBytes(file());
    EXPECT_LT(written.size(), text.size() + 1000);
    EXPECT_TRUE(written.endsWith(deepKey(100000) + '\n'));
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
    EXPECT_TRUE(registry.takeNotices().isEmpty());
    // The program itself makes no key deeper than Windows allows (512 levels).
    EXPECT_FALSE(writeValue(registry, QStringLiteral("a\\").repeated(600), QStringLiteral("v"),
                            RegistryType::String, sz("x")));
    EXPECT_TRUE(writeValue(registry, QStringLiteral("a\\").repeated(500), QStringLiteral("v"),
                           RegistryType::String, sz("x")));
}

// ---------------------------------------------------------------------------------------------
// The settings store on such files, as at the program's start

class NoAutorun final : public AutorunOperations {
  public:
    bool writeEntry(const QString&) override { return true; }
};

struct StartCase {
    const char* label;
    QByteArray text;
    bool goodValuesKept;  // else: the defaults
    int copies;           // files kept aside
    int notices;          // boxes shown
};

void PrintTo(const StartCase& row, std::ostream* os) {
    *os << row.label;
}

class SettingsStartOnDamagedFile : public ::testing::TestWithParam<StartCase> {};

// The start's loading and the Apply after it: quick (a sanity bound, generous for a loaded
// machine under the sanitizers, where the largest file takes about a second; a reader that
// copies a key's path per level takes far longer on the deep row; bench/settings_load_bench
// measures the figures), the good values kept, the file set aside at most once, the user told once,
// and the next save leaves a clean file.
TEST_P(SettingsStartOnDamagedFile, StartsQuicklyKeepsWhatCanBeReadAndTellsOnce) {
    const StartCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("halvane/registry.reg"));
    putFile(path, row.text);
    testing::FakeMessageBox box;
    NoAutorun autorun;
    settings::Settings values = settings::defaultSettings();
    QElapsedTimer started;
    started.start();
    {
        RegistryFile registry(path);
        settings::SettingsStore store(registry, autorun, QStringLiteral("/usr/bin/halvane"), &box);
        captureStderr([&] {
            store.loadAtStart(values);
            store.loadAfterDriveLists(values, 0);
        });
        EXPECT_LT(started.elapsed(), 5000) << "ms to load";
        QCoreApplication::processEvents();
        captureStderr([&] {
            store.save(values, settings::SaveMoment::Apply);
            store.reload(values, 0);
        });
        QCoreApplication::processEvents();
    }
    const settings::Settings defaults = settings::defaultSettings();
    EXPECT_EQ(values.displayTimeLeft, row.goodValuesKept ? true : defaults.displayTimeLeft);
    EXPECT_EQ(values.forceClose, row.goodValuesKept ? false : defaults.forceClose);
    EXPECT_EQ(values.page, row.goodValuesKept ? 1 : defaults.page);
    EXPECT_EQ(corruptCopies(path).size(), row.copies);
    ASSERT_EQ(box.shown.size(), row.notices) << box.shown.join(u'\n').toStdString();
    if (row.notices > 0) {
        EXPECT_TRUE(box.shown[0].contains(QLatin1String(".corrupt-")))
            << box.shown[0].toStdString();
    }
    registry::ParseError error;
    EXPECT_TRUE(registry::parseRegistryText(fileBytes(path), error).has_value())
        << "the save leaves a clean file: " << registry::describe(error).toStdString();
}

const QByteArray kGood = kOptions + kShowTimeLeft + kNoForce + kSecondPage;

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsStartOnDamagedFile,
    ::testing::Values(
        StartCase{"a key 100 000 levels deep", kHead + kGood + '\n' + deepKey(100000), true, 0, 0},
        StartCase{"a bad line first", kHead + "garbage\n" + kGood, true, 1, 1},
        StartCase{
            "a bad line among the values",
            kHead + kOptions + kShowTimeLeft + "\"CheckBox1\"=dword:xyz\n" + kNoForce + kSecondPage,
            true, 1, 1},
        StartCase{"a bad line last", kHead + kGood + "\"Hours\"=\"01:00", true, 1, 1},
        StartCase{"a bad header", "Windows Registry Editor\n\n" + kGood, false, 1, 1},
        StartCase{"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), false,
                  1, 1},
        StartCase{"empty", QByteArray(), false, 0, 0},
        StartCase{"a huge line", kHead + kGood + "\"huge\"=\"" + QByteArray(4 << 20, 'x') + "\"\n",
                  true, 0, 0},
        StartCase{"a huge bad line", kHead + kGood + QByteArray(4 << 20, 'x') + '\n', true, 1, 1}));

}  // namespace
}  // namespace halvane::platform
