#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <QString>
#include <QtGlobal>

#include "platform/power_verdict.h"

namespace halvane {

// The seven actions, in the order of the radio buttons on every trigger tab (which is also their
// keyboard order).
enum class ActionKind { PowerOff, Reboot, LogOff, Suspend, Hibernate, MonitorOff, AlarmClock };

// An action's hotkey row on the Options tab (actions/hotkey_rows.h); a null caption: no hotkey
// runs the action.
struct ActionHotkey {
    const char* caption;    // the row's check box's text
    int id;                 // the id its combination is registered under
    char firstStartLetter;  // its combination at a first start is Ctrl+Shift and this letter
};

// A text that is translated where it is shown (marked with QT_TRANSLATE_NOOP3).
struct TranslatableText {
    const char* text;
    const char* comment;
};

// Everything the program shows, says and stores of one action, in one row of kActionTable.
// Every list of actions derives from the table: the tabs' buttons, the tray menu's items, the
// hotkey rows, the names scripts use, the stored selections and the power requests.
struct ActionInfo {
    ActionKind kind;
    const char* caption;     // its radio button's text
    const char* statusName;  // the status bar's while a trigger counts towards it; the tray item's
    const char* scriptName;  // how scripts and the command line name it
    // How sentences name it: "a power off" (is planned for 23:40), "the power off" (planned for
    // 16:35 did not happen), both translated in the context "Plans"; (Halvane cannot) "power off
    // this computer".
    TranslatableText withA;
    TranslatableText withThe;
    const char* verbPhrase;
    // What the power back end is asked for; none for the alarm clock, the program's own.
    std::optional<platform::PowerRequest> request;
    // The mnemonic letter of its tray menu item; 0: not in the tray menu.
    char trayKey;
    // Its hotkey row on the Options tab.
    ActionHotkey hotkey;
    // The stored names of its selection on the countdown tab and on the date tab; null: not
    // stored there. They are stored forms, named after the controls.
    const char* countdownValue;
    const char* dateValue;
    // Its place in the tabs' column (the monitor above hibernate), and whether its button shows
    // (the alarm clock's never does; a stored selection can still check it).
    int screenPlace;
    bool shownOnTabs;
};

// The hotkey caption "Rebot HotKey" is the row's caption as it has always read.
inline constexpr std::array<ActionInfo, 7> kActionTable = {{
    {.kind = ActionKind::PowerOff,
     .caption = "Power off",
     .statusName = "Power off",
     .scriptName = "poweroff",
     .withA = QT_TRANSLATE_NOOP3("Plans", "a power off",
                                 "an action in a sentence: a power off is planned"),
     .withThe = QT_TRANSLATE_NOOP3("Plans", "the power off",
                                   "an action in a sentence: the power off planned"),
     .verbPhrase = "power off this computer",
     .request = platform::PowerRequest::PowerOff,
     .trayKey = 'P',
     .hotkey = {"Power off HotKey", 1, 'P'},
     .countdownValue = "RBC1",
     .dateValue = "RadioButton1",
     .screenPlace = 0,
     .shownOnTabs = true},
    {.kind = ActionKind::Reboot,
     .caption = "Restart",
     .statusName = "Reboot",
     .scriptName = "reboot",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "a reboot", "an action in a sentence: a reboot is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the reboot", "an action in a sentence: the reboot planned"),
     .verbPhrase = "restart this computer",
     .request = platform::PowerRequest::Reboot,
     .trayKey = 'R',
     .hotkey = {"Rebot HotKey", 2, 'R'},
     .countdownValue = "RBC2",
     .dateValue = "RadioButton2",
     .screenPlace = 1,
     .shownOnTabs = true},
    {.kind = ActionKind::LogOff,
     .caption = "Log off",
     .statusName = "Log off",
     .scriptName = "logoff",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "a log off", "an action in a sentence: a log off is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the log off", "an action in a sentence: the log off planned"),
     .verbPhrase = "log you off",
     .request = platform::PowerRequest::LogOff,
     .trayKey = 'L',
     .hotkey = {"Log off HotKey", 3, 'L'},
     .countdownValue = "RBC3",
     .dateValue = "RadioButton3",
     .screenPlace = 2,
     .shownOnTabs = true},
    {.kind = ActionKind::Suspend,
     .caption = "Suspend",
     .statusName = "Suspend",
     .scriptName = "suspend",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "a suspend", "an action in a sentence: a suspend is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the suspend", "an action in a sentence: the suspend planned"),
     .verbPhrase = "suspend this computer",
     .request = platform::PowerRequest::Suspend,
     .trayKey = 'S',
     .hotkey = {"Suspend HotKey", 4, 'S'},
     .countdownValue = "RBC4",
     .dateValue = "RadioButton4",
     .screenPlace = 3,
     .shownOnTabs = true},
    {.kind = ActionKind::Hibernate,
     .caption = "Hibernate",
     .statusName = "Hibernate",
     .scriptName = "hibernate",
     .withA = QT_TRANSLATE_NOOP3("Plans", "a hibernation",
                                 "an action in a sentence: a hibernation is planned"),
     .withThe = QT_TRANSLATE_NOOP3("Plans", "the hibernation",
                                   "an action in a sentence: the hibernation planned"),
     .verbPhrase = "hibernate this computer",
     .request = platform::PowerRequest::Hibernate,
     .trayKey = 'H',
     .hotkey = {"Hibernate HotKey", 5, 'H'},
     .countdownValue = "RBC5",
     .dateValue = "RadioButton5",
     .screenPlace = 5,
     .shownOnTabs = true},
    {.kind = ActionKind::MonitorOff,
     .caption = "Power off monitor",
     .statusName = "Power off monitor",
     .scriptName = "monitor-off",
     .withA = QT_TRANSLATE_NOOP3("Plans", "the monitor power off",
                                 "an action in a sentence: the monitor power off is planned"),
     .withThe = QT_TRANSLATE_NOOP3("Plans", "the monitor power off",
                                   "an action in a sentence: the monitor power off planned"),
     .verbPhrase = "power off the monitor",
     .request = platform::PowerRequest::MonitorOff,
     .trayKey = 0,
     .hotkey = {nullptr, 0, 0},
     .countdownValue = "RBC6",
     .dateValue = nullptr,
     .screenPlace = 4,
     .shownOnTabs = true},
    {.kind = ActionKind::AlarmClock,
     .caption = "Alarm clock",
     .statusName = "Alarm clock",
     .scriptName = "alarm-clock",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "an alarm", "an action in a sentence: an alarm is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the alarm", "an action in a sentence: the alarm planned"),
     .verbPhrase = "ring the alarm clock",
     .request = std::nullopt,
     .trayKey = 0,
     .hotkey = {nullptr, 0, 0},
     .countdownValue = "RBC7",
     .dateValue = nullptr,
     .screenPlace = 6,
     .shownOnTabs = false},
}};

// Every action, in the table's order.
inline constexpr std::array<ActionKind, kActionTable.size()> kAllActions = [] {
    std::array<ActionKind, kActionTable.size()> kinds{};
    for (std::size_t i = 0; i < kActionTable.size(); ++i) {
        kinds[i] = kActionTable[i].kind;
    }
    return kinds;
}();

// The place of an action in kActionTable and in every list kept in its order.
constexpr std::size_t actionIndex(ActionKind kind) {
    return static_cast<std::size_t>(kind);
}
// The row of an action.
constexpr const ActionInfo& actionInfo(ActionKind kind) {
    return kActionTable[actionIndex(kind)];
}
// The action at a place in the table, if there is one.
std::optional<ActionKind> actionAt(int index);
// The action a power request carries out.
ActionKind actionOfRequest(platform::PowerRequest request);

// The text of the action's radio button.
QString radioCaption(ActionKind kind);
// The name the status bar shows while a trigger counts towards this action.
QString statusName(ActionKind kind);

}  // namespace halvane
