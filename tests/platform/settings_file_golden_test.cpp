// The settings file, byte for byte: what the program writes for one set of values is kept in
// tests/platform/data (made once by the program itself), so any change to how the settings are
// gathered and saved that changes the file shows here. Set HALVANE_RECORD_GOLDEN=1 to write the
// files again (and review the difference before committing it).
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include "actions/action_executor.h"
#include "app/hotkey_steps.h"
#include "app/main_window.h"
#include "platform/autorun_operations.h"
#include "platform/linux/registry_file.h"
#include "settings/settings_store.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

const QString kGoldenFolder = QStringLiteral(HALVANE_TEST_DATA_DIR);

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool recording() {
    return qEnvironmentVariableIntValue("HALVANE_RECORD_GOLDEN") == 1;
}

class NoAutorun final : public platform::AutorunOperations {
  public:
    bool writeEntry(const QString&) override { return true; }
};

// Fills the CD drive lists where the hotkey module would, so that drive indexes are stored.
class ThreeDrives final : public HotkeySteps {
  public:
    void FillDriveSelectors(MainWindow& window) override {
        const QStringList drives{QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1"),
                                 QStringLiteral("/dev/sr2")};
        window.controls().ComboBox1->addItems(drives);
        window.controls().ComboBox2->addItems(drives);
    }
    void ValidateDriveSelectors(MainWindow&) override {}
    void RegisterAllHotkeys(MainWindow&) override {}
};

struct SettingsFileGoldenTest : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("halvane/registry.reg"));
    platform::RegistryFile file{path};
    NoAutorun autorun;
    settings::SettingsStore store{file, autorun, QStringLiteral("/usr/bin/halvane")};
    ThreeDrives drives;
    testing::FakePower power;
    testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};

    std::unique_ptr<MainWindow> start() {
        auto window = std::make_unique<MainWindow>(executor, &store, &drives);
        window->controls().Timer5->stop();
        MainWindowPeers peers;
        peers.timeLeftPosition = [] { return QPoint(417, -23); };
        window->setPeers(std::move(peers));
        return window;
    }

    // Every save the program makes, in the order of a session: Apply, a timer's Start, the real
    // close.
    void saveEverything(MainWindow& window) {
        store.ApplySettings(window);
        store.SaveOnTimerStart(window);
        store.SaveWindowState(window);
    }

    void expectGolden(const char* name) {
        const QString golden = kGoldenFolder + QLatin1Char('/') + QLatin1String(name);
        if (recording()) {
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(contents(path));
            return;
        }
        const QByteArray expected = contents(golden);
        ASSERT_FALSE(expected.isEmpty()) << golden.toStdString();
        EXPECT_EQ(QString::fromUtf8(contents(path)), QString::fromUtf8(expected));
    }
};

TEST_F(SettingsFileGoldenTest, AFirstRunWithChangedValuesWritesTheKnownFile) {
    auto window = start();
    MainFormControls& ui = window->controls();
    ui.ProcessEditMinute->setValue(12);
    ui.ProcessEditProcMin->setValue(35);
    ui.HK[1]->setValue(0);
    ui.HK[5]->setValue(0xE07A);
    ui.CB[0]->setChecked(true);
    ui.CB[5]->setChecked(true);
    ui.RBC[4]->setChecked(true);
    ui.RadioButton[2]->setChecked(true);
    ui.CheckBox1->setChecked(false);
    ui.CheckBox3->setChecked(true);
    ui.CheckBox6->setChecked(false);
    ui.PageControl1->setCurrentIndex(1);
    ui.DateTimePicker2->setTime(QTime(2, 30, 15));
    ui.DateTimePicker1->setDate(QDate(2027, 3, 28));
    ui.ComboBox1->setCurrentIndex(2);
    ui.ComboBox2->setCurrentIndex(0);
    window->setHelpExpanded(false);
    saveEverything(*window);
    expectGolden("settings_changed.reg");
}

TEST_F(SettingsFileGoldenTest, AKnownFileLoadedAndSavedAgainStaysTheSame) {
    if (recording()) {
        GTEST_SKIP() << "reads the recorded file";
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("halvane"))));
    ASSERT_TRUE(QFile::copy(kGoldenFolder + QStringLiteral("/settings_changed.reg"), path));
    auto window = start();
    MainFormControls& ui = window->controls();
    // What the file holds reached the controls.
    EXPECT_EQ(ui.ProcessEditMinute->value(), 12);
    EXPECT_EQ(ui.HK[5]->value(), 0xE07A);
    EXPECT_TRUE(ui.RBC[4]->isChecked());
    EXPECT_FALSE(ui.CheckBox6->isChecked());
    EXPECT_EQ(ui.PageControl1->currentIndex(), 1);
    EXPECT_FALSE(window->helpExpanded());
    EXPECT_EQ(window->TimeLeftLeft, 417);
    // The date is not loaded at start: the file's date comes back only through the control.
    ui.DateTimePicker1->setDate(QDate(2027, 3, 28));
    ui.DateTimePicker2->setTime(QTime(2, 30, 15));
    saveEverything(*window);
    expectGolden("settings_changed.reg");
}

}  // namespace
}  // namespace halvane
