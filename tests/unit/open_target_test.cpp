// openTarget: the at-sign rule, relative help paths against the help folder, and the pages and
// addresses the commands open.
#include "dialogs/open_target.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "dialogs/help_location.h"
#include "dialogs/help_pages.h"
#include "support/fake_power.h"
#include "support/recording_shell.h"

namespace halvane {
namespace {

using testing::RecordingShell;

TEST(openTarget, AtSignRuleAndHelpPathsReachTheShell) {
    RecordingShell shell;
    const TargetOpener opener(&shell, QStringLiteral("/opt/halvane"));
    const struct {
        const char* target;
        const char* opened;
    } cases[] = {
        // Relative pages resolve against the folder holding "data", whatever the current
        // directory is.
        {"data\\help.html", "/opt/halvane/data/help.html"},
        {"data\\6.html", "/opt/halvane/data/6.html"},
        {"data/1.html", "/opt/halvane/data/1.html"},
        // An at sign anywhere makes a mail address, even of what looks like a web address.
        {"support@halvane.example.org", "mailto:support@halvane.example.org"},
        {"@start", "mailto:@start"},
        {"end@", "mailto:end@"},
        {"https://halvane.example.org/a@b", "mailto:https://halvane.example.org/a@b"},
        {"data\\x@y.html", "mailto:data\\x@y.html"},
        // Web addresses and absolute paths go as they are.
        {"https://halvane.example.org/contact.html?ID=L",
         "https://halvane.example.org/contact.html?ID=L"},
        {"file:///usr/share/doc", "file:///usr/share/doc"},
        {"/usr/share/halvane/data/help.html", "/usr/share/halvane/data/help.html"},
        {"C:\\Halvane\\data\\help.html", "C:\\Halvane\\data\\help.html"},
        {"\\\\server\\share\\help.html", "\\\\server\\share\\help.html"},
    };
    for (const auto& c : cases) {
        shell.opened.clear();
        opener.openTarget(QString::fromLatin1(c.target));
        // Windows takes its own separators in paths; compare with the usual ones.
        ASSERT_EQ(shell.opened.size(), 1) << c.target;
        EXPECT_EQ(QDir::fromNativeSeparators(shell.opened[0]),
                  QDir::fromNativeSeparators(QString::fromLatin1(c.opened)))
            << c.target;
    }
}

TEST(openTarget, APageOpensInTheLanguageOfTheTextsWhereItsFolderHasIt) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    for (const char* page : {"data/help.html", "data/1.html", "data/2.html", "data/de/1.html",
                             "data/de/help.html", "data/zh/2.html", "data/zh_CN/help.html"}) {
        QDir().mkpath(QFileInfo(root + u'/' + QLatin1String(page)).path());
        QFile file(root + u'/' + QLatin1String(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        QStringList folders;
        const char* target;
        const char* opened;  // below the help folder
    } cases[] = {
        {{QStringLiteral("de")}, "data\\1.html", "data/de/1.html"},
        {{QStringLiteral("de")}, "data\\help.html", "data/de/help.html"},
        // A page the language does not have stays English.
        {{QStringLiteral("de")}, "data\\2.html", "data/2.html"},
        // The closest folder first, then the language's own.
        {{QStringLiteral("zh_CN"), QStringLiteral("zh")},
         "data\\help.html",
         "data/zh_CN/help.html"},
        {{QStringLiteral("zh_CN"), QStringLiteral("zh")}, "data\\2.html", "data/zh/2.html"},
        // English, or a language without pages: the pages of "data".
        {{}, "data\\1.html", "data/1.html"},
        {{QStringLiteral("fr")}, "data/1.html", "data/1.html"},
        // Only pages of "data" are looked for elsewhere.
        {{QStringLiteral("de")}, "1.html", "1.html"},
    };
    for (const auto& c : cases) {
        RecordingShell shell;
        TargetOpener opener(&shell, root);
        opener.setHelpFolders(c.folders);
        opener.openTarget(QString::fromLatin1(c.target));
        ASSERT_EQ(shell.opened.size(), 1) << c.target;
        EXPECT_EQ(QDir::fromNativeSeparators(shell.opened[0]),
                  root + u'/' + QLatin1String(c.opened))
            << c.target << " in " << c.folders.join(u',').toStdString();
    }
}

TEST(openTarget, NothingToOpenAndNoShellDoNothing) {
    RecordingShell shell;
    TargetOpener(&shell, QStringLiteral("/opt/halvane")).openTarget(QString());
    EXPECT_TRUE(shell.opened.isEmpty());
    TargetOpener(nullptr, QStringLiteral("/opt/halvane")).openTarget(QString(kReferencePage));
}

TEST(openTarget, APageThatCannotBeOpenedIsNamedInAMessage) {
    RecordingShell shell;
    testing::FakeMessageBox messages;
    const TargetOpener opener(&shell, QStringLiteral("/opt/halvane"), &messages);
    opener.openTarget(QString(kReferencePage));
    EXPECT_TRUE(messages.shown.isEmpty()) << "a page that opens is not reported";

    shell.opens = false;
    opener.openTarget(QString(kReferencePage));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.front().contains(shell.opened.back()))
        << messages.shown.front().toStdString();
}

TEST(openTarget, TheAboutWindowsAddressesSkipTheAtSignRule) {
    RecordingShell shell;
    const TargetOpener opener(&shell, QStringLiteral("/opt/halvane"));
    opener.openAddress(QStringLiteral("https://halvane.example.org/@team"));
    EXPECT_EQ(shell.opened, QStringList{QStringLiteral("https://halvane.example.org/@team")});
}

TEST(HelpPages, TabPageAndContextIconPage) {
    // The tab's own button and picture open one page, the side panel's icon another.
    const struct {
        int tab;
        const char* tabPage;
        const char* iconPage;
    } cases[] = {
        {0, "data\\1.html", "data\\2.html"},  // "CountDown Timer"
        {1, "data\\2.html", "data\\4.html"},  // "Timer of system time"
        {2, "data\\3.html", "data\\5.html"},  // "CPU Timer"
        {3, "data\\4.html", "data\\6.html"},  // "Options"
        {-1, "", ""},                         // no tab selected
        {4, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tabHelpPage(c.tab), QString::fromLatin1(c.tabPage)) << c.tab;
        EXPECT_EQ(contextHelpPage(c.tab), QString::fromLatin1(c.iconPage)) << c.tab;
    }
    EXPECT_EQ(QString(kReferencePage), QStringLiteral("data\\help.html"));
}

TEST(HelpPages, SidePanelLinksCarryTheLinkQuery) {
    EXPECT_EQ(withLinkQuery(QStringLiteral("https://halvane.example.org/")),
              QStringLiteral("https://halvane.example.org/?ID=L"));
    EXPECT_EQ(withLinkQuery(QStringLiteral("https://halvane.example.org/contact.html")),
              QStringLiteral("https://halvane.example.org/contact.html?ID=L"));
    // An address that has a query already keeps it.
    EXPECT_EQ(withLinkQuery(QStringLiteral("https://example.org/site?lang=en")),
              QStringLiteral("https://example.org/site?lang=en&ID=L"));

    const MakerSite site = MakerSite::builtIn();
    EXPECT_TRUE(site.home.startsWith(QStringLiteral("http"))) << site.home.toStdString();
    EXPECT_TRUE(site.contact.startsWith(QStringLiteral("http"))) << site.contact.toStdString();
    EXPECT_NE(site.home, site.contact);
}

// Creates `relative` (with its folders) below `root`.
void touch(const QString& root, const QString& relative) {
    const QString path = QDir(root).filePath(relative);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(HelpLocation, FoundBesideTheProgramInTheBuildTreeOrInstalled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    // Build tree: build/bin/halvane and build/data/help.html.
    touch(root, QStringLiteral("build/data/help.html"));
    QDir().mkpath(root + QStringLiteral("/build/bin"));
    EXPECT_EQ(findHelpBase(root + QStringLiteral("/build/bin"), QString()),
              root + QStringLiteral("/build"));
    // Installed: prefix/bin/halvane and prefix/share/halvane/data/help.html.
    touch(root, QStringLiteral("usr/share/halvane/data/help.html"));
    QDir().mkpath(root + QStringLiteral("/usr/bin"));
    EXPECT_EQ(findHelpBase(root + QStringLiteral("/usr/bin"), QString()),
              root + QStringLiteral("/usr/share/halvane"));
    // Beside the program, as a Windows folder has it; it comes first.
    touch(root, QStringLiteral("build/bin/data/help.html"));
    EXPECT_EQ(findHelpBase(root + QStringLiteral("/build/bin"), QString()),
              root + QStringLiteral("/build/bin"));
    // A program moved elsewhere still finds the installed pages.
    QDir().mkpath(root + QStringLiteral("/elsewhere"));
    EXPECT_EQ(findHelpBase(root + QStringLiteral("/elsewhere"),
                           root + QStringLiteral("/usr/share/halvane")),
              root + QStringLiteral("/usr/share/halvane"));
    // Nowhere: the current directory, as before.
    EXPECT_EQ(findHelpBase(root + QStringLiteral("/elsewhere"), root + QStringLiteral("/none")),
              QDir::currentPath());
}

TEST(HelpLocation, ThisBuildsPagesAreFound) {
    // The test programs sit beside the program in the build tree's bin/.
    const QString base = programHelpBase();
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/data/help.html"))) << base.toStdString();
    for (int page = 1; page <= 6; ++page) {
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/data/%1.html").arg(page))) << page;
    }
}

}  // namespace
}  // namespace halvane
