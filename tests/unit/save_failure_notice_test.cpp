// A save that fails is told once per run, with the file and the reason in plain words.
#include "settings/save_failure_notice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/fake_power.h"

namespace halvane::settings {
namespace {

using platform::RegistryWriteFailure;

TEST(SaveFailureNotice, TellsTheFirstFailureOnceWithTheFileAndTheReason) {
    testing::FakeMessageBox messageBox;
    SaveFailureNotice notice(&messageBox);
    notice.saved(std::nullopt);
    EXPECT_TRUE(messageBox.shown.isEmpty());

    const RegistryWriteFailure full{QStringLiteral("/home/u/.config/halvane/registry.reg"),
                                    QStringLiteral("No space left on device")};
    notice.saved(full);
    EXPECT_TRUE(messageBox.shown.isEmpty()) << "shown before the event loop runs";
    QCoreApplication::processEvents();
    ASSERT_EQ(messageBox.shown.size(), 1);
    EXPECT_EQ(messageBox.shown[0],
              QStringLiteral("Halvane|The settings could not be saved in "
                             "/home/u/.config/halvane/registry.reg: No space left on device. "
                             "Halvane goes on with the settings as they are now and tries again "
                             "at the next save."));
    EXPECT_EQ(messageBox.kinds[0], platform::MessageKind::Warning);

    // Later saves, failing or not, say nothing more in this run.
    notice.saved(full);
    notice.saved(std::nullopt);
    notice.saved(
        RegistryWriteFailure{QStringLiteral("/x"), QStringLiteral("Read-only file system")});
    EXPECT_EQ(messageBox.shown.size(), 1);
}

}  // namespace
}  // namespace halvane::settings
