// The registry file under conditions a user's machine brings: several values saved as one
// change, a settings file that is a link into a dotfiles folder or something that is no file at
// all, a folder that is read-only or full, and a very large file.
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/linux/registry_text_format.h"
#include "platform/registry_file_test_support.h"

namespace halvane::platform {
namespace {

using namespace registry_test;

const QString kKey = QStringLiteral("Software\\Corvessa\\Halvane_Zuri\\options");

std::vector<RegistryWrite> batch(const QString& text, int count = 3) {
    std::vector<RegistryWrite> writes;
    for (int i = 0; i < count; ++i) {
        writes.push_back({kKey, QStringLiteral("v%1").arg(i), RegistryType::String,
                          sz(text.toUtf8().constData())});
    }
    return writes;
}

struct stat statOf(const QString& path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

TEST_F(RegistryFileTest, SeveralValuesAreOneReplacementOfTheFile) {
    RegistryFile registry(file());
    ASSERT_EQ(registry.setValues(kRoot, batch(QStringLiteral("a"))), std::nullopt);
    const ino_t first = statOf(file()).st_ino;
    ASSERT_EQ(registry.setValues(kRoot, batch(QStringLiteral("b"))), std::nullopt);
    const ino_t second = statOf(file()).st_ino;
    EXPECT_NE(first, second);

    RegistryFile reader(file());
    for (const char* name : {"v0", "v1", "v2"}) {
        EXPECT_EQ(readValue(reader, kKey, QLatin1String(name)),
                  (StoredValue{RegistryType::String, sz("b")}))
            << name;
    }
    // Values that are all there already: the file is not touched.
    ASSERT_EQ(registry.setValues(kRoot, batch(QStringLiteral("b"))), std::nullopt);
    EXPECT_EQ(statOf(file()).st_ino, second);
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".tmp")));
}

TEST_F(RegistryFileTest, AValueThatCannotBeStoredStoresNoneOfTheBatch) {
    RegistryFile registry(file());
    std::vector<RegistryWrite> writes = batch(QStringLiteral("a"));
    writes.push_back({kKey, QStringLiteral("bad\nname"), RegistryType::String, sz("x")});
    const auto failure = registry.setValues(kRoot, writes);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->reason.contains(QLatin1String("bad"))) << failure->reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file()));
}

TEST_F(RegistryFileTest, ALinkedFileIsWrittenThroughAndStaysALink) {
    const QString target = dir_.filePath(QStringLiteral("dotfiles/halvane.reg"));
    putFile(target, kHead +
                        "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri\\options]\n"
                        "\"kept\"=\"yes\"\n");
    ::chmod(QFile::encodeName(target).constData(), 0644);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).path()));
    // A relative link, as dotfile managers make them.
    ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/halvane.reg"), file()));

    RegistryFile registry(file());
    EXPECT_EQ(readValue(registry, kKey, QStringLiteral("kept")),
              (StoredValue{RegistryType::String, sz("yes")}));
    ASSERT_EQ(registry.setValues(kRoot, batch(QStringLiteral("new"))), std::nullopt);

    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_EQ(QFileInfo(file()).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(statOf(target).st_mode & 0777, 0600u);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".tmp")));
    RegistryFile reader(target);
    EXPECT_EQ(readValue(reader, kKey, QStringLiteral("kept")),
              (StoredValue{RegistryType::String, sz("yes")}));
    EXPECT_EQ(readValue(reader, kKey, QStringLiteral("v2")),
              (StoredValue{RegistryType::String, sz("new")}));
}

TEST_F(RegistryFileTest, ALinkToAMissingFileCreatesThatFile) {
    const QString target = dir_.filePath(QStringLiteral("elsewhere/settings.reg"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).path()));
    ASSERT_TRUE(QFile::link(target, file()));
    RegistryFile registry(file());
    ASSERT_EQ(registry.setValues(kRoot, batch(QStringLiteral("x"))), std::nullopt);
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_TRUE(QFileInfo(target).isFile());
}

// A FIFO, a folder or a device where the file should be: never opened, never replaced, and
// saving says why.
TEST_F(RegistryFileTest, WhatIsNoRegularFileIsLeftAloneAndNeverWaitedFor) {
    const QByteArray native = QFile::encodeName(file());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(native.constData(), 0600), 0); }},
        {"folder", [&] { ASSERT_TRUE(QDir().mkpath(file())); }},
        {"link to a FIFO",
         [&] {
             const QByteArray fifo = native + ".fifo";
             ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
             ASSERT_EQ(::symlink(fifo.constData(), native.constData()), 0);
         }},
        {"device", [&] { ASSERT_EQ(::symlink("/dev/null", native.constData()), 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        QDir(QFileInfo(file()).path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).path()));
        make();
        const struct stat before = statOf(file());

        auto loading = std::async(std::launch::async, [&] {
            RegistryFile registry(file());
            std::optional<StoredValue> read;
            std::optional<RegistryWriteFailure> failure;
            const QString said = captureStderr([&] {
                read = readValue(registry, kKey, QStringLiteral("v0"));
                failure = registry.setValues(kRoot, batch(QStringLiteral("x")));
                (void)readValue(registry, kKey, QStringLiteral("v0"));
            });
            EXPECT_EQ(read, std::nullopt);
            EXPECT_TRUE(failure.has_value());
            if (failure) {
                EXPECT_EQ(failure->target, file());
                EXPECT_EQ(failure->reason, QStringLiteral("it is not a regular file"));
            }
            EXPECT_EQ(said.count(QLatin1String("is not a regular file")), 1) << said.toStdString();
        });
        if (loading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
            // Let a reader stuck on the FIFO go, so the test ends.
            const int writer = ::open((native + ".fifo").constData(), O_WRONLY | O_NONBLOCK);
            const int direct = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << "reading the settings waited on a " << what;
            loading.wait();
            ::close(writer);
            ::close(direct);
        }
        const struct stat after = statOf(file());
        EXPECT_EQ(before.st_ino, after.st_ino);
        EXPECT_EQ(before.st_mode, after.st_mode);
    }
}

// 100 000 values in one key: reading is linear in the file's length. The bound only tells linear
// from quadratic (a second or so under the sanitizers, minutes when each value is looked for
// among all before it); the benchmark measures the figure.
TEST_F(RegistryFileTest, AFileWithAHundredThousandValuesInOneKeyLoadsQuickly) {
    QByteArray text = kHead + "[HKEY_LOCAL_MACHINE\\Software\\Big]\n";
    for (int i = 0; i < 100000; ++i) {
        text += "\"value" + QByteArray::number(i) + "\"=\"" + QByteArray::number(i) + "\"\n";
    }
    putFile(file(), text);
    const auto start = std::chrono::steady_clock::now();
    RegistryFile registry(file());
    EXPECT_EQ(readValue(registry, QStringLiteral("Software\\Big"), QStringLiteral("value99999")),
              (StoredValue{RegistryType::String, sz("99999")}));
    for (int i = 0; i < 1000; ++i) {  // queries use what was read
        ASSERT_TRUE(readValue(registry, QStringLiteral("Software\\Big"),
                              QStringLiteral("value%1").arg(i * 97)));
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(10));
}

// Names compare without regard to case however many values a key holds (a large key is
// indexed, a small one looked through), and a name keeps the spelling it was first written with.
TEST_F(RegistryFileTest, NamesMatchWhateverTheCaseInSmallAndLargeKeys) {
    for (const int count : {3, 17, 40}) {
        SCOPED_TRACE(count);
        const QString key = QStringLiteral("Software\\Case%1").arg(count);
        std::vector<RegistryWrite> writes;
        for (int i = 0; i < count; ++i) {
            writes.push_back({key, QStringLiteral("Name%1").arg(i), RegistryType::String, sz("a")});
        }
        RegistryFile registry(file());
        ASSERT_EQ(registry.setValues(kRoot, writes), std::nullopt);
        for (RegistryWrite& write : writes) {
            write.name = write.name.toUpper();
            write.data = sz("b");
        }
        writes.push_back(
            {key.toLower(), QStringLiteral("\u00C4rger"), RegistryType::String, sz("c")});
        ASSERT_EQ(registry.setValues(kRoot, writes), std::nullopt);
        RegistryFile reader(file());
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(readValue(reader, key.toUpper(), QStringLiteral("nAME%1").arg(i)),
                      (StoredValue{RegistryType::String, sz("b")}))
                << i;
        }
        EXPECT_EQ(readValue(reader, key, QStringLiteral("\u00E4RGER")),
                  (StoredValue{RegistryType::String, sz("c")}));
        const QByteArray text = fileBytes(file());
        EXPECT_TRUE(text.contains("\"Name0\"=\"b\"")) << "the first spelling stays";
        EXPECT_FALSE(text.contains("\"NAME0\""));
        EXPECT_EQ(
            text.count("[HKEY_LOCAL_MACHINE\\Software\\Case" + QByteArray::number(count) + "]"), 1);
    }
}

TEST_F(RegistryFileTest, AChangeOnDiskIsSeenEvenWithTheSameSize) {
    RegistryFile registry(file());
    ASSERT_TRUE(writeValue(registry, kKey, QStringLiteral("v"), RegistryType::String, sz("1")));
    ASSERT_TRUE(readValue(registry, kKey, QStringLiteral("v")));
    // Rewritten in place by hand (same inode, same size, a later time).
    QByteArray bytes = fileBytes(file());
    bytes.replace("\"v\"=\"1\"", "\"v\"=\"2\"");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QFile in(file());
    ASSERT_TRUE(in.open(QIODevice::ReadWrite));
    in.write(bytes);
    in.close();
    EXPECT_EQ(readValue(registry, kKey, QStringLiteral("v")),
              (StoredValue{RegistryType::String, sz("2")}));
}

// What a save in a folder that cannot take the file gives: the reason, the old file untouched.
struct FolderOutcome {
    bool ran = false;  // the folder could be set up
    QString failure;   // "<target>|<reason>", empty when the save went through
    QByteArray fileAfter;
};

// Runs `setUp` and a save in a child process with a private mount namespace, where a small
// tmpfs can be mounted over `folder` without touching the machine's mounts.
FolderOutcome saveInMountedFolder(const QString& folder, const char* mountOptions,
                                  bool readOnlyAfterSetUp) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const QByteArray native = QFile::encodeName(folder);
        const int flags = ::geteuid() == 0 ? CLONE_NEWNS : CLONE_NEWNS | CLONE_NEWUSER;
        if (::unshare(flags) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", native.constData(), "tmpfs", 0, mountOptions) != 0) {
            ::_exit(3);
        }
        const QString path = folder + QStringLiteral("/halvane/registry.reg");
        {
            RegistryFile registry(path);
            if (registry.setValues(kRoot, batch(QStringLiteral("old")))) {
                ::_exit(4);
            }
        }
        if (readOnlyAfterSetUp &&
            ::mount(nullptr, native.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            ::_exit(5);
        }
        if (!readOnlyAfterSetUp) {
            // Fill what is left of the folder.
            QFile filler(folder + QStringLiteral("/filler"));
            if (filler.open(QIODevice::WriteOnly)) {
                const QByteArray block(4096, 'f');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
            }
        }
        RegistryFile registry(path);
        const auto failure = registry.setValues(kRoot, batch(QString(3000, u'n'), 8));
        QByteArray report = failure ? (failure->target + u'|' + failure->reason).toUtf8() : "";
        report += '\0' + fileBytes(path);
        (void)!::write(pipeFds[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    QByteArray received;
    char chunk[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], chunk, sizeof(chunk))) > 0;) {
        received.append(chunk, got);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    const qsizetype split = received.indexOf('\0');
    return {true, QString::fromUtf8(received.left(split)), received.mid(split + 1)};
}

TEST_F(RegistryFileTest, ASaveInAReadOnlyOrFullFolderSaysWhyAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        const char* options;
        bool readOnly;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only", "size=1m,mode=0700", true, "Read-only file system"},
        {"full", "size=64k,mode=0700", false, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir_.filePath(QLatin1String(c.what));
        ASSERT_TRUE(QDir().mkpath(folder));
        const FolderOutcome outcome = saveInMountedFolder(folder, c.options, c.readOnly);
        if (!outcome.ran) {
            GTEST_SKIP() << "no private mount namespace here (neither root nor user namespaces), "
                            "so no small or read-only file system to save in";
        }
        const QString path = folder + QStringLiteral("/halvane/registry.reg");
        EXPECT_EQ(outcome.failure, path + u'|' + QLatin1String(c.reason));
        registry::ParseError error;
        const auto keys = registry::parseRegistryText(outcome.fileAfter, error);
        ASSERT_TRUE(keys.has_value()) << registry::describe(error).toStdString();
        EXPECT_TRUE(outcome.fileAfter.contains("\"v2\"=\"old\""));
    }
}

// Without a mount namespace, a folder without write permission stands in for a read-only one.
TEST_F(RegistryFileTest, ASaveInAFolderWithoutWritePermissionSaysWhy) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into folders without write permission; the mounted "
                        "read-only folder test covers this";
    }
    RegistryFile registry(file());
    ASSERT_EQ(registry.setValues(kRoot, batch(QStringLiteral("old"))), std::nullopt);
    const QByteArray folder = QFile::encodeName(QFileInfo(file()).path());
    ASSERT_EQ(::chmod(folder.constData(), 0500), 0);
    const auto failure = registry.setValues(kRoot, batch(QStringLiteral("new")));
    ::chmod(folder.constData(), 0700);
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->reason.isEmpty());
    EXPECT_TRUE(fileBytes(file()).contains("\"v2\"=\"old\""));
    // The values in the file are what was read from it: the next save tries again.
    EXPECT_EQ(registry.setValues(kRoot, batch(QStringLiteral("new"))), std::nullopt);
}

}  // namespace
}  // namespace halvane::platform
