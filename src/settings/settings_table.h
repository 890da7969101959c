#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

#include <QLatin1String>
#include <QString>

#include "settings/settings.h"

namespace halvane::settings {

// What a stored value holds, and so how it is read and written:
// Flag       "-1"/"0"; read as any whole number (non-zero true) or "True"/"False"
// Choice     a flag of one action in a set, read with the others: the one stored true is
//            selected; none or several stored true select the first (a tab shows one action)
// Integer    decimal, read only within [minimum, maximum]
// ListIndex  decimal, read only within -1 and the last entry of a list known when loading
// Time       "HH:mm:ss", ':' whatever the locale says
// Date       ISO "yyyy-MM-dd"
// Marker     a fixed text (its default) that is either there or not
// Text       any text
enum class Kind { Flag, Choice, Integer, ListIndex, Time, Date, Marker, Text };

// The keys the values live under.
// State: what the program itself keeps between runs beside the settings (the product key's
// subkey "state").
enum class Key { Options, Product, ProOptions, State };

// Values that are read or written together, in the table's order. The store's operations are
// lists of groups.
enum class Group {
    CountdownDuration,
    CountdownActions,
    CountdownLatches,
    DateTimerDate,
    DateTimerActions,
    CpuTimer,
    WhenDone,
    Options,
    HotkeyBoxes,
    Hotkeys,      // the five power hotkeys
    DoorHotkeys,  // the CD door's two
    StartDrives,  // the drive selections loaded at start
    Drives,       // the drive selections loaded by Cancel
    Page,
    QuickStartPanel,
    HelpPanel,
    TimeLeftPosition,
    FirstRun,
    // Values that their own windows read and write when they need them, outside Settings:
    AlarmSound,    // the alarm clock's sound file
    TipAtStartup,  // the tip of the day's "Show tips at startup"
    // Kept by the program outside Settings, never shown as a setting:
    ArmedTriggers,  // the triggers that count now, so that the next start can name a lost one
    BeforeAction,   // staying awake while armed, the notices ahead
};

// Where a value lives in Settings: a member, or one row of a per-hotkey-row array member. Read
// through a const Settings when it is saved, written through a Settings when it is loaded.
template <typename T>
class SettingsSlot {
  public:
    using Row = std::array<T, kHotkeyRows>;
    constexpr SettingsSlot(T Settings::*member) : member_(member) {}
    constexpr SettingsSlot(Row Settings::*rows, std::size_t index) : rows_(rows), index_(index) {}

    T& operator()(Settings& settings) const {
        return rows_ != nullptr ? (settings.*rows_).at(index_) : settings.*member_;
    }
    const T& operator()(const Settings& settings) const {
        return rows_ != nullptr ? (settings.*rows_).at(index_) : settings.*member_;
    }

  private:
    T Settings::*member_ = nullptr;
    Row Settings::*rows_ = nullptr;
    std::size_t index_ = 0;
};
using FlagField = SettingsSlot<bool>;
using IntField = SettingsSlot<int>;
using TimeField = SettingsSlot<QTime>;
using DateField = SettingsSlot<QDate>;
// A text member (there are no rows of texts).
struct TextField {
    QString Settings::*member;

    QString& operator()(Settings& settings) const { return settings.*member; }
    const QString& operator()(const Settings& settings) const { return settings.*member; }
};
// One action of a tab's set of action flags (the set is read together).
struct ChoiceField {
    ActionFlags Settings::*flags;
    int index;

    ActionFlags& all(Settings& settings) const { return settings.*flags; }
    bool chosen(const Settings& settings) const {
        return (settings.*flags).at(static_cast<std::size_t>(index));
    }
};
// Nothing (std::monostate) for markers and for the values kept outside Settings.
using Field =
    std::variant<std::monostate, FlagField, IntField, TimeField, DateField, ChoiceField, TextField>;

// One stored value: where it is kept, its name, its kind, its bounds and its default.
struct Setting {
    Group group;
    Key key;
    QString name;
    Kind kind;
    Field field;
    int minimum = 0;
    int maximum = 0;
    int defaultValue = 0;  // flags 0/1, integers, times in seconds since midnight
    QString defaultText;   // markers, texts
};

// Every stored value, grouped, each group in its stored order.
std::span<const Setting> settingsTable();
// The rows of one group, in order.
std::vector<const Setting*> settingsOf(Group group);
// The row of a group of one value.
const Setting& settingOf(Group group);

// Sets the row's value to its default (a date's default is today).
void setToDefault(const Setting& row, Settings& settings);
// Every value at its default.
Settings defaultSettings();

// The key path of a key.
QString keyPath(Key key);

}  // namespace halvane::settings
