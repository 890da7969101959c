#include "settings/settings_table.h"

#include <limits>
#include <vector>

#include "actions/action_kind.h"
#include "actions/hotkey_word.h"
#include "settings/registry_values.h"
#include "settings/trigger_limits.h"

namespace halvane::settings {

namespace {

constexpr int kLastPage = 3;
constexpr int kMaxHotkeyWord = std::numeric_limits<std::uint16_t>::max();
// A time-left position outside what a window system can place (X11 coordinates are 16-bit) is
// not loaded.
constexpr int kMinCoordinate = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxCoordinate = std::numeric_limits<std::int16_t>::max();
// A hotkey word of Ctrl+Shift and a letter key (a letter's virtual-key code is its capital).
constexpr int ctrlShift(char letter) {
    return kHotkeyCtrl | kHotkeyShift | static_cast<unsigned char>(letter);
}
// The hotkeys of a first start: the power rows Ctrl+Shift+P, R, L, S, H; the CD door's none.
constexpr int kDefaultHotkeys[kHotkeyRows] = {
    ctrlShift('P'), ctrlShift('R'), ctrlShift('L'), ctrlShift('S'), ctrlShift('H'), 0, 0};

static_assert(kActionTable.size() == kActionCount, "one stored flag per action");

QString numbered(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

Setting flag(Group group, Key key, const char* name, FlagField field, bool defaultValue) {
    return {group, key, QLatin1String(name), Kind::Flag, field, 0, 1, defaultValue ? 1 : 0, {}};
}

Setting integer(Group group, const char* name, IntField field, int minimum, int maximum,
                int defaultValue) {
    return {group,         Key::Options, QLatin1String(name),
            Kind::Integer, field,        minimum,
            maximum,       defaultValue, {}};
}

Setting listIndex(Group group, const char* name, IntField field, int defaultValue) {
    return {group, Key::Options, QLatin1String(name), Kind::ListIndex, field, -1, -1, defaultValue,
            {}};
}

// One stored selection per action that has a stored name on the tab (`name` picks the tab's
// column of kActionTable), in the table's order; the first action is chosen by default.
void addChoices(std::vector<Setting>& rows, Group group, const char* ActionInfo::*name,
                ActionFlags& (*flags)(Settings&)) {
    for (const ActionInfo& action : kActionTable) {
        if (action.*name == nullptr) {
            continue;
        }
        const int index = static_cast<int>(actionIndex(action.kind));
        rows.push_back({group,
                        Key::Options,
                        QLatin1String(action.*name),
                        Kind::Choice,
                        ChoiceField{flags, index},
                        0,
                        1,
                        action.kind == kActionTable.front().kind ? 1 : 0,
                        {}});
    }
}

std::vector<Setting> makeTable() {
    std::vector<Setting> rows;
    using G = Group;
    using K = Key;

    // "Hours" is the stored form; it holds the whole duration, hours, minutes and seconds.
    rows.push_back({G::CountdownDuration,
                    K::Options,
                    QStringLiteral("Hours"),
                    Kind::Time,
                    TimeField([](Settings& s) -> QTime& { return s.countdownDuration; }),
                    0,
                    kMaxCountdownSeconds,
                    3600,
                    {}});
    addChoices(rows, G::CountdownActions, &ActionInfo::countdownValue,
               [](Settings& s) -> ActionFlags& { return s.countdownActions; });
    rows.push_back(flag(
        G::CountdownLatches, K::Options, "start",
        [](Settings& s) -> bool& { return s.countdownStartPressed; }, false));
    rows.push_back(flag(
        G::CountdownLatches, K::Options, "stop",
        [](Settings& s) -> bool& { return s.countdownStopPressed; }, true));

    rows.push_back({G::DateTimerDate,
                    K::Options,
                    QStringLiteral("Date"),
                    Kind::Date,
                    DateField([](Settings& s) -> QDate& { return s.dateTimerDate; }),
                    0,
                    0,
                    0,
                    {}});
    addChoices(rows, G::DateTimerActions, &ActionInfo::dateValue,
               [](Settings& s) -> ActionFlags& { return s.dateTimerActions; });

    rows.push_back(integer(
        G::CpuTimer, "minutes", [](Settings& s) -> int& { return s.cpuIdleMinutes; },
        kMinCpuMinutes, kMaxCpuMinutes, 1));
    rows.push_back(integer(
        G::CpuTimer, "Proc", [](Settings& s) -> int& { return s.cpuLoadPercent; }, kMinCpuPercent,
        kMaxCpuPercent, 10));

    // The option check boxes, named after their places on the page (there is no "CheckBox4").
    rows.push_back(flag(
        G::Options, K::Options, "CheckBox1", [](Settings& s) -> bool& { return s.autorun; }, true));
    rows.push_back(flag(
        G::Options, K::Options, "CheckBox2", [](Settings& s) -> bool& { return s.trayOnly; },
        false));
    rows.push_back(flag(
        G::Options, K::Options, "CheckBox3", [](Settings& s) -> bool& { return s.displayTimeLeft; },
        false));
    rows.push_back(flag(
        G::Options, K::Options, "CheckBox5", [](Settings& s) -> bool& { return s.forceClose; },
        true));
    rows.push_back(flag(
        G::Options, K::Options, "CheckBox6", [](Settings& s) -> bool& { return s.warning; }, true));

    // The hotkey rows: ticked or not, and the key words. The arrays are reached through
    // indexes, which a plain function pointer cannot carry: one small function per row.
    static constexpr FlagField enabled[kHotkeyRows] = {
        [](Settings& s) -> bool& { return s.hotkeyEnabled[0]; },
        [](Settings& s) -> bool& { return s.hotkeyEnabled[1]; },
        [](Settings& s) -> bool& { return s.hotkeyEnabled[2]; },
        [](Settings& s) -> bool& { return s.hotkeyEnabled[3]; },
        [](Settings& s) -> bool& { return s.hotkeyEnabled[4]; },
        [](Settings& s) -> bool& { return s.hotkeyEnabled[5]; },
        [](Settings& s) -> bool& { return s.hotkeyEnabled[6]; },
    };
    static constexpr IntField words[kHotkeyRows] = {
        [](Settings& s) -> int& { return s.hotkeys[0]; },
        [](Settings& s) -> int& { return s.hotkeys[1]; },
        [](Settings& s) -> int& { return s.hotkeys[2]; },
        [](Settings& s) -> int& { return s.hotkeys[3]; },
        [](Settings& s) -> int& { return s.hotkeys[4]; },
        [](Settings& s) -> int& { return s.hotkeys[5]; },
        [](Settings& s) -> int& { return s.hotkeys[6]; },
    };
    for (int i = 0; i < kHotkeyRows; ++i) {
        rows.push_back({G::HotkeyBoxes,
                        K::Options,
                        numbered("CB", i + 1),
                        Kind::Flag,
                        enabled[i],
                        0,
                        1,
                        0,
                        {}});
    }
    for (int i = 0; i < kHotkeyRows; ++i) {
        rows.push_back({i < 5 ? G::Hotkeys : G::DoorHotkeys,
                        K::Options,
                        numbered("Hk", i + 1),
                        Kind::Integer,
                        words[i],
                        0,
                        kMaxHotkeyWord,
                        kDefaultHotkeys[i],
                        {}});
    }

    // The CD door's drive selections, stored twice: loaded as a pair at start, one by one by
    // Cancel.
    const IntField openDrive = [](Settings& s) -> int& { return s.openDrive; };
    const IntField closeDrive = [](Settings& s) -> int& { return s.closeDrive; };
    rows.push_back(listIndex(G::StartDrives, "cd1", openDrive, 0));
    rows.push_back(listIndex(G::StartDrives, "cd2", closeDrive, 1));
    rows.push_back(listIndex(G::Drives, "d1", openDrive, 0));
    rows.push_back(listIndex(G::Drives, "d2", closeDrive, 1));

    rows.push_back(integer(
        G::Page, "page", [](Settings& s) -> int& { return s.page; }, 0, kLastPage, kLastPage));
    rows.push_back(flag(
        G::QuickStartPanel, K::Product, "p2",
        [](Settings& s) -> bool& { return s.quickStartExpanded; }, true));
    rows.push_back(flag(
        G::HelpPanel, K::Product, "p1", [](Settings& s) -> bool& { return s.helpExpanded; }, true));
    // The time-left window's place: "H" holds its top and "W" its left (the stored forms).
    rows.push_back({G::TimeLeftPosition,
                    K::Product,
                    QStringLiteral("H"),
                    Kind::Integer,
                    IntField([](Settings& s) -> int& { return s.timeLeftTop; }),
                    kMinCoordinate,
                    kMaxCoordinate,
                    0,
                    {}});
    rows.push_back({G::TimeLeftPosition,
                    K::Product,
                    QStringLiteral("W"),
                    Kind::Integer,
                    IntField([](Settings& s) -> int& { return s.timeLeftLeft; }),
                    kMinCoordinate,
                    kMaxCoordinate,
                    0,
                    {}});
    // Written at the first start: its absence makes a start the first. "fistrun" is the stored
    // form of the name.
    rows.push_back({G::FirstRun,
                    K::Product,
                    QStringLiteral("fistrun"),
                    Kind::Marker,
                    {},
                    0,
                    0,
                    0,
                    QStringLiteral("123")});
    // Read and written by their own windows, when they need them.
    rows.push_back(
        {G::AlarmSound, K::Options, QStringLiteral("sound"), Kind::Text, {}, 0, 0, 0, {}});
    rows.push_back(
        {G::TipAtStartup, K::ProOptions, QStringLiteral("tip"), Kind::Flag, {}, 0, 1, 0, {}});
    rows.push_back(
        {G::ArmedTriggers, K::State, QStringLiteral("armed"), Kind::Text, {}, 0, 0, 0, {}});
    return rows;
}

}  // namespace

std::span<const Setting> settingsTable() {
    static const std::vector<Setting> table = makeTable();
    return table;
}

std::vector<const Setting*> settingsOf(Group group) {
    std::vector<const Setting*> rows;
    for (const Setting& row : settingsTable()) {
        if (row.group == group) {
            rows.push_back(&row);
        }
    }
    return rows;
}

void setToDefault(const Setting& row, Settings& settings) {
    if (const auto* flag = std::get_if<FlagField>(&row.field)) {
        (*flag)(settings) = row.defaultValue != 0;
    } else if (const auto* number = std::get_if<IntField>(&row.field)) {
        (*number)(settings) = row.defaultValue;
    } else if (const auto* time = std::get_if<TimeField>(&row.field)) {
        (*time)(settings) = QTime(0, 0).addSecs(row.defaultValue);
    } else if (const auto* date = std::get_if<DateField>(&row.field)) {
        (*date)(settings) = QDate::currentDate();
    } else if (const auto* choice = std::get_if<ChoiceField>(&row.field)) {
        choice->flags(settings)[static_cast<std::size_t>(choice->index)] = row.defaultValue != 0;
    }
}

Settings defaultSettings() {
    Settings s;
    for (const Setting& row : settingsTable()) {
        setToDefault(row, s);
    }
    return s;
}

QString keyPath(Key key) {
    switch (key) {
        case Key::Options:
            return QString(OptionsKey);
        case Key::Product:
            return QString(ProductKey);
        case Key::ProOptions:
            return QString(ProOptionsKey);
        case Key::State:
            return QString(StateKey);
    }
    return {};
}

const Setting& settingOf(Group group) {
    return *settingsOf(group).front();
}

}  // namespace halvane::settings
