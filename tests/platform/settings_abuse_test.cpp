// The settings file survives the program being killed in the middle of an Apply: a stand-in that
// runs the real main window's Apply in a loop is killed with SIGKILL again and again, and after
// every kill the file still parses and holds a whole value for every setting it had.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include "platform/linux/registry_text_format.h"
#include "platform/registry_file_test_support.h"
#include "settings/registry_values.h"

namespace halvane::platform {
namespace {

using namespace registry_test;

// The two values the stand-in gives the countdown's duration, in turn.
const QStringList kStoredHours = {QStringLiteral("01:02:03"), QStringLiteral("04:05:06")};

TEST(SettingsAbuseTest, KillsDuringApplyLeaveAFileThatParses) {
    constexpr int kKills = 200;
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString path = config.filePath(QStringLiteral("halvane/registry.reg"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QRandomGenerator random(20250612);
    int appliesSeen = 0;
    int killsDuringAWrite = 0;  // a temporary file left behind: the kill came mid-write

    for (int kill = 0; kill < kKills; ++kill) {
        QProcess standIn;
        standIn.setProcessEnvironment(environment);
        standIn.start(QStringLiteral(HALVANE_APPLY_BENCH),
                      {QStringLiteral("--loop"), config.path()});
        ASSERT_TRUE(standIn.waitForStarted(10000));
        // After its first Apply, an Apply is under way nearly all the time: a random moment of
        // the next few milliseconds (one Apply's length) falls inside one, at a random write.
        ASSERT_TRUE(standIn.waitForReadyRead(20000)) << standIn.readAllStandardError().constData();
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(8000)));
        standIn.kill();
        ASSERT_TRUE(standIn.waitForFinished(10000));
        appliesSeen += static_cast<int>(standIn.readAllStandardOutput().count('\n'));
        killsDuringAWrite += QFileInfo::exists(path + QStringLiteral(".tmp")) ? 1 : 0;

        registry::ParseError error;
        const auto keys = registry::parseRegistryText(fileBytes(path), error);
        ASSERT_TRUE(keys.has_value())
            << "after kill " << kill << ": " << registry::describe(error).toStdString();
        RegistryFile file(path);
        const auto hours =
            settings::readStringValue(file, kRoot, settings::OptionsKey, QStringLiteral("Hours"));
        ASSERT_TRUE(hours.has_value()) << "after kill " << kill;
        EXPECT_TRUE(kStoredHours.contains(*hours)) << hours->toStdString();
    }
    EXPECT_TRUE(corruptCopies(path).isEmpty());
    RecordProperty("applies_between_kills", appliesSeen);
    RecordProperty("kills_during_a_write", killsDuringAWrite);
}

}  // namespace
}  // namespace halvane::platform
