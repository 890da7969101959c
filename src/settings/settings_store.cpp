#include "settings/settings_store.h"

#include <limits>

#include <QButtonGroup>
#include <QDate>
#include <QTime>

#include "app/main_window.h"
#include "settings/registry_values.h"

namespace halvane::settings {

namespace {

using platform::RegistryRoot;

const QString kOptions = QString(OptionsKey);
const QString kProduct = QString(ProductKey);

constexpr int kPageCount = 4;
// The drive list entries selected when the stored pair cannot be used.
constexpr int kDefaultOpenDrive = 0;
constexpr int kDefaultCloseDrive = 1;
// A stored time-left position outside what a window system can place (X11 coordinates are
// 16-bit) is not loaded.
constexpr int kMaxWindowCoordinate = std::numeric_limits<std::int16_t>::max();
constexpr int kMinWindowCoordinate = std::numeric_limits<std::int16_t>::min();

// The option check boxes in stored order, with the numbers their values are named after.
struct OptionBox {
    int number;
    QCheckBox* MainWindowControls::*box;
};
constexpr OptionBox kOptionBoxes[] = {
    {1, &MainWindowControls::autorunBox},  {2, &MainWindowControls::trayOnlyBox},
    {3, &MainWindowControls::timeLeftBox}, {5, &MainWindowControls::forceCloseBox},
    {6, &MainWindowControls::warningBox},
};
// Only the first five date-timer actions are stored.
constexpr int kStoredDateActions = 5;

QString numbered(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

// Unchecks a radio button without checking another one: an exclusive button refuses to be
// unchecked, so exclusivity is lifted for the moment.
void uncheckRadio(QRadioButton& button) {
    if (!button.isChecked()) {
        return;
    }
    QButtonGroup* group = button.group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (group != nullptr) {
        group->setExclusive(false);
    }
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (group != nullptr) {
        group->setExclusive(groupExclusive);
    }
}

// The registry values the store reads and writes, each one on its own: a value that cannot be
// read gives nothing, a write that fails (or throws) is dropped.
class Values {
  public:
    explicit Values(platform::RegistryOperations& registry) : registry_(registry) {}

    std::optional<QString> text(const QString& key, const QString& name) {
        try {
            return ReadStringValue(registry_, RegistryRoot::LocalMachine, key, name);
        } catch (...) {
            return std::nullopt;
        }
    }
    std::optional<bool> flag(const QString& key, const QString& name) {
        const auto stored = text(key, name);
        return stored ? parseStoredBool(*stored) : std::nullopt;
    }
    std::optional<int> integer(const QString& key, const QString& name) {
        const auto stored = text(key, name);
        return stored ? parseStoredInt(*stored) : std::nullopt;
    }
    std::optional<int> integerIn(const QString& key, const QString& name, int low, int high) {
        const auto value = integer(key, name);
        if (value && *value >= low && *value <= high) {
            return value;
        }
        return std::nullopt;
    }

    void write(const QString& key, const QString& name, const QString& value) {
        try {
            WriteStringValue(registry_, RegistryRoot::LocalMachine, key, name, value);
        } catch (...) {
            // ignored like any other failed write
        }
    }
    void writeFlag(const QString& key, const QString& name, bool value) {
        write(key, name, formatStoredBool(value));
    }
    void writeInt(const QString& key, const QString& name, long long value) {
        write(key, name, QString::number(value));
    }

  private:
    platform::RegistryOperations& registry_;
};

// --- one control per value --------------------------------------------------------------------

void loadSpin(Values& values, const char* name, QSpinBox& spin) {
    if (const auto v =
            values.integerIn(kOptions, QLatin1String(name), spin.minimum(), spin.maximum())) {
        spin.setValue(*v);
    }
}

void loadCheck(Values& values, const QString& name, QAbstractButton& box) {
    if (const auto v = values.flag(kOptions, name)) {
        box.setChecked(*v);
    }
}

// True checks the button, which unchecks its siblings; false unchecks this button only.
void loadRadio(Values& values, const QString& name, QRadioButton& button) {
    if (const auto v = values.flag(kOptions, name)) {
        if (*v) {
            button.setChecked(true);
        } else {
            uncheckRadio(button);
        }
    }
}

void loadHotkey(Values& values, int number, HotkeyEdit& field) {
    if (const auto v = values.integerIn(kOptions, numbered("Hk", number), 0,
                                        std::numeric_limits<HotkeyWord>::max())) {
        field.setValue(static_cast<HotkeyWord>(*v));
    }
}

// A stored index outside the tabs leaves the current tab active (a tab widget with tabs always
// shows one of them).
void loadPage(Values& values, QTabWidget& tabs) {
    if (const auto v = values.integerIn(kOptions, QStringLiteral("page"), 0, kPageCount - 1)) {
        if (*v < tabs.count()) {
            tabs.setCurrentIndex(*v);
        }
    }
}

// A drive list index: -1 (nothing selected, which an empty list stores) or an entry of the list.
std::optional<int> driveIndex(Values& values, const char* name, const QComboBox& list) {
    return values.integerIn(kOptions, QLatin1String(name), -1, list.count() - 1);
}

void loadDrive(Values& values, const char* name, QComboBox& list) {
    if (const auto v = driveIndex(values, name, list)) {
        list.setCurrentIndex(*v);
    }
}

void loadHours(Values& values, QTimeEdit& picker) {
    const auto stored = values.text(kOptions, QStringLiteral("Hours"));
    if (!stored) {
        return;
    }
    const QTime time = QTime::fromString(*stored, QLatin1String(SettingsStore::kHoursFormat));
    if (time.isValid() && time >= picker.minimumTime() && time <= picker.maximumTime()) {
        picker.setTime(time);
    }
}

// --- groups of values, each in its stored order -------------------------------------------------

void loadHotkeys(Values& values, MainWindowControls& ui, int first, int last) {
    for (int n = first; n <= last; ++n) {
        loadHotkey(values, n, *ui.hotkeyEdits[static_cast<std::size_t>(n - 1)]);
    }
}

void loadCountdownActions(Values& values, MainWindowControls& ui) {
    for (int n = 1; n <= 7; ++n) {
        loadRadio(values, numbered("RBC", n),
                  *ui.countdownActions[static_cast<std::size_t>(n - 1)]);
    }
}

void loadDateActions(Values& values, MainWindowControls& ui) {
    for (int n = 1; n <= kStoredDateActions; ++n) {
        loadRadio(values, numbered("RadioButton", n),
                  *ui.dateTimerActions[static_cast<std::size_t>(n - 1)]);
    }
}

void loadOptionBoxes(Values& values, MainWindowControls& ui) {
    for (const OptionBox& option : kOptionBoxes) {
        loadCheck(values, numbered("CheckBox", option.number), *(ui.*option.box));
    }
}

void loadHotkeyBoxes(Values& values, MainWindowControls& ui) {
    for (int n = 1; n <= 7; ++n) {
        loadCheck(values, numbered("CB", n), *ui.hotkeyBoxes[static_cast<std::size_t>(n - 1)]);
    }
}

void writeHotkeys(Values& values, const MainWindowControls& ui) {
    for (int n = 1; n <= 7; ++n) {
        values.writeInt(kOptions, numbered("Hk", n),
                        ui.hotkeyEdits[static_cast<std::size_t>(n - 1)]->value());
    }
}

void writeHotkeyBoxes(Values& values, const MainWindowControls& ui) {
    for (int n = 1; n <= 7; ++n) {
        values.writeFlag(kOptions, numbered("CB", n),
                         ui.hotkeyBoxes[static_cast<std::size_t>(n - 1)]->isChecked());
    }
}

void writeCountdownActions(Values& values, const MainWindowControls& ui) {
    for (int n = 1; n <= 7; ++n) {
        values.writeFlag(kOptions, numbered("RBC", n),
                         ui.countdownActions[static_cast<std::size_t>(n - 1)]->isChecked());
    }
}

void writeDateActions(Values& values, const MainWindowControls& ui) {
    for (int n = 1; n <= kStoredDateActions; ++n) {
        values.writeFlag(kOptions, numbered("RadioButton", n),
                         ui.dateTimerActions[static_cast<std::size_t>(n - 1)]->isChecked());
    }
}

void writeOptionBoxes(Values& values, const MainWindowControls& ui) {
    for (const OptionBox& option : kOptionBoxes) {
        values.writeFlag(kOptions, numbered("CheckBox", option.number),
                         (ui.*option.box)->isChecked());
    }
}

void writeDriveIndexes(Values& values, const MainWindowControls& ui, const char* first,
                       const char* second) {
    values.writeInt(kOptions, QLatin1String(first), ui.openDriveList->currentIndex());
    values.writeInt(kOptions, QLatin1String(second), ui.closeDriveList->currentIndex());
}

void writeHours(Values& values, const MainWindowControls& ui) {
    values.write(kOptions, QStringLiteral("Hours"),
                 ui.countdownDuration->time().toString(QLatin1String(SettingsStore::kHoursFormat)));
}

void writePage(Values& values, const MainWindowControls& ui) {
    values.writeInt(kOptions, QStringLiteral("page"), ui.tabs->currentIndex());
}

void writeQuickStartSection(Values& values, const MainWindow& window) {
    values.writeFlag(kProduct, QStringLiteral("p2"), window.quickStartExpanded());
}

void writeHelpSection(Values& values, const MainWindow& window) {
    values.writeFlag(kProduct, QStringLiteral("p1"), window.helpExpanded());
}

}  // namespace

SettingsStore::SettingsStore(platform::RegistryOperations& registry,
                             platform::AutorunOperations& autorun, QString programPath)
    : registry_(registry), autorun_(autorun), programPath_(std::move(programPath)) {}

void SettingsStore::SetAutorun(bool on) {
    try {
        autorun_.writeEntry(on ? programPath_ : QString());
    } catch (...) {
        // a failed autorun entry is ignored like a failed registry write
    }
}

void SettingsStore::loadBeforeDriveLists(MainWindow& window) {
    Values values(registry_);
    MainWindowControls& ui = window.controls();

    loadSpin(values, "minutes", *ui.cpuIdleMinutes);
    loadSpin(values, "Proc", *ui.cpuLoadPercent);

    loadHotkeys(values, ui, 1, 5);
    loadCountdownActions(values, ui);
    loadOptionBoxes(values, ui);
    loadHotkeyBoxes(values, ui);
    loadHotkeys(values, ui, 6, 7);
    loadDateActions(values, ui);
    loadPage(values, *ui.tabs);

    SetAutorun(ui.autorunBox->isChecked());

    if (!ui.trayOnlyBox->isChecked()) {
        window.show();
    }
}

void SettingsStore::loadAfterDriveLists(MainWindow& window) {
    Values values(registry_);
    MainWindowControls& ui = window.controls();

    // The two selections are used as a pair or not at all.
    const auto open = driveIndex(values, "cd1", *ui.openDriveList);
    const auto close = driveIndex(values, "cd2", *ui.closeDriveList);
    if (open && close) {
        ui.openDriveList->setCurrentIndex(*open);
        ui.closeDriveList->setCurrentIndex(*close);
    } else {
        ui.openDriveList->setCurrentIndex(kDefaultOpenDrive);
        ui.closeDriveList->setCurrentIndex(kDefaultCloseDrive);
    }

    window.setQuickStartExpanded(values.flag(kProduct, QStringLiteral("p2")).value_or(true));
    window.setHelpExpanded(values.flag(kProduct, QStringLiteral("p1")).value_or(true));

    if (const auto top = values.integerIn(kProduct, QStringLiteral("H"), kMinWindowCoordinate,
                                          kMaxWindowCoordinate)) {
        window.timeLeftTop = *top;
    }
    if (const auto left = values.integerIn(kProduct, QStringLiteral("W"), kMinWindowCoordinate,
                                           kMaxWindowCoordinate)) {
        window.timeLeftLeft = *left;
    }

    // The first run always shows the window, "tray only" or not. If the marker cannot be
    // written, the next start counts as a first run again.
    const QString firstRun = QStringLiteral("fistrun");
    const QString marker = QStringLiteral("123");
    if (values.text(kProduct, firstRun) != marker) {
        values.write(kProduct, firstRun, marker);
        window.show();
    }
}

void SettingsStore::ApplySettings(MainWindow& window) {
    Values values(registry_);
    const MainWindowControls& ui = window.controls();

    writeDriveIndexes(values, ui, "cd1", "cd2");
    writeQuickStartSection(values, window);
    writeHelpSection(values, window);
    writeHours(values, ui);
    writeCountdownActions(values, ui);
    values.writeFlag(kOptions, QStringLiteral("start"), ui.countdownStart->isChecked());
    values.writeFlag(kOptions, QStringLiteral("stop"), ui.countdownStop->isChecked());
    values.write(kOptions, QStringLiteral("Date"),
                 ui.dateTimerDate->date().toString(QLatin1String(kDateFormat)));
    writeDriveIndexes(values, ui, "d1", "d2");
    writeOptionBoxes(values, ui);
    writeHotkeyBoxes(values, ui);
    writeHotkeys(values, ui);
    writeDateActions(values, ui);
    writeHelpSection(values, window);
    writeQuickStartSection(values, window);
    writePage(values, ui);
    SetAutorun(ui.autorunBox->isChecked());

    // Whatever the writes did, the hotkeys follow the fields.
    try {
        window.registerHotkeys();
    } catch (...) {
    }
}

void SettingsStore::SaveOnTimerStart(MainWindow& window) {
    Values values(registry_);
    const MainWindowControls& ui = window.controls();

    writeDriveIndexes(values, ui, "d1", "d2");
    writeHotkeys(values, ui);
    writeHotkeyBoxes(values, ui);
    writeHours(values, ui);
    writeCountdownActions(values, ui);
    values.writeInt(kOptions, QStringLiteral("minutes"), ui.cpuIdleMinutes->value());
    values.writeInt(kOptions, QStringLiteral("Proc"), ui.cpuLoadPercent->value());
    writeOptionBoxes(values, ui);
    writeDateActions(values, ui);
    writePage(values, ui);
    SetAutorun(ui.autorunBox->isChecked());
    writeQuickStartSection(values, window);
    writeHelpSection(values, window);
}

void SettingsStore::ReloadSettings(MainWindow& window) {
    Values values(registry_);
    MainWindowControls& ui = window.controls();

    loadDrive(values, "d1", *ui.openDriveList);
    loadDrive(values, "d2", *ui.closeDriveList);
    loadHotkeys(values, ui, 1, 7);
    loadHotkeyBoxes(values, ui);
    loadSpin(values, "minutes", *ui.cpuIdleMinutes);
    loadSpin(values, "Proc", *ui.cpuLoadPercent);
    loadHours(values, *ui.countdownDuration);
    loadCountdownActions(values, ui);
    loadOptionBoxes(values, ui);
    loadDateActions(values, ui);
    loadPage(values, *ui.tabs);
    // The reloaded hotkeys are registered by the next Apply or start.
    SetAutorun(ui.autorunBox->isChecked());
}

void SettingsStore::SaveWindowState(MainWindow& window) {
    Values values(registry_);
    writePage(values, window.controls());
    // Where the time-left window is now, or where it would open when there is none.
    QPoint topLeft(window.timeLeftLeft, window.timeLeftTop);
    if (window.peers().timeLeftPosition) {
        try {
            topLeft = window.peers().timeLeftPosition();
        } catch (...) {
        }
    }
    values.writeInt(kProduct, QStringLiteral("H"), topLeft.y());
    values.writeInt(kProduct, QStringLiteral("W"), topLeft.x());
}

}  // namespace halvane::settings
