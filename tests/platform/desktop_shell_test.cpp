// What the Linux shell hands to QDesktopServices: URLs as they stand, paths as file URLs.
#include "platform/linux/desktop_shell.h"

#include <gtest/gtest.h>

#include <QDir>

namespace halvane::platform {
namespace {

TEST(DesktopShell, UrlsStayUrlsAndPathsBecomeFileUrls) {
    const struct {
        QString target;
        QUrl url;
    } cases[] = {
        {QStringLiteral("https://halvane.example.org/contact.html?ID=L"),
         QUrl(QStringLiteral("https://halvane.example.org/contact.html?ID=L"))},
        {QStringLiteral("mailto:support@halvane.example.org"),
         QUrl(QStringLiteral("mailto:support@halvane.example.org"))},
        {QStringLiteral("/usr/share/halvane/data/help.html"),
         QUrl::fromLocalFile(QStringLiteral("/usr/share/halvane/data/help.html"))},
        {QStringLiteral("/tmp/with space/#1.html"),
         QUrl::fromLocalFile(QStringLiteral("/tmp/with space/#1.html"))},
        // A relative path, as a shell would take it: against the current directory.
        {QStringLiteral("data\\help.html"),
         QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("data/help.html")))},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopShell::urlOf(c.target), c.url) << c.target.toStdString();
    }
    EXPECT_TRUE(DesktopShell::urlOf(QStringLiteral("/tmp/with space/#1.html")).isLocalFile());
}

}  // namespace
}  // namespace halvane::platform
