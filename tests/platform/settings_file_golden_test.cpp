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
#include "settings/settings_table.h"
#include "support/fake_power.h"
#include "support/scoped_locale.h"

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
    void fillDriveLists(MainWindow& window) override {
        const QStringList drives{QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1"),
                                 QStringLiteral("/dev/sr2")};
        window.controls().optionsTab->openDriveList->addItems(drives);
        window.controls().optionsTab->closeDriveList->addItems(drives);
    }
    void validateDriveLists(MainWindow&) override {}
    void registerAllHotkeys(MainWindow&) override {}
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
    TriggerEngine engine{executor};
    QWidget timeLeft;  // where the time-left window is, never shown

    std::unique_ptr<MainWindow> start() {
        auto window = std::make_unique<MainWindow>(engine, &store, &drives);
        window->controls().applyAfterStartTimer->stop();
        timeLeft.move(417, -23);
        window->setTimeLeftWindow(&timeLeft);
        return window;
    }

    // Every save the program makes, in the order of a session: Apply, a timer's Start, the real
    // close.
    void saveEverything(MainWindow& window) {
        window.onApplyClicked();
        window.saveSettings(settings::SaveMoment::TimerStart);
        window.saveSettings(settings::SaveMoment::WindowState);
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

// The stored forms of times and dates are the program's own: the same in every locale.
struct SettingsFileInLocaleTest : SettingsFileGoldenTest,
                                  ::testing::WithParamInterface<const char*> {};

TEST_P(SettingsFileInLocaleTest, AFirstRunWithChangedValuesWritesTheKnownFile) {
    if (recording() && QLatin1String(GetParam()) != QLatin1String("C")) {
        GTEST_SKIP() << "recorded in the C locale";
    }
    const testing::ScopedLocale locale{QLocale(QLatin1String(GetParam()))};
    auto window = start();
    MainWindowControls& ui = window->controls();
    ui.cpuTimerTab->idleMinutes->setValue(12);
    ui.cpuTimerTab->loadPercent->setValue(35);
    ui.optionsTab->hotkeyEdits[1]->setValue(0);
    ui.optionsTab->hotkeyEdits[5]->setValue(0xE07A);
    ui.optionsTab->hotkeyBoxes[0]->setChecked(true);
    ui.optionsTab->hotkeyBoxes[5]->setChecked(true);
    ui.countdownTab->actions[4]->setChecked(true);
    ui.dateTimerTab->actions[2]->setChecked(true);
    ui.optionsTab->autorunBox->setChecked(false);
    ui.optionsTab->timeLeftBox->setChecked(true);
    ui.optionsTab->warningBox->setChecked(false);
    ui.tabs->setCurrentIndex(1);
    ui.countdownTab->duration->setTime(QTime(2, 30, 15));
    ui.dateTimerTab->date->setDate(QDate(2027, 3, 28));
    ui.optionsTab->openDriveList->setCurrentIndex(2);
    ui.optionsTab->closeDriveList->setCurrentIndex(0);
    window->setHelpExpanded(false);
    saveEverything(*window);
    expectGolden("settings_changed.reg");
}

INSTANTIATE_TEST_SUITE_P(Locales, SettingsFileInLocaleTest,
                         ::testing::Values("C", "en_US", "de_DE", "en_GB", "ja_JP"));

TEST_F(SettingsFileGoldenTest, AKnownFileLoadedAndSavedAgainStaysTheSame) {
    if (recording()) {
        GTEST_SKIP() << "reads the recorded file";
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("halvane"))));
    ASSERT_TRUE(QFile::copy(kGoldenFolder + QStringLiteral("/settings_changed.reg"), path));
    auto window = start();
    MainWindowControls& ui = window->controls();
    // What the file holds reached the controls.
    EXPECT_EQ(ui.cpuTimerTab->idleMinutes->value(), 12);
    EXPECT_EQ(ui.optionsTab->hotkeyEdits[5]->value(), 0xE07A);
    EXPECT_TRUE(ui.countdownTab->actions[4]->isChecked());
    EXPECT_FALSE(ui.optionsTab->warningBox->isChecked());
    EXPECT_EQ(ui.tabs->currentIndex(), 1);
    EXPECT_FALSE(window->helpExpanded());
    EXPECT_EQ(window->timeLeftLeft, 417);
    // The date is not loaded at start: the file's date comes back only through the control.
    ui.dateTimerTab->date->setDate(QDate(2027, 3, 28));
    ui.countdownTab->duration->setTime(QTime(2, 30, 15));
    saveEverything(*window);
    expectGolden("settings_changed.reg");
}

TEST_F(SettingsFileGoldenTest, TheStoreAloneWritesAKnownFileBackUnchanged) {
    if (recording()) {
        GTEST_SKIP() << "reads the recorded file";
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("halvane"))));
    ASSERT_TRUE(QFile::copy(kGoldenFolder + QStringLiteral("/settings_changed.reg"), path));
    settings::Settings values = settings::defaultSettings();
    store.loadAtStart(values);
    EXPECT_FALSE(store.loadAfterDriveLists(values, 3)) << "the file holds the first-run marker";
    store.reload(values, 3);  // the countdown duration and the other pair of drive indexes
    EXPECT_EQ(values.cpuLoadPercent, 35);
    EXPECT_EQ(values.hotkeys[5], 0xE07A);
    EXPECT_EQ(values.countdownDuration, QTime(2, 30, 15));
    EXPECT_EQ(values.openDrive, 2);
    EXPECT_EQ(values.timeLeftTop, -23);
    values.dateTimerDate = QDate(2027, 3, 28);  // never loaded
    store.save(values, settings::SaveMoment::Apply);
    store.save(values, settings::SaveMoment::TimerStart);
    store.save(values, settings::SaveMoment::WindowState);
    expectGolden("settings_changed.reg");
}

}  // namespace
}  // namespace halvane
