// The settings store against a scratch registry of the real back end (a registry file in a
// temporary folder on Linux, the registry itself on Windows) and a real main window (offscreen).
// A recording decorator in front of the registry captures what is read and written, and in which
// order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "settings/registry_values.h"
#include "settings/settings_store.h"
#include "support/fake_power.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

using platform::RegistryKey;
using platform::RegistryOperations;
using platform::RegistryRoot;
using platform::RegistryType;
using settings::kOptionsKey;
using settings::kProductKey;
using settings::kRunKey;
using settings::SettingsStore;

// The path contains a space, so an autorun entry that split or trimmed it would fail the
// comparisons.
const QString kProgram = QStringLiteral("/opt/Hal vane/bin/halvane");

// "O:name" for a value of the options key, "P:name" for the product key, else "path:name".
QString label(const QString& path, const QString& name) {
    // The comparison ignores case, so a key opened with different capitalisation still gets its
    // short O: or P: prefix.
    if (path.compare(QString(kOptionsKey), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("O:") + name;
    }
    if (path.compare(QString(kProductKey), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("P:") + name;
    }
    return path + QLatin1Char(':') + name;
}

// Passes every call on to a real registry and records the values queried (`reads`) and written
// (`events`, shared with the autorun fake and the hotkey hook so that their order shows).
class RecordingRegistry final : public RegistryOperations {
  public:
    RecordingRegistry(RegistryOperations& inner, QStringList& events)
        : inner_(inner), events_(events) {}

    bool failWrites = false;  // setValue and setValues answer failure without writing
    // When set, every call except closeKey and takeNotices throws std::runtime_error, to show that
    // the store and window let no exception out.
    bool throwEverywhere = false;
    // Filled only by queryValueInfo. A value that is looked up and then read with queryValue
    // therefore appears once.
    QStringList reads;

    RegistryKey openKey(RegistryRoot root, const QString& path, std::uint32_t access) override {
        maybeThrow();
        // Only the path is kept, so later value calls on this handle can be labelled O:, P: or by
        // path.
        return remember(inner_.openKey(root, path, access), path);
    }
    RegistryKey createKey(RegistryRoot root, const QString& path, std::uint32_t access) override {
        maybeThrow();
        return remember(inner_.createKey(root, path, access), path);
    }
    bool queryValueInfo(RegistryKey key, const QString& name, RegistryType& type,
                        std::uint32_t& size) override {
        maybeThrow();
        reads << label(paths_[key], name);
        return inner_.queryValueInfo(key, name, type, size);
    }
    bool queryValue(RegistryKey key, const QString& name, QByteArray& data) override {
        maybeThrow();
        return inner_.queryValue(key, name, data);
    }
    bool setValue(RegistryKey key, const QString& name, RegistryType type,
                  const QByteArray& data) override {
        maybeThrow();
        events_ << label(paths_[key], name);
        // The write is logged before failWrites is checked, so a refused save still shows
        // everything it tried. With failWrites set, the real setValue is not called.
        return !failWrites && inner_.setValue(key, name, type, data);
    }
    void closeKey(RegistryKey key) override {
        // The handle is forgotten first, so if the back end later reuses the same handle for
        // another key it is not labelled with the old path.
        paths_.erase(key);
        inner_.closeKey(key);
    }
    // One save: "batch", then its values in order; failWrites refuses all of them.
    std::optional<platform::RegistryWriteFailure> setValues(
        RegistryRoot root, const std::vector<platform::RegistryWrite>& writes) override {
        maybeThrow();
        events_ << QStringLiteral("batch");
        for (const platform::RegistryWrite& write : writes) {
            events_ << label(write.keyPath, write.name);
        }
        if (failWrites) {
            // The file and reason of this failure are what the failure test looks for, joined as
            // "registry.reg: refused".
            return platform::RegistryWriteFailure{QStringLiteral("registry.reg"),
                                                  QStringLiteral("refused")};
        }
        // Nothing is written when failWrites is set. Otherwise the real back end's own result,
        // failure or none, is passed on.
        return inner_.setValues(root, writes);
    }
    // What the back end has to tell: handed over once.
    QStringList notices;
    // std::exchange returns the notices and leaves the list empty, so each notice is handed over
    // once.
    QStringList takeNotices() override { return std::exchange(notices, {}); }

  private:
    void maybeThrow() const {
        if (throwEverywhere) {
            throw std::runtime_error("registry gone");
        }
    }
    RegistryKey remember(RegistryKey key, const QString& path) {
        // Handle 0 means the key could not be opened or created, so it is not remembered.
        if (key != 0) {
            paths_[key] = path;
        }
        return key;
    }

    RegistryOperations& inner_;
    QStringList& events_;
    std::map<RegistryKey, QString> paths_;
};

class RecordingAutorun final : public platform::AutorunOperations {
  public:
    explicit RecordingAutorun(QStringList& events) : events_(events) {}
    QStringList entries;  // every path written, "" for off
    QString notice;       // handed over once
    // Every write succeeds, and its program path is logged into the shared events so its place
    // relative to the registry writes can be seen.
    bool writeEntry(const QString& programPath) override {
        entries << programPath;
        events_ << QStringLiteral("autorun=") + programPath;
        return true;
    }
    QString takeNotice() override { return std::exchange(notice, {}); }

  private:
    QStringList& events_;
};

// Stands where the hotkey module fills the CD drive lists (with known entries) and registers
// the hotkeys (recorded as "hotkeys").
class RecordingHotkeySteps final : public HotkeySteps {
  public:
    RecordingHotkeySteps(QStringList& events, const QStringList& drives)
        : events_(events), drives_(drives) {}
    void fillDriveLists(MainWindow& w) override {
        // Both lists get the same three drives, so valid stored indexes are 0 to 2. The form's
        // defaults of 0 and 1, and the rejection of index 3, depend on this.
        w.controls().optionsTab->openDriveList->addItems(drives_);
        w.controls().optionsTab->closeDriveList->addItems(drives_);
    }
    // Does nothing here, so whatever drive index the loading sets stays as it was set.
    void validateDriveLists(MainWindow&) override {}
    void registerAllHotkeys(MainWindow&) override { events_ << QStringLiteral("hotkeys"); }

  private:
    QStringList& events_;
    const QStringList& drives_;
};

// Members are built in order: the scratch registry, its real back end, the recorder around it,
// then the store on the recorder. The window is declared last, so it is destroyed before the
// engine, store and hotkey steps it uses.
struct SettingsStoreTest : ::testing::Test {
    halvane::testing::ScratchRegistry scratch;
    platform::RegistryOperations& stored = scratch.registry();
    QStringList events;
    RecordingRegistry registry{stored, events};
    RecordingAutorun autorun{events};
    SettingsStore store{registry, autorun, kProgram};
    QStringList drives{QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1"),
                       QStringLiteral("/dev/sr2")};
    RecordingHotkeySteps hotkeySteps{events, drives};
    halvane::testing::FakePower power;
    halvane::testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    std::unique_ptr<MainWindow> window;

    // Creates the main window (which loads the settings) after forgetting earlier records.
    MainWindow& start() {
        // The old window is destroyed before the records are cleared, so nothing it does on the
        // way out shows in the new records.
        window.reset();
        clearRecords();
        window = std::make_unique<MainWindow>(engine, &store, &hotkeySteps);
        window->controls().applyAfterStartTimer->stop();  // Apply runs only when a test says so
        return *window;
    }
    MainWindowControls& ui() { return window->controls(); }
    void clearRecords() {
        events.clear();
        registry.reads.clear();
        autorun.entries.clear();
    }

    // Writes straight into the registry, past the recorder.
    void put(const QString& key, const QString& name, const QString& text) {
        // Writes go to the back end directly and bypass the recorder, so arranging a test adds
        // nothing to `reads` or `events`.
        ASSERT_TRUE(
            settings::writeStringValue(stored, RegistryRoot::LocalMachine, key, name, text));
    }
    void putOption(const char* name, const QString& text) {
        put(QString(kOptionsKey), QLatin1String(name), text);
    }
    void putProduct(const char* name, const QString& text) {
        put(QString(kProductKey), QLatin1String(name), text);
    }
    // Builds a registry DWORD in little-endian order; for example, 123 is the bytes 7B 00 00 00.
    // The load must treat this non-text value as missing.
    void putDword(const QString& key, const char* name, std::uint32_t value) {
        const RegistryKey k =
            stored.createKey(RegistryRoot::LocalMachine, key, platform::kKeyAllAccess);
        // Key 0 means the key could not be created.
        ASSERT_NE(k, 0u);
        QByteArray data(4, '\0');
        for (int i = 0; i < 4; ++i) {
            data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
        ASSERT_TRUE(stored.setValue(k, QLatin1String(name), RegistryType::Dword, data));
        stored.closeKey(k);
    }
    std::optional<QString> get(const QString& key, const QString& name) {
        return settings::readStringValue(stored, RegistryRoot::LocalMachine, key, name);
    }
    std::optional<QString> option(const char* name) {
        return get(QString(kOptionsKey), QLatin1String(name));
    }
    std::optional<QString> product(const char* name) {
        return get(QString(kProductKey), QLatin1String(name));
    }
    // Returns None when the key cannot be opened, so a missing key looks like a missing value.
    RegistryType typeOf(const QString& key, const char* name) {
        const RegistryKey k =
            stored.openKey(RegistryRoot::LocalMachine, key, platform::kKeyQueryValue);
        RegistryType type = RegistryType::None;
        std::uint32_t size = 0;
        if (k != 0) {
            stored.queryValueInfo(k, QLatin1String(name), type, size);
            stored.closeKey(k);
        }
        return type;
    }

    // Indexes (0-based) of the checked buttons.
    static std::vector<int> checked(const std::array<QRadioButton*, 7>& buttons) {
        std::vector<int> result;
        for (int i = 0; i < 7; ++i) {
            if (buttons[static_cast<std::size_t>(i)]->isChecked()) {
                result.push_back(i);
            }
        }
        return result;
    }
};

// For example, names("RBC", {1, 2}) gives RBC1 and RBC2.
QStringList names(const char* prefix, std::initializer_list<int> numbers) {
    QStringList result;
    for (int n : numbers) {
        result << QString::fromLatin1(prefix) + QString::number(n);
    }
    return result;
}

// Adds the O: prefix that label gives values of the options key, so lists can be compared with
// `reads` and `events`.
QStringList options(const QStringList& names) {
    QStringList result;
    for (const QString& n : names) {
        result << QStringLiteral("O:") + n;
    }
    return result;
}

const QStringList kRbc = names("RBC", {1, 2, 3, 4, 5, 6, 7});
// Number 4 is skipped: no CheckBox4 is read or written in the orders below.
const QStringList kCheckBoxes = names("CheckBox", {1, 2, 3, 5, 6});
// The values before the action, added after the others.
const QStringList kBeforeAction = {QStringLiteral("StayAwake"), QStringLiteral("NoticesAhead")};
const QStringList kCb = names("CB", {1, 2, 3, 4, 5, 6, 7});
const QStringList kHk = names("Hk", {1, 2, 3, 4, 5, 6, 7});
const QStringList kDateRadios = names("RadioButton", {1, 2, 3, 4, 5});
// The "when done" tab's values, loaded and saved with the CPU tab's.
const QStringList kWhenDone = {"WhenDoneNetworkOn", "WhenDoneNetworkKbps", "WhenDoneDiskOn",
                               "WhenDoneDiskMbps",  "WhenDoneAwayOn",      "WhenDoneAwayMinutes",
                               "WhenDoneCpuOn",     "WhenDoneCpuPercent",  "WhenDoneHoldMinutes",
                               "WhenDoneAction"};

// What Apply writes, in order, then the autorun entry and the hotkey registration.
// Apply: the autorun entry, then its values in one batch (a value written twice keeps its first
// place), then the hotkeys.
QStringList applyEvents() {
    // The product values p2 and p1 come after the drive pair and before Hours. The date tab's
    // start, stop, Date, d1 and d2 come after the countdown's RBC values.
    return QStringList{QStringLiteral("autorun=") + kProgram, "batch"} + options({"cd1", "cd2"}) +
           QStringList{"P:p2", "P:p1", "O:Hours"} + options(kRbc) +
           options({"start", "stop", "Date", "d1", "d2"}) + options(kCheckBoxes) + options(kCb) +
           options(kHk) + options(kDateRadios) + QStringList{"O:page"} + options(kBeforeAction) +
           QStringList{"hotkeys"};
}

// --- a clean start ----------------------------------------------------------------------------

TEST_F(SettingsStoreTest, CleanFirstRunKeepsFormDefaultsWritesAutorunAndMarkerAndShows) {
    start();
    EXPECT_EQ(ui().cpuTimerTab->idleMinutes->value(), 1);
    EXPECT_EQ(ui().cpuTimerTab->loadPercent->value(), 10);
    // The form's default hotkey words; the last two are empty.
    const HotkeyWord words[7] = {24656, 24658, 24652, 24659, 24648, 0, 0};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(ui().optionsTab->hotkeyEdits[i]->value(), words[i]) << i;
        EXPECT_FALSE(ui().optionsTab->hotkeyBoxes[i]->isChecked()) << i;
    }
    EXPECT_EQ(checked(ui().countdownTab->actions), std::vector<int>{0});
    EXPECT_EQ(checked(ui().dateTimerTab->actions), std::vector<int>{0});
    EXPECT_TRUE(ui().optionsTab->autorunBox->isChecked());
    EXPECT_FALSE(ui().optionsTab->trayOnlyBox->isChecked());
    EXPECT_FALSE(ui().optionsTab->timeLeftBox->isChecked());
    EXPECT_TRUE(ui().optionsTab->forceCloseBox->isChecked());
    EXPECT_TRUE(ui().optionsTab->warningBox->isChecked());
    EXPECT_EQ(ui().tabs->currentWidget(), ui().optionsTab);  // stored as page 3
    EXPECT_EQ(ui().countdownTab->duration->time(), QTime(1, 0, 0));
    EXPECT_EQ(ui().optionsTab->openDriveList->currentIndex(), 0);
    // The close list starts on the second drive, which matches the stored cd2 default of 1.
    EXPECT_EQ(ui().optionsTab->closeDriveList->currentIndex(), 1);
    EXPECT_TRUE(window->helpExpanded());
    EXPECT_TRUE(window->quickStartExpanded());
    EXPECT_EQ(window->timeLeftTop, 0);
    EXPECT_EQ(window->timeLeftLeft, 0);

    EXPECT_TRUE(window->isVisible());
    // The first-run marker is the text 123. Other texts count as no marker, as the tray-only cases
    // below show.
    EXPECT_EQ(product("fistrun"), QStringLiteral("123"));
    // Loading writes only the autorun entry (on by default) and the first-run marker; the
    // creation ends with the hotkeys.
    EXPECT_EQ(events, (QStringList{QStringLiteral("autorun=") + kProgram, "batch", "P:fistrun",
                                   "hotkeys"}));
}

TEST_F(SettingsStoreTest, LoadingReadsTheStartValuesInOrderAndReloadItsOwn) {
    // Both keys exist, so that every value is looked up.
    putOption("unrelated", QStringLiteral("1"));
    putProduct("fistrun", QStringLiteral("123"));
    start();
    // At start, Hours, d1 and d2 are not read; the drive lists are taken from cd1 and cd2. The
    // product values come last, with fistrun at the end.
    const QStringList atStart =
        QStringList{"O:minutes", "O:Proc"} +
        options(kWhenDone + kHk.mid(0, 5) + kRbc + kCheckBoxes + kCb + kHk.mid(5) + kDateRadios +
                QStringList{"page"} + kBeforeAction + QStringList{"cd1", "cd2"}) +
        QStringList{"P:p2", "P:p1", "P:H", "P:W", "P:fistrun"};
    EXPECT_EQ(registry.reads, atStart);

    clearRecords();
    window->reloadSettings();
    // A reload reads d1, d2 and Hours, which the start skips. It skips cd1, cd2 and every product
    // value. Its order also differs from the start's.
    EXPECT_EQ(registry.reads,
              options(QStringList{"d1", "d2"} + kHk + kCb + QStringList{"minutes", "Proc"} +
                      kWhenDone + QStringList{"Hours"} + kRbc + kCheckBoxes + kDateRadios +
                      QStringList{"page"} + kBeforeAction));
}

// --- Apply and the saves on timer start --------------------------------------------------------

TEST_F(SettingsStoreTest, ApplyWritesAutorunThenItsValuesInOneBatchThenHotkeys) {
    start();
    clearRecords();
    ui().applyButton->click();
    // The whole order is compared, so a value that moves, repeats or goes missing fails this test.
    EXPECT_EQ(events, applyEvents());
}

TEST_F(SettingsStoreTest, ApplyAfterACleanStartStoresEveryDefault) {
    start();
    ui().applyButton->click();
    const std::pair<const char*, const char*> optionDefaults[] = {
        {"cd1", "0"},          {"cd2", "1"},        {"d1", "0"},        {"d2", "1"},
        {"Hours", "01:00:00"}, {"start", "0"},      {"stop", "-1"},     {"page", "3"},
        {"RBC1", "-1"},        {"RBC2", "0"},       {"RBC7", "0"},      {"RadioButton1", "-1"},
        {"RadioButton5", "0"}, {"CheckBox1", "-1"}, {"CheckBox2", "0"}, {"CheckBox3", "0"},
        {"CheckBox5", "-1"},   {"CheckBox6", "-1"}, {"CB1", "0"},       {"CB7", "0"},
        {"Hk1", "24656"},      {"Hk2", "24658"},    {"Hk3", "24652"},   {"Hk4", "24659"},
        {"Hk5", "24648"},      {"Hk6", "0"},        {"Hk7", "0"},
    };
    for (const auto& [name, text] : optionDefaults) {
        EXPECT_EQ(option(name), QString::fromLatin1(text)) << name;
    }
    // Date defaults to today, so the expected text is made from the current date, not a fixed one.
    EXPECT_EQ(option("Date"), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(product("p1"), QStringLiteral("-1"));
    EXPECT_EQ(product("p2"), QStringLiteral("-1"));
    // Written only by a timer start or a real close.
    for (const char* name : {"minutes", "Proc"}) {
        EXPECT_EQ(option(name), std::nullopt) << name;
    }
    for (const char* name : {"H", "W"}) {
        EXPECT_EQ(product(name), std::nullopt) << name;
    }
}

TEST_F(SettingsStoreTest, ApplyWritesTheControlsAsTheyAre) {
    start();
    ui().optionsTab->openDriveList->setCurrentIndex(2);
    ui().optionsTab->closeDriveList->setCurrentIndex(0);
    ui().countdownTab->duration->setTime(QTime(23, 5, 9));
    ui().dateTimerTab->date->setDate(QDate(2031, 2, 3));
    ui().countdownTab->actions[5]->setChecked(true);
    ui().countdownTab->start->setChecked(true);
    ui().optionsTab->hotkeyEdits[0]->setValue(0);
    // Unchanged boxes and edits are written with their current values too; the lines below check a
    // few of them.
    ui().optionsTab->hotkeyEdits[6]->setValue(0xE07A);  // Alt+Ctrl+Shift+F11: the highest bits set
    ui().optionsTab->hotkeyBoxes[2]->setChecked(true);
    ui().optionsTab->autorunBox->setChecked(false);
    ui().tabs->setCurrentIndex(1);
    window->setHelpExpanded(false);
    ui().applyButton->click();

    // Flags are stored as -1 for on and 0 for off, indexes as plain numbers, and Hours as
    // HH:mm:ss.
    EXPECT_EQ(option("cd1"), QStringLiteral("2"));
    EXPECT_EQ(option("d2"), QStringLiteral("0"));
    EXPECT_EQ(option("Hours"), QStringLiteral("23:05:09"));
    EXPECT_EQ(option("Date"), QStringLiteral("2031-02-03"));
    EXPECT_EQ(option("RBC1"), QStringLiteral("0"));
    EXPECT_EQ(option("RBC6"), QStringLiteral("-1"));
    EXPECT_EQ(option("start"), QStringLiteral("-1"));
    EXPECT_EQ(option("stop"), QStringLiteral("0"));
    EXPECT_EQ(option("Hk1"), QStringLiteral("0"));
    // 0xE07A written in decimal; hotkey words are stored as unsigned decimal text.
    EXPECT_EQ(option("Hk7"), QStringLiteral("57466"));
    EXPECT_EQ(option("CB3"), QStringLiteral("-1"));
    EXPECT_EQ(option("CheckBox1"), QStringLiteral("0"));
    EXPECT_EQ(option("page"), QStringLiteral("1"));
    // Closing the help is stored in p1 as 0, while p2 keeps -1.
    EXPECT_EQ(product("p1"), QStringLiteral("0"));
    EXPECT_EQ(product("p2"), QStringLiteral("-1"));
    // Autorun off keeps the entry, holding nothing.
    EXPECT_EQ(autorun.entries.last(), QString());
}

TEST_F(SettingsStoreTest, ApplyRegistersTheHotkeysEvenWhenEveryWriteFails) {
    start();
    clearRecords();
    registry.failWrites = true;
    ui().applyButton->click();
    // The whole batch was tried, and the hotkeys registered last.
    EXPECT_EQ(events, applyEvents());
    // Nothing reached the back end; page is still missing.
    EXPECT_EQ(option("page"), std::nullopt);
}

TEST_F(SettingsStoreTest, SaveOnTimerStartWritesItsListInOrder) {
    start();
    clearRecords();
    window->saveSettings(settings::SaveMoment::TimerStart);
    // Compared with Apply, this adds minutes, Proc and the when-done values, and leaves out cd1,
    // cd2, Date, start and stop.
    const QStringList expected =
        QStringList{QStringLiteral("autorun=") + kProgram, "batch"} +
        options(QStringList{"d1", "d2"} + kHk + kCb + QStringList{"Hours"} + kRbc +
                QStringList{"minutes", "Proc"} + kWhenDone + kCheckBoxes + kDateRadios +
                QStringList{"page"} + kBeforeAction) +
        QStringList{"P:p2", "P:p1"};
    EXPECT_EQ(events, expected);
}

TEST_F(SettingsStoreTest, CpuTimerValuesSurviveARestartOnlyAfterATimerStart) {
    start();
    ui().cpuTimerTab->idleMinutes->setValue(7);
    ui().cpuTimerTab->loadPercent->setValue(35);
    ui().applyButton->click();
    start();
    // Apply does not write minutes or Proc, so the new window falls back to the defaults 1 and 10.
    EXPECT_EQ(ui().cpuTimerTab->idleMinutes->value(), 1);
    EXPECT_EQ(ui().cpuTimerTab->loadPercent->value(), 10);

    ui().cpuTimerTab->idleMinutes->setValue(7);
    ui().cpuTimerTab->loadPercent->setValue(35);
    ui().countdownTab->start->click();  // the countdown's Start saves first
    EXPECT_EQ(option("minutes"), QStringLiteral("7"));
    start();
    // The start saved minutes and Proc, and the next start loads them.
    EXPECT_EQ(ui().cpuTimerTab->idleMinutes->value(), 7);
    EXPECT_EQ(ui().cpuTimerTab->loadPercent->value(), 35);
}

TEST_F(SettingsStoreTest, WhenDoneValuesAreStoredAtATimerStartAndComeBackAtStartAndOnCancel) {
    start();
    WhenDoneTab& tab = *ui().whenDoneTab;
    auto change = [&tab] {
        tab.networkBox->setChecked(true);
        tab.networkKbps->setValue(250);
        tab.awayBox->setChecked(true);
        tab.awayMinutes->setValue(20);
        tab.holdMinutes->setValue(5);
        tab.selectAction(ActionKind::Hibernate);
    };
    auto expectChanged = [&] {
        EXPECT_TRUE(ui().whenDoneTab->networkBox->isChecked());
        EXPECT_EQ(ui().whenDoneTab->networkKbps->value(), 250);
        EXPECT_FALSE(ui().whenDoneTab->diskBox->isChecked());
        EXPECT_TRUE(ui().whenDoneTab->awayBox->isChecked());
        EXPECT_EQ(ui().whenDoneTab->awayMinutes->value(), 20);
        EXPECT_EQ(ui().whenDoneTab->holdMinutes->value(), 5);
        EXPECT_EQ(ui().whenDoneTab->selectedAction(), ActionKind::Hibernate);
    };
    change();
    ui().countdownTab->start->click();  // a timer's Start saves every tab's values
    EXPECT_EQ(option("WhenDoneNetworkKbps"), QStringLiteral("250"));
    start();
    // Every changed control comes back, including the kept-off disk box and the chosen action.
    expectChanged();

    ui().whenDoneTab->networkBox->setChecked(false);
    ui().whenDoneTab->holdMinutes->setValue(9);
    ui().cancelButton->click();  // back to the stored copy
    expectChanged();
}

// --- Cancel -----------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, CancelRestoresTheSavedCopyIncludingTheCountdownDuration) {
    putOption("Hours", QStringLiteral("02:30:05"));
    putOption("d1", QStringLiteral("1"));
    putOption("d2", QStringLiteral("2"));
    putOption("Hk2", QStringLiteral("0"));
    putOption("CB4", QStringLiteral("-1"));
    putOption("minutes", QStringLiteral("12"));
    putOption("RBC4", QStringLiteral("-1"));
    putOption("CheckBox6", QStringLiteral("0"));
    putOption("RadioButton3", QStringLiteral("-1"));
    putOption("page", QStringLiteral("2"));
    putProduct("fistrun", QStringLiteral("123"));
    start();
    // The duration is not restored at start.
    EXPECT_EQ(ui().countdownTab->duration->time(), QTime(1, 0, 0));
    // Start ignores d1 and d2, so the lists keep their defaults.
    EXPECT_EQ(ui().optionsTab->openDriveList->currentIndex(), 0);  // "cd1"/"cd2" are missing

    ui().countdownTab->duration->setTime(QTime(0, 5, 0));
    ui().optionsTab->hotkeyEdits[1]->setValue(24658);
    ui().optionsTab->hotkeyBoxes[3]->setChecked(false);
    ui().cpuTimerTab->idleMinutes->setValue(99);
    ui().countdownTab->actions[0]->setChecked(true);
    ui().optionsTab->warningBox->setChecked(true);
    ui().dateTimerTab->actions[0]->setChecked(true);
    ui().tabs->setCurrentIndex(0);
    clearRecords();
    // Cancel reloads the stored values into the controls and hides the window.
    ui().cancelButton->click();

    EXPECT_EQ(ui().countdownTab->duration->time(), QTime(2, 30, 5));
    // The drive lists now take d1 = 1 and d2 = 2, the pair a reload reads.
    EXPECT_EQ(ui().optionsTab->openDriveList->currentIndex(), 1);
    EXPECT_EQ(ui().optionsTab->closeDriveList->currentIndex(), 2);
    EXPECT_EQ(ui().optionsTab->hotkeyEdits[1]->value(), 0);
    EXPECT_TRUE(ui().optionsTab->hotkeyBoxes[3]->isChecked());
    EXPECT_EQ(ui().cpuTimerTab->idleMinutes->value(), 12);
    // RBC4 set gives the fourth countdown action, index 3. Likewise RadioButton3 gives index 2 on
    // the date tab, and page 2 gives tab 2.
    EXPECT_EQ(checked(ui().countdownTab->actions), std::vector<int>{3});
    EXPECT_FALSE(ui().optionsTab->warningBox->isChecked());
    EXPECT_EQ(checked(ui().dateTimerTab->actions), std::vector<int>{2});
    EXPECT_EQ(ui().tabs->currentIndex(), 2);
    // Cancel hides the window.
    EXPECT_FALSE(window->isVisible());
    // Autorun follows the reloaded check box; the hotkeys wait for the next Apply.
    EXPECT_EQ(events, QStringList{QStringLiteral("autorun=") + kProgram});
}

TEST_F(SettingsStoreTest, CancelLeavesControlsWhoseValuesAreMissing) {
    putProduct("fistrun", QStringLiteral("123"));
    start();
    ui().countdownTab->duration->setTime(QTime(0, 5, 0));
    ui().cpuTimerTab->loadPercent->setValue(50);
    ui().optionsTab->timeLeftBox->setChecked(true);
    ui().countdownTab->actions[2]->setChecked(true);
    ui().cancelButton->click();
    // With Hours, Proc, CheckBox3 and the RBC values absent, every control keeps what the user
    // set.
    EXPECT_EQ(ui().countdownTab->duration->time(), QTime(0, 5, 0));
    EXPECT_EQ(ui().cpuTimerTab->loadPercent->value(), 50);
    EXPECT_TRUE(ui().optionsTab->timeLeftBox->isChecked());
    EXPECT_EQ(checked(ui().countdownTab->actions), std::vector<int>{2});
}

// --- stored forms -----------------------------------------------------------------------------

TEST_F(SettingsStoreTest, FlagsReadNumbersAndTrueFalseInAnyCase) {
    start();
    // Any plain integer is a flag, on unless it is zero, as in "00". true and false are read in
    // any case. Signs such as "+1", decimals, hex and words leave the control as it was.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"-1", true},          {"0", false},          {"1", true},          {"42", true},
        {"-7", true},          {"00", false},         {"True", true},       {"tRUE", true},
        {"false", false},      {"FALSE", false},      {"", std::nullopt},   {"yes", std::nullopt},
        {"on", std::nullopt},  {"1.0", std::nullopt}, {"+1", std::nullopt}, {"T", std::nullopt},
        {"0x1", std::nullopt}, {"-", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        // Each text is tried over both states, so "left unchanged" cannot be mistaken for a loaded
        // value.
        for (bool before : {false, true}) {
            putOption("CheckBox3", QString::fromLatin1(text));
            ui().optionsTab->timeLeftBox->setChecked(before);
            window->reloadSettings();
            EXPECT_EQ(ui().optionsTab->timeLeftBox->isChecked(), value.value_or(before))
                << '"' << text << "\" over " << before;
        }
    }
}

TEST_F(SettingsStoreTest, NumbersOutsideTheirControlsRangeLeaveTheControl) {
    start();
    struct Case {
        const char* name;
        const char* text;
        std::optional<int> loaded;
    };
    // Accepted ranges: minutes 1 to 100, Proc up to 100, Hk 0 to 65535, page 0 to 4, and d1 0 to 2
    // for the three drives. A loaded value is not always shown as written: 65535 comes back as
    // 0xF0FF.
    const Case cases[] = {
        {"minutes", "5", 5},    {"minutes", "100", 100},   {"minutes", "0", {}},
        {"minutes", "101", {}}, {"minutes", "-3", {}},     {"minutes", "abc", {}},
        {"minutes", "5.0", {}}, {"minutes", "", {}},       {"minutes", "99999999999", {}},
        {"Proc", "100", 100},   {"Proc", "101", {}},       {"Proc", "0", {}},
        {"Hk1", "0", 0},        {"Hk1", "65535", 0xF0FF},  {"Hk1", "65536", {}},
        {"Hk1", "-1", {}},      {"Hk1", "4294967296", {}}, {"Hk6", "24656", 24656},
        {"page", "0", 0},       {"page", "3", 3},          {"page", "4", 4},
        {"page", "5", {}},      {"page", "99", {}},        {"page", "-1", {}},
        {"d1", "2", 2},         {"d1", "3", {}},           {"d1", "-2", {}},
    };
    auto current = [this](const QString& name) {
        if (name == "minutes")
            return ui().cpuTimerTab->idleMinutes->value();
        if (name == "Proc")
            return ui().cpuTimerTab->loadPercent->value();
        if (name == "Hk1")
            return int{ui().optionsTab->hotkeyEdits[0]->value()};
        if (name == "Hk6")
            return int{ui().optionsTab->hotkeyEdits[5]->value()};
        if (name == "page") {
            // The stored page: the options are 3, the "when done" tab 4.
            const int tab = ui().tabs->currentIndex();
            return tab == 3 ? 4 : tab == 4 ? 3 : tab;
        }
        return ui().optionsTab->openDriveList->currentIndex();
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // The value before the write is what an out-of-range text must leave in place.
        const int before = current(name);
        putOption(c.name, QString::fromLatin1(c.text));
        window->reloadSettings();
        EXPECT_EQ(current(name), c.loaded.value_or(before)) << c.name << "=\"" << c.text << '"';
    }
}

TEST_F(SettingsStoreTest, HoursReadOnlyInItsOwnForm) {
    start();
    // Only two-digit HH:mm:ss on a 24-hour clock is read. 24:00:00, a missing seconds field, other
    // separators and AM/PM all leave the duration as it was.
    const std::pair<const char*, std::optional<QTime>> cases[] = {
        {"00:00:00", QTime(0, 0, 0)}, {"23:59:59", QTime(23, 59, 59)},
        {"04:03:02", QTime(4, 3, 2)}, {"24:00:00", std::nullopt},
        {"12.30.00", std::nullopt},   {"12:30", std::nullopt},
        {"12:60:00", std::nullopt},   {"", std::nullopt},
        {"noon", std::nullopt},       {"12:30:00 PM", std::nullopt},
    };
    for (const auto& [text, time] : cases) {
        ui().countdownTab->duration->setTime(QTime(7, 7, 7));
        putOption("Hours", QString::fromLatin1(text));
        window->reloadSettings();
        EXPECT_EQ(ui().countdownTab->duration->time(), time.value_or(QTime(7, 7, 7))) << text;
    }
}

TEST_F(SettingsStoreTest, UnexpectedValuesAtStartLeaveEveryControlAtItsDefault) {
    // A 200 KiB run of 1s. As CB1 it is not read as a nonzero flag, and the box stays unchecked.
    const QString huge(200 * 1024, QLatin1Char('1'));
    putOption("minutes", QStringLiteral("0"));
    putOption("Proc", QStringLiteral("1000"));
    putOption("Hk1", QStringLiteral("70000"));
    putOption("Hk6", QStringLiteral("-5"));
    putOption("CB1", huge);
    putOption("RBC1", QStringLiteral("maybe"));
    putOption("CheckBox2", huge);
    putOption("CheckBox5", QStringLiteral("2.5"));
    putOption("page", QStringLiteral("99"));
    putOption("RadioButton1", QStringLiteral(""));
    putOption("cd1", QStringLiteral("7"));
    putOption("cd2", QStringLiteral("0"));
    putProduct("p1", QStringLiteral("open"));
    putProduct("p2", QStringLiteral("closed"));
    // H is beyond any int, and W is 40000; neither is loaded, so both positions stay 0.
    putProduct("H", QStringLiteral("99999999999"));
    putProduct("W", QStringLiteral("40000"));
    putProduct("fistrun", QStringLiteral("123"));
    start();

    EXPECT_EQ(ui().cpuTimerTab->idleMinutes->value(), 1);
    EXPECT_EQ(ui().cpuTimerTab->loadPercent->value(), 10);
    EXPECT_EQ(ui().optionsTab->hotkeyEdits[0]->value(), 24656);
    EXPECT_EQ(ui().optionsTab->hotkeyEdits[5]->value(), 0);
    EXPECT_FALSE(ui().optionsTab->hotkeyBoxes[0]->isChecked());
    EXPECT_EQ(checked(ui().countdownTab->actions), std::vector<int>{0});
    EXPECT_FALSE(ui().optionsTab->trayOnlyBox->isChecked());
    EXPECT_TRUE(ui().optionsTab->forceCloseBox->isChecked());
    EXPECT_EQ(ui().tabs->currentWidget(), ui().optionsTab);
    EXPECT_EQ(checked(ui().dateTimerTab->actions), std::vector<int>{0});
    // One drive selection out of the list drops the pair.
    EXPECT_EQ(ui().optionsTab->openDriveList->currentIndex(), 0);
    EXPECT_EQ(ui().optionsTab->closeDriveList->currentIndex(), 1);
    EXPECT_TRUE(window->helpExpanded());
    EXPECT_TRUE(window->quickStartExpanded());
    EXPECT_EQ(window->timeLeftTop, 0);
    EXPECT_EQ(window->timeLeftLeft, 0);
    // "tray only" could not be read, so the window shows.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SettingsStoreTest, StoredValuesAtStartReachTheirControls) {
    putOption("minutes", QStringLiteral("45"));
    putOption("Proc", QStringLiteral("3"));
    putOption("Hk3", QStringLiteral("0"));
    // A hotkey word within range loads exactly as written.
    putOption("Hk7", QStringLiteral("49220"));
    // "true" checks the seventh hotkey box.
    putOption("CB7", QStringLiteral("true"));
    putOption("CheckBox3", QStringLiteral("-1"));
    putOption("CheckBox5", QStringLiteral("False"));
    putOption("page", QStringLiteral("0"));
    putOption("cd1", QStringLiteral("2"));
    putOption("cd2", QStringLiteral("0"));
    putOption("Hours", QStringLiteral("05:00:00"));
    putProduct("p1", QStringLiteral("0"));
    putProduct("p2", QStringLiteral("0"));
    // A negative position is kept as it is.
    putProduct("H", QStringLiteral("-20"));
    putProduct("W", QStringLiteral("1700"));
    start();

    EXPECT_EQ(ui().cpuTimerTab->idleMinutes->value(), 45);
    EXPECT_EQ(ui().cpuTimerTab->loadPercent->value(), 3);
    EXPECT_EQ(ui().optionsTab->hotkeyEdits[2]->value(), 0);
    EXPECT_EQ(ui().optionsTab->hotkeyEdits[6]->value(), 49220);
    EXPECT_TRUE(ui().optionsTab->hotkeyBoxes[6]->isChecked());
    EXPECT_TRUE(ui().optionsTab->timeLeftBox->isChecked());
    EXPECT_FALSE(ui().optionsTab->forceCloseBox->isChecked());
    EXPECT_EQ(ui().tabs->currentIndex(), 0);
    EXPECT_EQ(ui().optionsTab->openDriveList->currentIndex(), 2);
    EXPECT_EQ(ui().optionsTab->closeDriveList->currentIndex(), 0);
    // Hours is stored but, as on every start, the duration stays at the form's default.
    EXPECT_EQ(ui().countdownTab->duration->time(), QTime(1, 0, 0));
    EXPECT_FALSE(window->helpExpanded());
    EXPECT_FALSE(window->quickStartExpanded());
    EXPECT_EQ(window->timeLeftTop, -20);
    EXPECT_EQ(window->timeLeftLeft, 1700);
}

TEST_F(SettingsStoreTest, ADwordCountsAsMissingAndApplyRewritesItAsText) {
    // Each DWORD stands where a text value would change the outcome. All of them are ignored, so
    // the defaults come back.
    putDword(QString(kOptionsKey), "CheckBox1", 0);
    putDword(QString(kOptionsKey), "Hk1", 0);
    putDword(QString(kOptionsKey), "page", 1);
    putDword(QString(kProductKey), "p1", 0);
    start();
    EXPECT_TRUE(ui().optionsTab->autorunBox->isChecked());
    EXPECT_EQ(ui().optionsTab->hotkeyEdits[0]->value(), 24656);
    EXPECT_EQ(ui().tabs->currentWidget(), ui().optionsTab);
    EXPECT_TRUE(window->helpExpanded());

    // Apply writes every value again as text, replacing the DWORDs.
    ui().applyButton->click();
    for (const char* name : {"CheckBox1", "Hk1", "page"}) {
        EXPECT_EQ(typeOf(QString(kOptionsKey), name), RegistryType::String) << name;
    }
    EXPECT_EQ(typeOf(QString(kProductKey), "p1"), RegistryType::String);
    EXPECT_EQ(option("CheckBox1"), QStringLiteral("-1"));
    EXPECT_EQ(option("Hk1"), QStringLiteral("24656"));
}

// --- radio buttons ----------------------------------------------------------------------------

// A tab always shows one action: the one stored as set, or the first when none or several are.
TEST_F(SettingsStoreTest, ATabShowsTheOneActionStoredOrElseItsFirst) {
    struct Case {
        std::vector<std::pair<int, const char*>> stored;  // RBCn = text
        std::vector<int> checkedIndexes;
    };
    const Case cases[] = {
        {{}, {0}},  // nothing readable: the tab keeps what it shows
        {{{3, "-1"}}, {2}},
        {{{1, "0"}, {3, "-1"}}, {2}},
        {{{7, "-1"}}, {6}},
        {{{1, "-1"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}}, {0}},
        // none set
        {{{1, "0"}}, {0}},
        {{{2, "0"}}, {0}},
        {{{1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}}, {0}},
        // several set
        {{{3, "-1"}, {5, "-1"}}, {0}},
        {{{1, "-1"}, {2, "-1"}, {7, "-1"}}, {0}},
    };
    putProduct("fistrun", QStringLiteral("123"));
    for (const Case& c : cases) {
        for (int n = 1; n <= 7; ++n) {
            // Each case first fills all seven values with unreadable text, so what is left over
            // from the last case cannot count as a stored value.
            put(QString(kOptionsKey), QStringLiteral("RBC%1").arg(n), QStringLiteral("junk"));
        }
        for (const auto& [n, text] : c.stored) {
            put(QString(kOptionsKey), QStringLiteral("RBC%1").arg(n), QString::fromLatin1(text));
        }
        // A new window is built for each case, so the form shows its first action before loading.
        start();
        EXPECT_EQ(checked(ui().countdownTab->actions), c.checkedIndexes) << "case " << (&c - cases);
    }
}

TEST_F(SettingsStoreTest, NoActionStoredAsSetShowsTheFirstOnBothTabs) {
    putOption("RBC4", QStringLiteral("-1"));  // the tab showed the fourth before
    putOption("RadioButton3", QStringLiteral("-1"));
    start();
    ASSERT_EQ(checked(ui().countdownTab->actions), std::vector<int>{3});
    ASSERT_EQ(checked(ui().dateTimerTab->actions), std::vector<int>{2});
    putOption("RBC4", QStringLiteral("0"));
    putOption("RadioButton3", QStringLiteral("0"));
    // A reload with no action set moves both tabs back to their first action, even from the fourth
    // and third.
    ui().cancelButton->click();  // the saved copy comes back
    EXPECT_EQ(checked(ui().countdownTab->actions), std::vector<int>{0});
    EXPECT_EQ(checked(ui().dateTimerTab->actions), std::vector<int>{0});
}

TEST_F(SettingsStoreTest, DateTimerActionsBeyondTheFifthComeBackAsTheFirst) {
    start();
    ui().dateTimerTab->actions[5]->setChecked(true);  // "Power off monitor"
    ui().applyButton->click();
    // Each date radio value is stored as 0, since the sixth action has none of its own.
    for (const QString& name : kDateRadios) {
        EXPECT_EQ(get(QString(kOptionsKey), name), QStringLiteral("0")) << name.toStdString();
    }
    start();
    EXPECT_EQ(checked(ui().dateTimerTab->actions), std::vector<int>{0});
}

// --- window state, first run, tray only --------------------------------------------------------

TEST_F(SettingsStoreTest, WindowStateRoundTripsTheTimeLeftPosition) {
    const std::pair<QPoint, const char*> cases[] = {
        {QPoint(321, 45), "on screen"},
        {QPoint(-20, -5), "above and left of the first screen"},
        {QPoint(0, 0), "top-left corner"},
    };
    // Only its position is used; the window reads where this widget stands.
    QWidget timeLeft;  // where the time-left window is, never shown
    for (const auto& [where, what] : cases) {
        start();
        ui().tabs->setCurrentIndex(0);
        timeLeft.move(where);
        window->setTimeLeftWindow(&timeLeft);
        clearRecords();
        window->saveSettings(settings::SaveMoment::WindowState);
        // A window-state save writes only page, then H for the top and W for the left of the
        // time-left window.
        EXPECT_EQ(events, (QStringList{"batch", "O:page", "P:H", "P:W"})) << what;
        EXPECT_EQ(product("H"), QString::number(where.y())) << what;
        EXPECT_EQ(product("W"), QString::number(where.x())) << what;
        start();
        EXPECT_EQ(window->timeLeftTop, where.y()) << what;
        EXPECT_EQ(window->timeLeftLeft, where.x()) << what;
        // The tab index also survives the restart through page.
        EXPECT_EQ(ui().tabs->currentIndex(), 0) << what;
    }
}

TEST_F(SettingsStoreTest, WindowStateWithoutATimeLeftWindowKeepsTheLoadedPosition) {
    putProduct("H", QStringLiteral("12"));
    putProduct("W", QStringLiteral("34"));
    start();
    clearRecords();
    window->saveSettings(settings::SaveMoment::WindowState);
    // With no time-left window set, the loaded H and W are what remain stored.
    EXPECT_EQ(product("H"), QStringLiteral("12"));
    EXPECT_EQ(product("W"), QStringLiteral("34"));
}

TEST_F(SettingsStoreTest, TrayOnlyHidesTheWindowExceptOnAFirstRun) {
    struct Case {
        const char* trayOnly;           // "CheckBox2", or null for missing
        std::optional<QString> marker;  // "fistrun" before the start
        bool shown;
        bool markerWritten;
    };
    // Only the exact text 123 counts as the marker. A trailing space, another number or an empty
    // text makes a first run, which shows the window and writes the marker.
    const Case cases[] = {
        {"-1", QStringLiteral("123"), false, false},   {"-1", std::nullopt, true, true},
        {"-1", QStringLiteral("123 "), true, true},    {"-1", QStringLiteral("124"), true, true},
        {"-1", QStringLiteral(""), true, true},        {"0", QStringLiteral("123"), true, false},
        {nullptr, QStringLiteral("123"), true, false},
    };
    for (const Case& c : cases) {
        // A new empty registry for each case; the events list is shared with the fixture and
        // cleared before each window.
        halvane::testing::ScratchRegistry fresh;
        platform::RegistryOperations& other = fresh.registry();
        RecordingRegistry recorder(other, events);
        SettingsStore otherStore(recorder, autorun, kProgram);
        if (c.trayOnly != nullptr) {
            settings::writeStringValue(other, RegistryRoot::LocalMachine, QString(kOptionsKey),
                                       QStringLiteral("CheckBox2"),
                                       QString::fromLatin1(c.trayOnly));
        }
        if (c.marker) {
            settings::writeStringValue(other, RegistryRoot::LocalMachine, QString(kProductKey),
                                       QStringLiteral("fistrun"), *c.marker);
        }
        events.clear();
        // No hotkey steps are passed, so the recorded events come from the registry and autorun
        // alone.
        MainWindow w(engine, &otherStore);
        const std::string what =
            QStringLiteral("tray only %1, marker %2")
                .arg(c.trayOnly ? QString::fromLatin1(c.trayOnly) : QStringLiteral("missing"),
                     c.marker ? QLatin1Char('"') + *c.marker + QLatin1Char('"')
                              : QStringLiteral("missing"))
                .toStdString();
        EXPECT_EQ(w.isVisible(), c.shown) << what;
        EXPECT_EQ(events.contains(QStringLiteral("P:fistrun")), c.markerWritten) << what;
        // After a first run the marker reads 123. Otherwise the stored marker is left exactly as
        // it was.
        EXPECT_EQ(settings::readStringValue(other, RegistryRoot::LocalMachine, QString(kProductKey),
                                            QStringLiteral("fistrun")),
                  c.markerWritten ? std::optional<QString>(QStringLiteral("123")) : c.marker)
            << what;
    }
}

TEST_F(SettingsStoreTest, AMarkerStoredAsDwordCountsAsAFirstRun) {
    putOption("CheckBox2", QStringLiteral("-1"));
    putDword(QString(kProductKey), "fistrun", 123);
    start();
    EXPECT_TRUE(window->isVisible());
    // The DWORD counted as no marker and was replaced by text, so the second start is hidden.
    EXPECT_EQ(product("fistrun"), QStringLiteral("123"));
    start();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SettingsStoreTest, AMarkerThatCannotBeWrittenMakesEveryStartAFirstRun) {
    putOption("CheckBox2", QStringLiteral("-1"));
    // The marker can never be stored, so each start finds none, counts as a first run, and shows.
    registry.failWrites = true;
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_TRUE(window->isVisible()) << run;
        EXPECT_EQ(product("fistrun"), std::nullopt) << run;
    }
}

TEST_F(SettingsStoreTest, TrayOnlyAppliedKeepsTheNextStartHidden) {
    start();
    EXPECT_TRUE(window->isVisible());
    ui().optionsTab->trayOnlyBox->setChecked(true);
    ui().applyButton->click();
    start();
    // The Apply stored tray-only and the first start wrote the marker, so this start stays hidden.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ui().optionsTab->trayOnlyBox->isChecked());
}

// --- autorun ----------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, AutorunFollowsTheCheckBoxAtStartApplyStartAndCancel) {
    putOption("CheckBox1", QStringLiteral("0"));
    start();
    // Even at start, autorun off writes the entry, holding an empty path.
    EXPECT_EQ(autorun.entries, QStringList{QString()});

    ui().optionsTab->autorunBox->setChecked(true);
    clearRecords();
    ui().applyButton->click();
    EXPECT_EQ(autorun.entries, QStringList{kProgram});

    ui().optionsTab->autorunBox->setChecked(false);
    clearRecords();
    ui().cancelButton->click();  // Cancel brings the applied "on" back
    EXPECT_TRUE(ui().optionsTab->autorunBox->isChecked());
    // Restoring the applied "on" writes the program path again.
    EXPECT_EQ(autorun.entries, QStringList{kProgram});

    ui().optionsTab->autorunBox->setChecked(false);
    clearRecords();
    window->saveSettings(settings::SaveMoment::TimerStart);
    // A timer-start save writes the box as it is now, even if it was not applied.
    EXPECT_EQ(autorun.entries, QStringList{QString()});
}

// --- failures ---------------------------------------------------------------------------------

TEST_F(SettingsStoreTest, ARegistryThatThrowsLeavesDefaultsAndLetsNothingOut) {
    putOption("CheckBox2", QStringLiteral("-1"));
    putOption("page", QStringLiteral("1"));
    registry.throwEverywhere = true;
    EXPECT_NO_THROW(start());
    // Nothing could be read, so the default page and tray-only setting are kept, and the window
    // shows.
    EXPECT_EQ(ui().tabs->currentWidget(), ui().optionsTab);
    EXPECT_FALSE(ui().optionsTab->trayOnlyBox->isChecked());
    EXPECT_TRUE(window->isVisible());
    EXPECT_NO_THROW(window->onApplyClicked());
    // The hotkeys are still registered after every registry call threw.
    EXPECT_EQ(events.last(), QStringLiteral("hotkeys"));
    EXPECT_NO_THROW(window->saveSettings(settings::SaveMoment::TimerStart));
    EXPECT_NO_THROW(window->reloadSettings());
    EXPECT_NO_THROW(window->saveSettings(settings::SaveMoment::WindowState));
}

// A save that fails is told once per run, with the file and the reason; the window keeps what
// it shows, and the next save tries again.
TEST_F(SettingsStoreTest, AFailedSaveIsToldOnceAndTheWindowKeepsItsValues) {
    halvane::testing::FakeMessageBox box;
    // This store reports failures to `box`, unlike the fixture's store.
    SettingsStore telling(registry, autorun, kProgram, &box);
    MainWindow w(engine, &telling, &hotkeySteps);
    // Runs the posted start work first, so the failures below are the only source of a box.
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.shown.isEmpty());
    registry.failWrites = true;
    w.controls().countdownTab->duration->setTime(QTime(2, 0, 0));
    w.onApplyClicked();
    // Two failing saves in a row lead to a single box.
    w.saveSettings(settings::SaveMoment::TimerStart);
    QCoreApplication::processEvents();
    ASSERT_EQ(box.shown.size(), 1);
    EXPECT_TRUE(box.shown[0].contains(QLatin1String("registry.reg: refused")))
        << box.shown[0].toStdString();
    EXPECT_EQ(w.controls().countdownTab->duration->time(), QTime(2, 0, 0));
    // The failed saves stored nothing, while the window still shows the new duration.
    EXPECT_NE(option("Hours"), QStringLiteral("02:00:00"));

    registry.failWrites = false;
    // This save succeeds, and no second box follows; the box is shown once per run.
    w.onApplyClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ(option("Hours"), QStringLiteral("02:00:00"));
    EXPECT_EQ(box.shown.size(), 1);
}

// What the registry and the autorun entry have to tell (a damaged file kept aside, an entry left
// alone) is shown in one box once the event loop runs, and only once.
TEST_F(SettingsStoreTest, NoticesAreShownOnceInOneBoxAfterTheStart) {
    halvane::testing::FakeMessageBox box;
    SettingsStore telling(registry, autorun, kProgram, &box);
    registry.notices = QStringList{QStringLiteral("The file was kept as registry.reg.corrupt-1.")};
    autorun.notice = QStringLiteral("The autostart entry was left alone.");
    MainWindow w(engine, &telling, &hotkeySteps);
    EXPECT_TRUE(box.shown.isEmpty()) << "a box during the start would hold the window back";
    QCoreApplication::processEvents();
    ASSERT_EQ(box.shown.size(), 1);
    // The title comes first, then the registry's notices and the autorun notice joined by a blank
    // line, all in one warning.
    EXPECT_EQ(box.shown[0].toStdString(),
              "Halvane|The file was kept as registry.reg.corrupt-1.\n\n"
              "The autostart entry was left alone.");
    EXPECT_EQ(box.kinds[0], platform::MessageKind::Warning);

    w.onApplyClicked();
    w.reloadSettings();
    w.saveSettings(settings::SaveMoment::TimerStart);
    QCoreApplication::processEvents();
    // None of these operations had a new notice, so no second box appears.
    EXPECT_EQ(box.shown.size(), 1);

    // A later notice (the file damaged while the program runs) comes at the next operation.
    registry.notices = QStringList{QStringLiteral("Kept again.")};
    w.onApplyClicked();
    QCoreApplication::processEvents();
    ASSERT_EQ(box.shown.size(), 2);
    // A notice that arrives later gets its own box, holding only that notice.
    EXPECT_EQ(box.shown[1], QStringLiteral("Halvane|Kept again."));
}

class ThrowingAutorun final : public platform::AutorunOperations {
  public:
    // Every autorun write throws, so the store has to catch the exception and go on with the save.
    bool writeEntry(const QString&) override { throw std::runtime_error("no autostart folder"); }
};

TEST_F(SettingsStoreTest, AFailingAutorunEntryStopsNothing) {
    ThrowingAutorun broken;
    SettingsStore brokenStore(registry, broken, kProgram);
    events.clear();
    MainWindow w(engine, &brokenStore, &hotkeySteps);
    EXPECT_TRUE(w.isVisible());
    EXPECT_NO_THROW(w.onApplyClicked());
    EXPECT_EQ(events.last(), QStringLiteral("hotkeys"));
    EXPECT_NO_THROW(w.saveSettings(settings::SaveMoment::TimerStart));
    // The timer-start save went on past the throwing autorun to the batch; its last value is p1.
    EXPECT_EQ(events.last(), QStringLiteral("P:p1"));
}

}  // namespace
}  // namespace halvane
