#include "settings/settings_table.h"

#include <limits>
#include <vector>

#include "actions/action_kind.h"
#include "actions/hotkey_word.h"
#include "settings/registry_values.h"
#include "settings/trigger_limits.h"

namespace halvane::settings {

namespace {

// The pages by their stored numbers: the options are 3, the "when done" tab that came later
// is 4.
constexpr int kLastPage = 4;
constexpr int kOptionsPage = 3;
constexpr int kMaxHotkeyWord = std::numeric_limits<std::uint16_t>::max();
// A time-left position outside what a window system can place (X11 coordinates are 16-bit) is
// not loaded.
constexpr int kMinCoordinate = std::numeric_limits<std::int16_t>::min();
constexpr int kMaxCoordinate = std::numeric_limits<std::int16_t>::max();

QString numbered(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

Setting flag(Group group, Key key, const QString& name, FlagField field, bool defaultValue) {
    return {group, key, name, Kind::Flag, field, 0, 1, defaultValue ? 1 : 0, {}};
}

Setting integer(Group group, Key key, const QString& name, IntField field, int minimum, int maximum,
                int defaultValue) {
    return {group, key, name, Kind::Integer, field, minimum, maximum, defaultValue, {}};
}

Setting listIndex(Group group, const QString& name, IntField field, int defaultValue) {
    return {group, Key::Options, name, Kind::ListIndex, field, -1, -1, defaultValue, {}};
}

Setting duration(Group group, const QString& name, TimeField field, int maximum,
                 int defaultSeconds) {
    return {group, Key::Options, name, Kind::Time, field, 0, maximum, defaultSeconds, {}};
}

Setting calendarDate(Group group, const QString& name, DateField field) {
    return {group, Key::Options, name, Kind::Date, field, 0, 0, 0, {}};
}

// A value kept outside Settings, read and written by its own window.
Setting ownText(Group group, Key key, const QString& name, Kind kind) {
    return {group, key, name, kind, {}, 0, kind == Kind::Flag ? 1 : 0, 0, {}};
}

// One stored selection per action that has a stored name on the tab (`name` picks the tab's
// column of kActionTable), in the table's order; the first action is chosen by default.
void addChoices(std::vector<Setting>& rows, Group group, const char* ActionInfo::*name,
                ActionFlags Settings::*flags) {
    for (const ActionInfo& action : kActionTable) {
        if (action.*name == nullptr) {
            continue;
        }
        const int index = static_cast<int>(actionIndex(action.kind));
        const int chosen = action.kind == kActionTable.front().kind ? 1 : 0;
        rows.push_back({group,
                        Key::Options,
                        QLatin1String(action.*name),
                        Kind::Choice,
                        ChoiceField{flags, index},
                        0,
                        1,
                        chosen,
                        {}});
    }
}

// The hotkey rows: "CB1".."CB7" ticked or not, then "Hk1".."Hk7" the key words.
void addHotkeys(std::vector<Setting>& rows) {
    for (int i = 0; i < kHotkeyRows; ++i) {
        const FlagField enabled(&Settings::hotkeyEnabled, static_cast<std::size_t>(i));
        rows.push_back(
            flag(Group::HotkeyBoxes, Key::Options, numbered("CB", i + 1), enabled, false));
    }
    // The hotkeys of a first start are the rows' (Ctrl+Shift+P, R, L, S, H; the CD door's none).
    for (int i = 0; i < kHotkeyRows; ++i) {
        const HotkeyRow& row = kHotkeyRowTable.at(static_cast<std::size_t>(i));
        const Group group = row.action ? Group::Hotkeys : Group::DoorHotkeys;
        const IntField word(&Settings::hotkeys, static_cast<std::size_t>(i));
        rows.push_back(integer(group, Key::Options, numbered("Hk", i + 1), word, 0, kMaxHotkeyWord,
                               row.firstStartKeys));
    }
}

std::vector<Setting> makeTable() {
    std::vector<Setting> rows;
    using G = Group;
    using K = Key;
    using S = Settings;
    // clang-format off
    // "Hours" is the stored form; it holds the whole duration, hours, minutes and seconds.
    rows.push_back(duration(G::CountdownDuration, "Hours", &S::countdownDuration, kMaxCountdownSeconds, 3600));
    addChoices(rows, G::CountdownActions, &ActionInfo::countdownValue, &S::countdownActions);
    rows.push_back(flag(G::CountdownLatches, K::Options, "start", &S::countdownStartPressed, false));
    rows.push_back(flag(G::CountdownLatches, K::Options, "stop", &S::countdownStopPressed, true));

    rows.push_back(calendarDate(G::DateTimerDate, "Date", &S::dateTimerDate));
    addChoices(rows, G::DateTimerActions, &ActionInfo::dateValue, &S::dateTimerActions);

    rows.push_back(integer(G::CpuTimer, K::Options, "minutes", &S::cpuIdleMinutes, kMinCpuMinutes, kMaxCpuMinutes, 1));
    rows.push_back(integer(G::CpuTimer, K::Options, "Proc", &S::cpuLoadPercent, kMinCpuPercent, kMaxCpuPercent, 10));

    // The "when done" tab's values, named apart from every earlier one.
    rows.push_back(flag(G::WhenDone, K::Options, "WhenDoneNetworkOn", &S::whenNetworkOn, false));
    rows.push_back(integer(G::WhenDone, K::Options, "WhenDoneNetworkKbps", &S::whenNetworkKbps, 1, kMaxNetworkKbps, 10));
    rows.push_back(flag(G::WhenDone, K::Options, "WhenDoneDiskOn", &S::whenDiskOn, false));
    rows.push_back(integer(G::WhenDone, K::Options, "WhenDoneDiskMbps", &S::whenDiskMbps, 1, kMaxDiskMbps, 1));
    rows.push_back(flag(G::WhenDone, K::Options, "WhenDoneAwayOn", &S::whenAwayOn, false));
    rows.push_back(integer(G::WhenDone, K::Options, "WhenDoneAwayMinutes", &S::whenAwayMinutes, 1, kMaxAwayMinutes, 10));
    rows.push_back(flag(G::WhenDone, K::Options, "WhenDoneCpuOn", &S::whenCpuOn, false));
    rows.push_back(integer(G::WhenDone, K::Options, "WhenDoneCpuPercent", &S::whenCpuPercent, kMinCpuPercent, kMaxCpuPercent, 10));
    rows.push_back(integer(G::WhenDone, K::Options, "WhenDoneHoldMinutes", &S::whenHoldMinutes, kMinHoldMinutes, kMaxHoldMinutes, 1));
    rows.push_back(integer(G::WhenDone, K::Options, "WhenDoneAction", &S::whenDoneAction, 0, kActionCount - 1, 0));

    // The option check boxes, named after their places on the page (there is no "CheckBox4").
    rows.push_back(flag(G::Options, K::Options, "CheckBox1", &S::autorun, true));
    rows.push_back(flag(G::Options, K::Options, "CheckBox2", &S::trayOnly, false));
    rows.push_back(flag(G::Options, K::Options, "CheckBox3", &S::displayTimeLeft, false));
    rows.push_back(flag(G::Options, K::Options, "CheckBox5", &S::forceClose, true));
    rows.push_back(flag(G::Options, K::Options, "CheckBox6", &S::warning, true));

    addHotkeys(rows);

    // The CD door's drive selections, stored twice: loaded as a pair at start, one by one by
    // Cancel.
    rows.push_back(listIndex(G::StartDrives, "cd1", &S::openDrive, 0));
    rows.push_back(listIndex(G::StartDrives, "cd2", &S::closeDrive, 1));
    rows.push_back(listIndex(G::Drives, "d1", &S::openDrive, 0));
    rows.push_back(listIndex(G::Drives, "d2", &S::closeDrive, 1));

    rows.push_back(integer(G::Page, K::Options, "page", &S::page, 0, kLastPage, kOptionsPage));
    rows.push_back(flag(G::QuickStartPanel, K::Product, "p2", &S::quickStartExpanded, true));
    rows.push_back(flag(G::HelpPanel, K::Product, "p1", &S::helpExpanded, true));
    // The time-left window's place: "H" holds its top and "W" its left (the stored forms).
    rows.push_back(integer(G::TimeLeftPosition, K::Product, "H", &S::timeLeftTop, kMinCoordinate, kMaxCoordinate, 0));
    rows.push_back(integer(G::TimeLeftPosition, K::Product, "W", &S::timeLeftLeft, kMinCoordinate, kMaxCoordinate, 0));
    // Written at the first start: its absence makes a start the first. "fistrun" is the stored
    // form of the name.
    rows.push_back({G::FirstRun, K::Product, QStringLiteral("fistrun"), Kind::Marker, {}, 0, 0, 0, QStringLiteral("123")});
    // Read and written by their own windows, when they need them.
    rows.push_back(ownText(G::AlarmSound, K::Options, "sound", Kind::Text));
    rows.push_back(ownText(G::TipAtStartup, K::ProOptions, "tip", Kind::Flag));
    rows.push_back(ownText(G::ArmedTriggers, K::State, "armed", Kind::Text));
    // Added later than the rest: the values before the action.
    rows.push_back(flag(G::BeforeAction, K::Options, "StayAwake", &S::stayAwake, true));
    rows.push_back({G::BeforeAction, K::Options, QStringLiteral("NoticesAhead"), Kind::Text, TextField{&S::noticeLeads}, 0, 0, 0, QStringLiteral("10, 1")});
    // clang-format on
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
        choice->all(settings).at(static_cast<std::size_t>(choice->index)) = row.defaultValue != 0;
    } else if (const auto* text = std::get_if<TextField>(&row.field)) {
        (*text)(settings) = row.defaultText;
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
            return QString(kOptionsKey);
        case Key::Product:
            return QString(kProductKey);
        case Key::ProOptions:
            return QString(kProOptionsKey);
        case Key::State:
            return QString(kStateKey);
    }
    return {};
}

const Setting& settingOf(Group group) {
    return *settingsOf(group).front();
}

}  // namespace halvane::settings
