// ShellExecuteA through the shell back end, with targets that cannot start anything: a program
// in a folder that does not exist. The back end answers that nothing was opened, and shows no
// message box of its own (the caller names the target in one).
#include <windows.h>
// shellapi.h needs the declarations of windows.h first.
#include <shellapi.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/windows/win_shell.h"
#include "platform_windows/win32_test_support.h"

namespace halvane {
namespace {

TEST(WindowsShell, AMissingTargetIsAnsweredAsNotOpened) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString targets[] = {
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("no-such-folder/nothing.exe"))),
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("nothing.exe"))),
    };
    for (const QString& target : targets) {
        // What the platform answers for it: one of the "could not" codes (32 or less).
        const QByteArray file = target.toLocal8Bit();
        const auto result = reinterpret_cast<INT_PTR>(
            ShellExecuteA(nullptr, nullptr, file.constData(), nullptr, nullptr, SW_SHOWNORMAL));
        EXPECT_LE(result, 32) << target.toStdString();

        platform::WinShell shell;
        bool opened = true;
        const auto run = wintest::runBounded([&] { opened = shell.openTarget(target); });
        EXPECT_TRUE(run.finished) << target.toStdString();
        EXPECT_FALSE(opened) << target.toStdString();
        EXPECT_EQ(run.boxes, 0) << target.toStdString();
    }
}

}  // namespace
}  // namespace halvane
