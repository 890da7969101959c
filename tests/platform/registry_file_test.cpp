// The registry file's keys and handles, what it refuses, the safety of its writes, other
// processes writing at once, and where the file lives.
#include "platform/linux/registry_file.h"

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

#include "platform/registry_file_test_support.h"

namespace halvane::platform {
namespace {

using namespace registry_test;

// Access mask for the handle test: a handle created with it can set a value but cannot query one.
constexpr std::uint32_t kSetValueOnly = 0x0002;

// Uses stat, so a link is followed to its target. Masking with 07777 keeps the permission, setuid,
// setgid and sticky bits and drops the file type. A failed stat leaves the zeroed struct, so a
// missing path reads as mode 0.
mode_t modeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Tests compare inodes to tell a file replaced by a new one from a file left alone or rewritten in
// place. stat follows links, and a failed call yields 0.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

// ---------------------------------------------------------------------------------------------
// Keys and handles

TEST_F(RegistryFileTest, HandlesFollowTheRulesOfRegistryHandles) {
    RegistryFile registry(file());
    // Key K must exist with value v before handles are opened on it below.
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
    // Out-parameters shared by every query call in this test; only the boolean results and, later,
    // data are checked.
    RegistryType type{};
    std::uint32_t size = 0;
    QByteArray data;

    // Opened for query only: no writes.
    const RegistryKey readOnly = registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue);
    // openKey and createKey return 0 on failure, so any nonzero handle is a usable one.
    ASSERT_NE(readOnly, 0u);
    // The query-only handle refuses a write, and the stored value keeps "x" until the set-only
    // handle below changes it.
    EXPECT_FALSE(registry.setValue(readOnly, QStringLiteral("v"), RegistryType::String, sz("y")));
    registry.closeKey(readOnly);

    // Opened for setting only: no queries.
    const RegistryKey writeOnly = registry.createKey(kRoot, QStringLiteral("K"), kSetValueOnly);
    ASSERT_NE(writeOnly, 0u);
    // Access is checked per handle: the set-only handle cannot query the value it is allowed to
    // write.
    EXPECT_FALSE(registry.queryValueInfo(writeOnly, QStringLiteral("v"), type, size));
    // This "y" is what the second handle reads back further down.
    EXPECT_TRUE(registry.setValue(writeOnly, QStringLiteral("v"), RegistryType::String, sz("y")));
    registry.closeKey(writeOnly);

    // Closed or never opened.
    const RegistryKey closed = registry.openKey(kRoot, QStringLiteral("K"), kKeyAllAccess);
    // Once closed, this handle must behave like one that was never issued.
    registry.closeKey(closed);
    // A closed handle, 0 and a number never handed out must all fail, whether used to query, read
    // or write.
    for (const RegistryKey key : {closed, RegistryKey{0}, RegistryKey{12345}}) {
        EXPECT_FALSE(registry.queryValueInfo(key, QStringLiteral("v"), type, size));
        EXPECT_FALSE(registry.queryValue(key, QStringLiteral("v"), data));
        EXPECT_FALSE(registry.setValue(key, QStringLiteral("v"), RegistryType::String, sz("z")));
        // Closing an invalid handle again must do nothing harmful, because the loop goes on using
        // the registry.
        registry.closeKey(key);
    }

    // A missing value in an existing key.
    const RegistryKey open = registry.openKey(kRoot, QStringLiteral("k"), kKeyQueryValue);
    // The handle was opened with lowercase "k", so key paths match whatever their case. Only the
    // value name is missing here.
    EXPECT_FALSE(registry.queryValueInfo(open, QStringLiteral("missing"), type, size));
    EXPECT_FALSE(registry.queryValue(open, QStringLiteral("missing"), data));
    registry.closeKey(open);

    // Two handles on the same key are independent.
    const RegistryKey first = registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue);
    const RegistryKey second = registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue);
    // Each open hands out a fresh handle, even for the same key with the same access.
    EXPECT_NE(first, second);
    registry.closeKey(first);
    // Closing the first handle leaves the second one working, and it still sees the "y" written
    // through the set-only handle.
    EXPECT_TRUE(registry.queryValue(second, QStringLiteral("v"), data));
    EXPECT_EQ(data, sz("y"));
    registry.closeKey(second);

    // A root other than kRoot is refused, and openKey returns 0.
    EXPECT_EQ(registry.openKey(static_cast<RegistryRoot>(0x80000001u), QStringLiteral("K"),
                               kKeyQueryValue),
              0u);
}

TEST_F(RegistryFileTest, CreatingAKeyStoresItAndItsParentsOnce) {
    RegistryFile registry(file());
    // Creating a three-level path stores each missing ancestor as well.
    const RegistryKey key = registry.createKey(kRoot, QStringLiteral("A\\B\\C"), kKeyAllAccess);
    ASSERT_NE(key, 0u);
    registry.closeKey(key);
    // A separate instance reads from disk, so each level it opens was really written to the file.
    RegistryFile other(file());
    for (const char* path : {"A", "A\\B", "A\\B\\C"}) {
        const RegistryKey opened = other.openKey(kRoot, QString::fromUtf8(path), kKeyQueryValue);
        EXPECT_NE(opened, 0u) << path;
        other.closeKey(opened);
    }
    const ino_t before = inodeOf(file());
    // The same path in another case names the existing key. The inode check shows that no new file
    // replaced the old one.
    registry.closeKey(registry.createKey(kRoot, QStringLiteral("a\\b\\c"), kKeyAllAccess));
    EXPECT_EQ(inodeOf(file()), before) << "an existing key is not written again";
}

// Names and sizes that the file cannot hold are refused; nothing breaks.
TEST_F(RegistryFileTest, RefusesWhatItCannotStore) {
    RegistryFile registry(file());
    const RegistryKey key = registry.createKey(kRoot, QStringLiteral("K"), kKeyAllAccess);
    ASSERT_NE(key, 0u);
    // Line feed, carriage return and NUL in a value name are refused, and so is a name of 16384
    // characters.
    for (const QString& name :
         {QStringLiteral("line\nbreak"), QStringLiteral("car\rriage"),
          QStringLiteral("ze") + QChar(0) + QStringLiteral("ro"), QString(16384, u'n')}) {
        EXPECT_FALSE(registry.setValue(key, name, RegistryType::String, sz("x")));
    }
    // 16383 characters is still accepted, so the limit lies exactly between these two lengths.
    EXPECT_TRUE(registry.setValue(key, QString(16383, u'n'), RegistryType::String, sz("x")));
    // One byte over kMaxValueBytes is refused.
    EXPECT_FALSE(registry.setValue(key, QStringLiteral("big"), RegistryType::Binary,
                                   QByteArray(RegistryFile::kMaxValueBytes + 1, 'x')));
    registry.closeKey(key);

    // A key path with a line break, or with a 256-character component, is refused by createKey and
    // openKey alike.
    for (const QString& path :
         {QStringLiteral("A\\line\nbreak"), QStringLiteral("A\\") + QString(256, u'k')}) {
        EXPECT_EQ(registry.createKey(kRoot, path, kKeyAllAccess), 0u);
        EXPECT_EQ(registry.openKey(kRoot, path, kKeyQueryValue), 0u);
    }
    RegistryFile reopened(file());
    // A fresh instance shows that the refused large value never reached the file.
    EXPECT_EQ(readValue(reopened, QStringLiteral("K"), QStringLiteral("big")), std::nullopt);
    // No refusal caused the file to be taken for damaged and copied aside.
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Safety of the file

TEST_F(RegistryFileTest, CreatesPrivateFolderAndFile) {
    // With umask 0, the 0600 and 0700 checked below come from the code itself rather than from the
    // process mask. The mask is restored before any ASSERT can end the test early.
    const mode_t savedMask = ::umask(0);
    const QString path = dir_.filePath(QStringLiteral("config/halvane/registry.reg"));
    RegistryFile registry(path);
    const bool written = writeValue(registry, QStringLiteral("K"), QStringLiteral("v"),
                                    RegistryType::String, sz("x"));
    ::umask(savedMask);
    ASSERT_TRUE(written);
    // The file is 0600, and every folder created on the way is 0700, down to the outermost one,
    // config.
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
    // A hard link shares the inode. If the write happened in place, the bytes seen through the
    // link would change too.
    ASSERT_EQ(::link(QFile::encodeName(file()).constData(), QFile::encodeName(link).constData()),
              0);
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("new")));
    // The link still holds the old bytes, so the new content went into a separate file that took
    // over the name.
    EXPECT_EQ(fileBytes(link), before);
    EXPECT_NE(fileBytes(file()), before);
    EXPECT_EQ(modeOf(file()), 0600u);
    // Only the file and its .lock companion remain in the folder after a save.
    EXPECT_EQ(QDir(QFileInfo(file()).path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("registry.reg"), QStringLiteral("registry.reg.lock")}))
        << "no temporary file is left behind";
}

// What a writer killed in the middle of a write leaves behind: a partial temporary file.
TEST_F(RegistryFileTest, APartialTemporaryFileIsIgnoredAndReplaced) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
    // The .tmp file ends in the middle of a quoted string, as left by a writer that died
    // mid-write.
    putFile(file() + QStringLiteral(".tmp"), kHead + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"par");
    RegistryFile other(file());
    // Reading ignores the partial .tmp file and returns the value from the real file.
    EXPECT_EQ(readValue(other, QStringLiteral("K"), QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("x")}));
    // A save by the second instance must cope with the stale .tmp file already sitting in its
    // place.
    ASSERT_TRUE(
        writeValue(other, QStringLiteral("K"), QStringLiteral("w"), RegistryType::String, sz("y")));
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".tmp")));
    // The first instance sees both its own earlier value and the one the other instance added.
    EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("x")}));
    EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("w")),
              (StoredValue{RegistryType::String, sz("y")}));
    // Neither the stale .tmp file nor the save made the real file look damaged.
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

TEST_F(RegistryFileTest, SyncedWritesGiveTheSameFile) {
    const QString synced = dir_.filePath(QStringLiteral("synced/registry.reg"));
    RegistryFile plain(file());
    // The same write goes to a second path opened with Durability::Sync.
    RegistryFile durable(synced, RegistryFile::Durability::Sync);
    for (RegistryFile* registry : {&plain, &durable}) {
        ASSERT_TRUE(writeValue(*registry, QStringLiteral("K"), QStringLiteral("v"),
                               RegistryType::String, sz("x")));
    }
    // Both modes must produce byte-identical files.
    EXPECT_EQ(fileBytes(synced), fileBytes(file()));
}

TEST_F(RegistryFileTest, StoringWhatIsAlreadyStoredLeavesTheFileAlone) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
    const ino_t before = inodeOf(file());
    // Key and value name differ only in case, and the type and data are unchanged. That counts as
    // no change, so the inode stays the same.
    ASSERT_TRUE(writeValue(registry, QStringLiteral("k"), QStringLiteral("V"), RegistryType::String,
                           sz("x")));
    EXPECT_EQ(inodeOf(file()), before);
    // The same bytes under another type are a change.
    ASSERT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"),
                           RegistryType::ExpandString, sz("x")));
    // Same name and bytes, but ExpandString instead of String: the file is replaced.
    EXPECT_NE(inodeOf(file()), before);
}

TEST_F(RegistryFileTest, FailsWithoutAFolderToWriteIn) {
    // A plain file where the folder should be: nothing can be created below it (even for root).
    putFile(dir_.filePath(QStringLiteral("blocked")), "not a folder");
    RegistryFile registry(dir_.filePath(QStringLiteral("blocked/halvane/registry.reg")));
    // The folder can't be made under a plain file, so creating a key fails, and opening one fails
    // too.
    EXPECT_EQ(registry.createKey(kRoot, QStringLiteral("K"), kKeyAllAccess), 0u);
    EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u);
    // Even the root, opened with an empty path, cannot take a value here, since no file can be
    // written.
    const RegistryKey root = registry.createKey(kRoot, QString(), kKeyAllAccess);
    EXPECT_FALSE(registry.setValue(root, QStringLiteral("v"), RegistryType::String, sz("x")));
    registry.closeKey(root);
}

TEST_F(RegistryFileTest, AFileThatCannotBeReadIsNeverReplaced) {
    // A folder in place of the file: it can't be read as a file, whoever we are.
    ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral("/inside")));
    RegistryFile registry(file());
    // Output to stderr is captured so that it can be counted.
    QString errors = captureStderr([&] {
        EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u);
        EXPECT_EQ(registry.createKey(kRoot, QStringLiteral("K"), kKeyAllAccess), 0u);
        EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u);
    });
    // Three calls, one line on stderr: an unreadable file is reported once, not on every call.
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    // The folder standing in for the file is still there with its content.
    EXPECT_TRUE(QFileInfo(file() + QStringLiteral("/inside")).isDir());
    // Nothing was copied aside as damaged, since nothing could be read.
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

TEST_F(RegistryFileTest, ADamagedFileThatCannotBeMovedAsideIsNeverReplaced) {
    // The file ends inside a quoted string, so it does not parse.
    const QByteArray damaged = kHead + "[HKEY_LOCAL_MACHINE\\K]\n\"v\"=\"cut";
    putFile(file(), damaged);
    // A folder where the lock file belongs: the file can be neither moved aside nor replaced.
    ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral(".lock")));
    RegistryFile registry(file());
    const QString errors = captureStderr([&] {
        // The damaged file yields no values, and a write is refused rather than replacing it.
        EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("v")), std::nullopt);
        EXPECT_FALSE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"),
                                RegistryType::String, sz("x")));
        EXPECT_EQ(readValue(registry, QStringLiteral("K"), QStringLiteral("v")), std::nullopt);
    });
    // Again a single line on stderr, however many calls meet the damaged file.
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
    // The damaged bytes are left exactly as they were.
    EXPECT_EQ(fileBytes(file()), damaged);
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

TEST_F(RegistryFileTest, AFileTooLargeToBeOursIsKeptAside) {
    putFile(file(), kHead);
    // truncate extends the file to one byte past kMaxFileBytes.
    ASSERT_EQ(::truncate(QFile::encodeName(file()).constData(), RegistryFile::kMaxFileBytes + 1),
              0);  // sparse: costs no disk
    RegistryFile registry(file());
    // Stderr is captured only to keep the test output quiet.
    captureStderr(
        [&] { EXPECT_EQ(registry.openKey(kRoot, QStringLiteral("K"), kKeyQueryValue), 0u); });
    // The oversized file is moved aside as exactly one copy, which frees the name for a new file.
    EXPECT_EQ(corruptCopies(file()).size(), 1);
    // After that, saving starts a fresh file and succeeds.
    EXPECT_TRUE(writeValue(registry, QStringLiteral("K"), QStringLiteral("v"), RegistryType::String,
                           sz("x")));
}

TEST_F(RegistryFileTest, SeesWhatAnotherInstanceWroteAndKeepsIt) {
    RegistryFile first(file());
    RegistryFile second(file());
    ASSERT_TRUE(
        writeValue(first, QStringLiteral("K"), QStringLiteral("a"), RegistryType::String, sz("1")));
    // The second instance picks up what the first wrote without being reopened.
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
    // A third instance sees a, b and c. Each save merged into the current file instead of writing
    // back only what that instance had in memory.
    EXPECT_EQ(readValue(third, QStringLiteral("K"), QStringLiteral("a"))->data, sz("1"));
    EXPECT_EQ(readValue(third, QStringLiteral("K"), QStringLiteral("b"))->data, sz("2"));
    EXPECT_EQ(readValue(third, QStringLiteral("K"), QStringLiteral("c"))->data, sz("3"));
}

// ---------------------------------------------------------------------------------------------
// Other processes

QString writerProgram() {
    // The helper program's path comes from a compile-time definition, HALVANE_REGISTRY_WRITER.
    return QStringLiteral(HALVANE_REGISTRY_WRITER);
}

TEST_F(RegistryFileTest, ProcessesWritingAtOnceLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kValues = 150;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < kWriters; ++w) {
        auto process = std::make_unique<QProcess>();
        // The arguments are the file, a prefix, a first index of 0 and a count. Each writer stores
        // values named "prefix-index" under Software\Writers.
        process->start(writerProgram(), {file(), QStringLiteral("w%1").arg(w), QStringLiteral("0"),
                                         QString::number(kValues)});
        writers.push_back(std::move(process));
    }
    for (auto& process : writers) {
        // Three writers with 150 values each are given up to a minute in all before the test gives
        // up.
        ASSERT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        // The writer's stderr is shown when it exits with a nonzero code.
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
            // Each value must carry its index as text followed by a NUL byte.
            if (registry.queryValue(key, QStringLiteral("w%1-%2").arg(w).arg(i), data) &&
                data == QByteArray::number(i) + '\0') {
                ++found;
            } else {
                ADD_FAILURE() << "lost w" << w << "-" << i;
            }
        }
    }
    registry.closeKey(key);
    // 3 × 150 = 450 values in total, none lost to a save that overwrote another.
    EXPECT_EQ(found, kWriters * kValues);
}

// A writer killed with SIGKILL at random moments, many times over: the file always parses and
// holds every value the writer reported as written, and a value is never half written.
TEST_F(RegistryFileTest, SurvivesAWriterKilledAtRandomMoments) {
    constexpr int kRounds = 60;
    constexpr int kPadBytes = 48 * 1024;  // makes each write long enough to be hit midway
    // A fixed seed makes every run kill the writer at the same sequence of points.
    QRandomGenerator random(20240611);
    // next is the index the following writer starts at. lastAttempted is the highest index any
    // writer may have begun to store.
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
        // Each stdout line acknowledges one stored value, so reading goes on until enough newlines
        // have arrived.
        while (acknowledged < acknowledgements) {
            ASSERT_TRUE(writer.waitForReadyRead(10000));
            output += writer.readAllStandardOutput();
            acknowledged = static_cast<int>(output.count('\n'));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(5000)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
        output += writer.readAllStandardOutput();
        // A .tmp file left after the kill means the writer died during a save. The count is
        // reported as a test property, not asserted.
        if (QFileInfo::exists(file() + QStringLiteral(".tmp"))) {
            ++tempFilesSeen;
        }
        // A writer that started at next and acknowledged k values may have been storing next+k
        // when killed. Example: next=10 with 3 lines gives 13.
        lastAttempted = std::max(lastAttempted, next + static_cast<int>(output.count('\n')));
        for (const QByteArray& line : output.split('\n')) {
            if (!line.isEmpty()) {
                // The next round starts right after the highest acknowledged index, so an
                // unacknowledged value is written again.
                next = std::max(next, line.toInt() + 1);
            }
        }
    }
    RecordProperty("kills_during_a_write", tempFilesSeen);

    RegistryFile registry(file());
    const QString errors = captureStderr([&] {
        // Every acknowledged index must be present with its own number as data.
        for (int i = 0; i < next; ++i) {
            EXPECT_EQ(readValue(registry, QStringLiteral("Software\\Writers"),
                                QStringLiteral("v-%1").arg(i)),
                      (StoredValue{RegistryType::String, QByteArray::number(i) + '\0'}))
                << "value " << i;
        }
        // Nothing beyond what was attempted may appear. Example: lastAttempted 13 means v-14 must
        // be absent.
        EXPECT_EQ(readValue(registry, QStringLiteral("Software\\Writers"),
                            QStringLiteral("v-%1").arg(lastAttempted + 1)),
                  std::nullopt);
        // The padding value is checked only if some round got as far as storing it.
        const auto pad =
            readValue(registry, QStringLiteral("Software\\Writers"), QStringLiteral("pad-v"));
        if (pad) {
            EXPECT_EQ(pad->data.size(), kPadBytes);
            // Full length and every byte the same: a value is there either whole or not at all.
            EXPECT_EQ(pad->data.count(pad->data.front()), kPadBytes) << "a torn value";
        }
    });
    // An empty stderr means no reader ever found the file damaged.
    EXPECT_EQ(errors, QString());
    EXPECT_TRUE(corruptCopies(file()).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Where the file lives

class EnvironmentGuard {
  public:
    // Records each variable's value and whether it is set at all, since qgetenv gives an empty
    // value both for unset and for set-but-empty.
    explicit EnvironmentGuard(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
    }
    // Puts back each variable as it was, unsetting those that were not set before, even when an
    // assertion ended the test early.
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
    // Both variables are restored when the test ends, so later tests see the original environment.
    const EnvironmentGuard guard{"XDG_CONFIG_HOME", "HOME"};
    const QString home = dir.filePath(QStringLiteral("home"));
    // HOME points into the temporary folder, so the fallback path is known in advance.
    qputenv("HOME", QFile::encodeName(home));
    const QString fallback = home + QStringLiteral("/.config/halvane/registry.reg");
    // Unset, empty and relative values all fall back to HOME/.config. An absolute value is used,
    // with any trailing slash dropped.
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
        // The row's value, or "(unset)", names the failing row.
        EXPECT_EQ(RegistryFile::defaultPath(), row.expected) << (row.xdg ? row.xdg : "(unset)");
    }
}

}  // namespace
}  // namespace halvane::platform
