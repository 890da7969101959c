// The settings file survives the program being killed in the middle of an Apply: a stand-in that
// runs the real main window's Apply in a loop, switching every control between two complete sets
// of values, is killed with SIGKILL again and again. After every kill the file parses, each
// trigger tab has exactly one action stored, and every value comes from one and the same Apply.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <map>
#include <thread>

#include "platform/linux/registry_text_format.h"
#include "platform/registry_file_test_support.h"
#include "settings/registry_values.h"

namespace halvane::platform {
namespace {

using namespace registry_test;

// What the stand-in's two sets of values store (bench/apply_bench.cpp), a few of each kind.
const std::map<QString, QString> kSets[2] = {
    {{"Hours", "01:02:03"},
     {"Date", "2030-01-01"},
     {"start", "-1"},
     {"stop", "0"},
     {"CheckBox3", "-1"},
     {"CB1", "-1"},
     {"cd1", "1"},
     {"d2", "1"},
     {"page", "1"},
     {"RBC1", "-1"},
     {"RadioButton1", "-1"}},
    {{"Hours", "04:05:06"},
     {"Date", "2030-01-02"},
     {"start", "0"},
     {"stop", "-1"},
     {"CheckBox3", "0"},
     {"CB1", "0"},
     {"cd1", "0"},
     {"d2", "0"},
     {"page", "2"},
     {"RBC2", "-1"},
     {"RadioButton2", "-1"}},
};

// How many of the tab's stored action flags are set.
int actionsStored(RegistryOperations& registry, const char* prefix, int count) {
    int set = 0;
    for (int n = 1; n <= count; ++n) {
        const auto flag = settings::readStringValue(registry, kRoot, settings::kOptionsKey,
                                                    QLatin1String(prefix) + QString::number(n));
        set += flag && settings::parseStoredBool(*flag).value_or(false) ? 1 : 0;
    }
    return set;
}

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
        EXPECT_EQ(actionsStored(file, "RBC", 7), 1) << "countdown tab, after kill " << kill;
        EXPECT_EQ(actionsStored(file, "RadioButton", 5), 1) << "date tab, after kill " << kill;
        const auto hours =
            settings::readStringValue(file, kRoot, settings::kOptionsKey, QStringLiteral("Hours"));
        ASSERT_TRUE(hours.has_value()) << "after kill " << kill;
        const int set = *hours == kSets[0].at(QStringLiteral("Hours")) ? 0 : 1;
        for (const auto& [name, expected] : kSets[set]) {
            EXPECT_EQ(settings::readStringValue(file, kRoot, settings::kOptionsKey, name), expected)
                << name.toStdString() << " beside Hours " << hours->toStdString() << ", after kill "
                << kill;
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_TRUE(corruptCopies(path).isEmpty());
    RecordProperty("applies_between_kills", appliesSeen);
    RecordProperty("kills_during_a_write", killsDuringAWrite);
}

}  // namespace
}  // namespace halvane::platform
