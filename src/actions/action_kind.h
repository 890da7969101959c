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
    const char* caption;    // the row's check box's text, translated in the context "HotkeyRows"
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
// The texts a person reads are translated where they are shown, each in the context its
// QT_TRANSLATE_NOOP names; the script name and the stored names never are.
struct ActionInfo {
    ActionKind kind;
    const char* caption;     // its radio button's text ("ActionButtons")
    const char* statusName;  // the status bar's and tray tooltip's while a trigger counts towards
                             // it ("ActionNames")
    const char* scriptName;  // how scripts and the command line name it
    // How sentences name it: "a power off" (is planned for 23:40), "the power off" (planned for
    // 16:35 did not happen), both translated in the context "Plans"; (Halvane cannot) "power off
    // this computer" ("PowerMessages").
    TranslatableText withA;
    TranslatableText withThe;
    const char* verbPhrase;
    // What the power back end is asked for; none for the alarm clock, the program's own.
    std::optional<platform::PowerRequest> request;
    // Its tray menu item's text, with "&" before the letter that picks it from the keyboard
    // ("TrayMenu"); null: not in the tray menu.
    const char* trayText;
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
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Power off"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Power off"),
     .scriptName = "poweroff",
     .withA = QT_TRANSLATE_NOOP3("Plans", "a power off",
                                 "an action in a sentence: a power off is planned"),
     .withThe = QT_TRANSLATE_NOOP3("Plans", "the power off",
                                   "an action in a sentence: the power off planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "power off this computer"),
     .request = platform::PowerRequest::PowerOff,
     .trayText = QT_TRANSLATE_NOOP("TrayMenu", "&Power off"),
     .hotkey = {QT_TRANSLATE_NOOP("HotkeyRows", "Power off HotKey"), 1, 'P'},
     .countdownValue = "RBC1",
     .dateValue = "RadioButton1",
     .screenPlace = 0,
     .shownOnTabs = true},
    {.kind = ActionKind::Reboot,
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Restart"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Reboot"),
     .scriptName = "reboot",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "a reboot", "an action in a sentence: a reboot is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the reboot", "an action in a sentence: the reboot planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "restart this computer"),
     .request = platform::PowerRequest::Reboot,
     .trayText = QT_TRANSLATE_NOOP("TrayMenu", "&Reboot"),
     //: The reboot's hotkey row; the English caption's spelling is not to be copied.
     .hotkey = {QT_TRANSLATE_NOOP("HotkeyRows", "Rebot HotKey"), 2, 'R'},
     .countdownValue = "RBC2",
     .dateValue = "RadioButton2",
     .screenPlace = 1,
     .shownOnTabs = true},
    {.kind = ActionKind::LogOff,
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Log off"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Log off"),
     .scriptName = "logoff",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "a log off", "an action in a sentence: a log off is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the log off", "an action in a sentence: the log off planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "log you off"),
     .request = platform::PowerRequest::LogOff,
     .trayText = QT_TRANSLATE_NOOP("TrayMenu", "&Log off"),
     .hotkey = {QT_TRANSLATE_NOOP("HotkeyRows", "Log off HotKey"), 3, 'L'},
     .countdownValue = "RBC3",
     .dateValue = "RadioButton3",
     .screenPlace = 2,
     .shownOnTabs = true},
    {.kind = ActionKind::Suspend,
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Suspend"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Suspend"),
     .scriptName = "suspend",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "a suspend", "an action in a sentence: a suspend is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the suspend", "an action in a sentence: the suspend planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "suspend this computer"),
     .request = platform::PowerRequest::Suspend,
     .trayText = QT_TRANSLATE_NOOP("TrayMenu", "&Suspend"),
     .hotkey = {QT_TRANSLATE_NOOP("HotkeyRows", "Suspend HotKey"), 4, 'S'},
     .countdownValue = "RBC4",
     .dateValue = "RadioButton4",
     .screenPlace = 3,
     .shownOnTabs = true},
    {.kind = ActionKind::Hibernate,
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Hibernate"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Hibernate"),
     .scriptName = "hibernate",
     .withA = QT_TRANSLATE_NOOP3("Plans", "a hibernation",
                                 "an action in a sentence: a hibernation is planned"),
     .withThe = QT_TRANSLATE_NOOP3("Plans", "the hibernation",
                                   "an action in a sentence: the hibernation planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "hibernate this computer"),
     .request = platform::PowerRequest::Hibernate,
     .trayText = QT_TRANSLATE_NOOP("TrayMenu", "&Hibernate"),
     .hotkey = {QT_TRANSLATE_NOOP("HotkeyRows", "Hibernate HotKey"), 5, 'H'},
     .countdownValue = "RBC5",
     .dateValue = "RadioButton5",
     .screenPlace = 5,
     .shownOnTabs = true},
    {.kind = ActionKind::MonitorOff,
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Power off monitor"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Power off monitor"),
     .scriptName = "monitor-off",
     .withA = QT_TRANSLATE_NOOP3("Plans", "the monitor power off",
                                 "an action in a sentence: the monitor power off is planned"),
     .withThe = QT_TRANSLATE_NOOP3("Plans", "the monitor power off",
                                   "an action in a sentence: the monitor power off planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "power off the monitor"),
     .request = platform::PowerRequest::MonitorOff,
     .trayText = nullptr,
     .hotkey = {nullptr, 0, 0},
     .countdownValue = "RBC6",
     .dateValue = nullptr,
     .screenPlace = 4,
     .shownOnTabs = true},
    {.kind = ActionKind::AlarmClock,
     .caption = QT_TRANSLATE_NOOP("ActionButtons", "Alarm clock"),
     .statusName = QT_TRANSLATE_NOOP("ActionNames", "Alarm clock"),
     .scriptName = "alarm-clock",
     .withA =
         QT_TRANSLATE_NOOP3("Plans", "an alarm", "an action in a sentence: an alarm is planned"),
     .withThe =
         QT_TRANSLATE_NOOP3("Plans", "the alarm", "an action in a sentence: the alarm planned"),
     .verbPhrase = QT_TRANSLATE_NOOP("PowerMessages", "ring the alarm clock"),
     .request = std::nullopt,
     .trayText = nullptr,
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

// The text of the action's radio button, translated.
QString radioCaption(ActionKind kind);
// The name the status bar shows while a trigger counts towards this action, translated.
QString statusName(ActionKind kind);
// The phrase that completes "Halvane cannot ...": "power off this computer", translated.
QString verbPhrase(ActionKind kind);

}  // namespace halvane
