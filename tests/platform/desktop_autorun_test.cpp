// The XDG autostart entry, read back the way a desktop reads it.
#include "platform/linux/desktop_autorun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

namespace halvane::platform {
namespace {

// The keys of the [Desktop Entry] group, with the string escapes (\s \n \t \r \\) undone.
// Fails the test on a key that appears twice.
QMap<QString, QString> readEntry(const QString& path) {
    // A failed open is recorded but does not stop the test: readAll on the unopened file gives
    // nothing, so the map comes back empty and every later value() lookup returns an empty string.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QMap<QString, QString> keys;
    bool inGroup = false;
    // Lines are split on \n only; the trimmed() calls below strip a trailing \r from keys and
    // values.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'[')) {
            // Any header switches the state, so keys under a later group such as [Desktop Action
            // Extra] are ignored, even when that group repeats a key like Exec or Name.
            inGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines outside the group, comments and lines without '=' (blank ones included) are
        // skipped; a comment is only recognised when '#' is the very first character.
        if (!inGroup || line.startsWith(u'#') || equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        // Only the first '=' splits the line, so a value may itself contain '='. The value is
        // trimmed before unescaping, so an escaped \s at either end survives as a space.
        const QString raw = line.mid(equals + 1).trimmed();
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash as the last character has nothing to escape and is kept literally by the
            // else branch.
            if (raw[i] == u'\\' && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                value += next == u's'   ? QChar(u' ')
                         : next == u'n' ? QChar(u'\n')
                         : next == u't' ? QChar(u'\t')
                         : next == u'r' ? QChar(u'\r')
                                        : next;
            } else {
                value += raw[i];
            }
        }
        // Duplicates are compared after trimming, so "Hidden = true" and "Hidden=true" count as
        // the same key; the later value still replaces the earlier one in the map.
        EXPECT_FALSE(keys.contains(key)) << "twice: " << key.toStdString();
        keys[key] = value;
    }
    return keys;
}

// The arguments of an Exec value as the freedesktop desktop-entry format defines them: quoted
// arguments with \" \` \$ \\ escapes, then %% as a literal %. Any other % is a field code,
// which the program's path must never produce: that gives nothing.
std::optional<QStringList> execArguments(const QString& exec) {
    QStringList arguments;
    QString current;
    bool quoted = false;
    // inArgument tells an empty quoted argument "" apart from no argument at all, since current is
    // empty in both cases.
    bool inArgument = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size() &&
                QStringLiteral("\"`$\\").contains(exec[i + 1])) {
                current += exec[++i];
            } else if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' || c == u'`' || c == u'$') {
                return std::nullopt;  // reserved characters must be escaped inside quotes
            } else {
                current += c;
            }
        } else if (c == u' ') {
            // Only a plain space separates arguments; a run of spaces adds no empty arguments
            // because inArgument is false after the first one.
            if (inArgument) {
                arguments << current;
                current.clear();
                inArgument = false;
            }
        } else if (c == u'"') {
            // A quote may open in the middle of an argument and continues it, so ab"c d" becomes
            // the single argument abc d.
            quoted = true;
            inArgument = true;
        } else {
            // Outside quotes every character but space and double quote is taken literally,
            // backslashes and tabs included.
            current += c;
            inArgument = true;
        }
    }
    // An unterminated quote rejects the whole value.
    if (quoted) {
        return std::nullopt;
    }
    if (inArgument) {
        arguments << current;
    }
    // Field codes are undone per argument after splitting, so a % inside quotes is treated like
    // one outside; for example 50%%off becomes 50%off, while 50%off gives nullopt because %o is a
    // field code.
    for (QString& argument : arguments) {
        QString plain;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] == u'%') {
                // A lone % at the end of an argument is rejected as well.
                if (i + 1 >= argument.size() || argument[i + 1] != u'%') {
                    return std::nullopt;
                }
                ++i;
            }
            plain += argument[i];
        }
        argument = plain;
    }
    return arguments;
}

// The inode of whatever the path leads to, used to tell a rewrite in place apart from a
// replacement by a new file.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_ino;
}

// Gives each test a fresh temporary directory; config/autostart inside it is not created here, so
// each test starts with neither folder nor entry unless it makes them.
class DesktopAutorunTest : public ::testing::Test {
  protected:
    // An invalid temporary directory aborts the test before any path under it is used.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString folder() const { return dir_.filePath(QStringLiteral("config/autostart")); }
    QString entry() const { return folder() + QStringLiteral("/halvane.desktop"); }

    QTemporaryDir dir_;
};

// Parameterised over raw UTF-8 program paths; each case uses its own temporary directory as the
// autostart folder instead of the fixture.
class DesktopAutorunExec : public ::testing::TestWithParam<const char*> {};

// Round trip through the reader a desktop would use: the unescaped Exec value, split into
// arguments, must be exactly one argument equal to the path, so no character may split it, get
// lost or be read as a field code.
TEST_P(DesktopAutorunExec, StartsExactlyThatProgram) {
    QTemporaryDir dir;
    const QString program = QString::fromUtf8(GetParam());
    DesktopAutorun autorun(dir.path());
    ASSERT_TRUE(autorun.writeEntry(program));
    const auto keys = readEntry(autorun.entryPath());
    const auto arguments = execArguments(keys.value(QStringLiteral("Exec")));
    // On a parse failure the raw Exec value is printed to show what could not be read.
    ASSERT_TRUE(arguments.has_value()) << keys.value(QStringLiteral("Exec")).toStdString();
    EXPECT_EQ(*arguments, QStringList{program});
}

// Program paths with every character the desktop entry's quoting and escaping has to handle.
const char* const kProgramPaths[] = {"/usr/bin/halvane",  "/opt/My Apps/halvane",
                                     "/tmp/quo\"te/h\"",  "/tmp/back\\slash\\/h\\",
                                     "/tmp/$HOME/h$",     "/tmp/`id`/h",
                                     "/tmp/100%/h%",      "/tmp/%f %U/h",
                                     "/tmp/%%/h",         "/opt/50%off/%i%c%k/halvane",
                                     "/tmp/tab\there",    "/tmp/new\nline",
                                     "/tmp/cr\rhere",     "/tmp/\\s not a space",
                                     "/tmp/'single'/h",   "/tmp/semi;colon=eq#hash/h",
                                     "/tmp/trailing /h ", "/tmp/\xC3\xBCnicode \xE2\x9C\x93/h"};

// Creates one test case per entry of kProgramPaths, each given its path as GetParam().
INSTANTIATE_TEST_SUITE_P(Paths, DesktopAutorunExec, ::testing::ValuesIn(kProgramPaths));

// Switching on writes the whole entry; the Exec value is the path in double quotes even when it
// holds no character that needs them.
TEST_F(DesktopAutorunTest, OnWritesAnEnabledEntry) {
    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/opt/halvane/bin/halvane")));
    const auto keys = readEntry(entry());
    EXPECT_EQ(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("Halvane"));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/opt/halvane/bin/halvane\""));
    EXPECT_EQ(keys.value(QStringLiteral("X-GNOME-Autostart-enabled")), QStringLiteral("true"));
    EXPECT_EQ(keys.value(QStringLiteral("Hidden")), QStringLiteral("false"));
}

// An empty QString switches off: the entry is hidden and disabled but keeps the last command, and
// a later switch on replaces that command and shows the entry again.
TEST_F(DesktopAutorunTest, OffHidesTheEntryAndKeepsItsCommand) {
    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/opt/halvane")));
    ASSERT_TRUE(autorun.writeEntry(QString()));
    auto keys = readEntry(entry());
    EXPECT_EQ(keys.value(QStringLiteral("Hidden")), QStringLiteral("true"));
    EXPECT_EQ(keys.value(QStringLiteral("X-GNOME-Autostart-enabled")), QStringLiteral("false"));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/opt/halvane\""));

    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/usr/local/bin/halvane")));
    keys = readEntry(entry());
    EXPECT_EQ(keys.value(QStringLiteral("Hidden")), QStringLiteral("false"));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/usr/local/bin/halvane\""));
}

// Switching off with nothing on disk succeeds without creating a file.
TEST_F(DesktopAutorunTest, OffWithoutAnEntryWritesNone) {
    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QString()));
    EXPECT_FALSE(QFileInfo::exists(entry()));
}

TEST_F(DesktopAutorunTest, OffRemovesAnEntryThatHasNoCommand) {
    // Left by an earlier version: marked hidden, but without the Exec key every entry needs.
    QDir().mkpath(folder());
    QFile file(entry());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hidden entry without Exec; switching off must remove the file instead of keeping it.
    file.write("[Desktop Entry]\nType=Application\nName=Halvane\nHidden=true\n");
    file.close();
    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QString()));
    EXPECT_FALSE(QFileInfo::exists(entry()));
}

// Every entry the program leaves behind is one that desktops accept, whatever the program's path
// holds, switched on or off.
TEST_F(DesktopAutorunTest, EveryEntryWrittenIsValid) {
    // Each path is followed by a switch off, so every off is checked on an entry that was just
    // written with that path.
    DesktopAutorun autorun(folder());
    QStringList paths;
    for (const char* path : kProgramPaths) {
        paths << QString::fromUtf8(path) << QString();
    }
    for (const QString& path : paths) {
        ASSERT_TRUE(autorun.writeEntry(path));
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {entry()});
        // Needs desktop-file-validate on PATH: if it cannot start, waitForFinished returns false
        // at once and the message names the likely cause; otherwise it gets ten seconds.
        ASSERT_TRUE(validate.waitForFinished(10000)) << "desktop-file-validate is missing";
        // Exit code 0 means the validator accepted the entry; on failure the path and the
        // validator's standard output are printed.
        EXPECT_EQ(validate.exitCode(), 0)
            << path.toStdString() << ": " << validate.readAllStandardOutput().toStdString();
    }
}

TEST_F(DesktopAutorunTest, KeepsWhatOthersAddedToTheEntry) {
    QDir().mkpath(folder());
    QFile file(entry());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // CRLF line ends, a comment before the group, Hidden given twice (with and without spaces) and
    // a second group with its own Name and Exec.
    file.write(
        "# edited by hand\r\n"
        "[Desktop Entry]\r\n"
        "Name=Old name\r\n"
        "Comment=Shuts the computer down later\r\n"
        "Hidden = true\r\n"
        "Hidden=true\r\n"
        "X-KDE-autostart-after=panel\r\n"
        "\r\n"
        "[Desktop Action Extra]\r\n"
        "Name=Extra\r\n"
        "Exec=/bin/true\r\n");
    file.close();

    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/opt/halvane")));
    // readEntry fails on a repeated key, so this also checks that both Hidden lines became one.
    const auto keys = readEntry(entry());
    EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("Halvane"));
    EXPECT_EQ(keys.value(QStringLiteral("Hidden")), QStringLiteral("false"));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/opt/halvane\""));
    EXPECT_EQ(keys.value(QStringLiteral("Comment")),
              QStringLiteral("Shuts the computer down later"));
    EXPECT_EQ(keys.value(QStringLiteral("X-KDE-autostart-after")), QStringLiteral("panel"));
    // Reopens the QFile closed above to check the raw bytes: CRLF became LF, the leading comment
    // stays before the group, and the other group with its blank separator line is kept as it was.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("# edited by hand\n[Desktop Entry]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n\n[Desktop Action Extra]\nName=Extra\nExec=/bin/true\n"))
        << text.toStdString();
}

// A relative path is resolved against the current working directory before it is written.
TEST_F(DesktopAutorunTest, ARelativePathBecomesAbsolute) {
    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("bin/halvane")));
    const auto arguments = execArguments(readEntry(entry()).value(QStringLiteral("Exec")));
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments,
              QStringList{QDir::current().absoluteFilePath(QStringLiteral("bin/halvane"))});
}

// Writing the same content leaves the file untouched (same inode), while a change writes a new
// file and swaps it in, leaving no temporary file beside it.
TEST_F(DesktopAutorunTest, RewritesOnlyWhatChangedAndReplacesTheFileWhole) {
    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/opt/halvane")));
    const ino_t first = inodeOf(entry());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/opt/halvane")));
    EXPECT_EQ(inodeOf(entry()), first) << "the same entry is not written again";
    ASSERT_TRUE(autorun.writeEntry(QString()));
    EXPECT_NE(inodeOf(entry()), first) << "a change replaces the file instead of rewriting it";
    // QDir::Hidden is included so that a leftover dot-file from the replacement would also show.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("halvane.desktop")});
}

TEST_F(DesktopAutorunTest, FailsWhereNoFolderCanBeMade) {
    // A regular file named config stands where the parent folder would have to be created, so the
    // folder cannot be made.
    QFile blocker(dir_.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DesktopAutorun autorun(folder());
    EXPECT_FALSE(autorun.writeEntry(QStringLiteral("/opt/halvane")));
    EXPECT_TRUE(autorun.writeEntry(QString()));  // off, with no entry: nothing to write
}

// What stands where the entry belongs but is no regular file of a desktop entry's size is never
// opened for long, read whole, replaced or removed: writing fails at once (switched on or off),
// and the notice says so once.
TEST_F(DesktopAutorunTest, WhatIsNoEntryFileIsLeftAloneAndSaidOnce) {
    // Each case names what stands at the entry path, how to make it there, and the text the notice
    // must contain; QFile::link(path, path) makes a symlink that points at itself.
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        const char* reason;
    } cases[] = {
        {"a FIFO", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         "not a regular file"},
        {"a link to /dev/zero",
         [](const QString& path) { QFile::link(QStringLiteral("/dev/zero"), path); },
         "not a regular file"},
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, "not a regular file"},
        {"a file larger than 64 KiB",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // A valid-looking header followed by 64 KiB of '#' makes the file just over the size
             // limit.
             file.write("[Desktop Entry]\nType=Application\nExec=/bin/true\n" +
                        QByteArray(64 * 1024, '#'));
         },
         "larger than 64 KiB"},
        {"a link that leads round in a circle",
         [](const QString& path) { QFile::link(path, path); }, "circle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an emptied and recreated folder.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        c.make(entry());
        struct stat before {};
        // lstat records the entry itself rather than what a link leads to, so the comparison after
        // the writes shows that the link, FIFO or folder was not replaced.
        ASSERT_EQ(::lstat(QFile::encodeName(entry()).constData(), &before), 0);

        DesktopAutorun autorun(folder());
        // writeEntry runs on another thread so that a writer blocked opening the FIFO is caught by
        // the five-second wait instead of hanging the test.
        auto written = std::async(std::launch::async,
                                  [&] { return autorun.writeEntry(QStringLiteral("/opt/h")); });
        if (written.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Free the writer that waits on the FIFO before failing.
            const int fd = ::open(QFile::encodeName(entry()).constData(), O_WRONLY | O_NONBLOCK);
            ::close(fd);
            // FAIL returns from the test body; the future's destructor then waits for the writer
            // that the open above freed.
            FAIL() << "the entry was waited for";
        }
        // Both switching on and switching off must fail.
        EXPECT_FALSE(written.get());
        EXPECT_FALSE(autorun.writeEntry(QString()));
        // takeNotice hands over the pending notice and clears it: the first call must name the
        // path and the reason, and after a further failure it returns empty.
        const QString notice = autorun.takeNotice();
        EXPECT_TRUE(notice.contains(entry())) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QLatin1String(c.reason))) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QLatin1String("Automatically load when Windows starts.")));
        EXPECT_FALSE(autorun.writeEntry(QStringLiteral("/opt/h")));
        EXPECT_EQ(autorun.takeNotice(), QString()) << "said once";

        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(entry()).constData(), &after), 0);
        // Inode, type and size are unchanged after all three attempts.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        // No other entry, hidden or special ones included, appears in the folder.
        EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                           QDir::System),
                  QStringList{QStringLiteral("halvane.desktop")});
    }
}

// As with the settings file, a link to a regular file is read and written through: the file it
// leads to is replaced, and the link stays.
TEST_F(DesktopAutorunTest, ALinkedEntryIsWrittenThroughAndStaysALink) {
    const QString dotfiles = dir_.filePath(QStringLiteral("dotfiles"));
    QDir().mkpath(dotfiles);
    QDir().mkpath(folder());
    const QString target = dotfiles + QStringLiteral("/halvane.desktop");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nComment=mine\n");
    file.close();
    // The link is relative (../../dotfiles seen from config/autostart), so it only resolves from
    // the entry's own folder.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../dotfiles/halvane.desktop"), entry()));

    DesktopAutorun autorun(folder());
    ASSERT_TRUE(autorun.writeEntry(QStringLiteral("/opt/halvane")));
    // After the write the entry is still a symlink, and its target holds the new Exec next to the
    // kept Comment.
    EXPECT_TRUE(QFileInfo(entry()).isSymLink());
    const auto keys = readEntry(target);
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("\"/opt/halvane\""));
    EXPECT_EQ(keys.value(QStringLiteral("Comment")), QStringLiteral("mine"));
    // A link to a regular file raises no notice.
    EXPECT_EQ(autorun.takeNotice(), QString());
}

// With HOME inside a temporary folder, an unset, empty or relative XDG_CONFIG_HOME all fall back
// to $HOME/.config, and only an absolute value is used.
TEST(DesktopAutorunDefaultDirectory, FollowsXdgConfigHome) {
    QTemporaryDir dir;
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    // qgetenv cannot tell unset from empty, so whether the variable was set is kept separately for
    // the restore below.
    const bool xdgWasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = dir.filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    const struct {
        const char* xdg;  // nullptr: unset
        QString expected;
    } rows[] = {
        {nullptr, home + QStringLiteral("/.config/autostart")},
        {"", home + QStringLiteral("/.config/autostart")},
        {"config", home + QStringLiteral("/.config/autostart")},
        {"/etc/xdg-user", QStringLiteral("/etc/xdg-user/autostart")},
    };
    for (const auto& row : rows) {
        if (row.xdg == nullptr) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", row.xdg);
        }
        EXPECT_EQ(DesktopAutorun::defaultDirectory(), row.expected)
            << (row.xdg ? row.xdg : "(unset)");
    }
    qputenv("HOME", savedHome);
    // Restores the variable to its earlier state, unsetting it if it was unset before.
    if (xdgWasSet) {
        qputenv("XDG_CONFIG_HOME", savedXdg);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

}  // namespace
}  // namespace halvane::platform
