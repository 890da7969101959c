#pragma once

#include <array>

#include <QDate>
#include <QString>
#include <QTime>

#include "actions/action_kind.h"
#include "actions/hotkey_rows.h"

namespace halvane::settings {

// One entry per action, in the order of kActionTable (power off, restart, log off, suspend,
// hibernate, monitor off, alarm clock), and one per hotkey row (kHotkeyRowTable).
inline constexpr int kActionCount = static_cast<int>(kActionTable.size());
inline constexpr int kHotkeyRows = halvane::kHotkeyRows;
using ActionFlags = std::array<bool, kActionCount>;

// Every value the program keeps between runs, as plain values. The main window turns its
// controls into one and back; the store reads and writes one. Its defaults are the settings
// table's (defaultSettings()).
struct Settings {
    // The countdown
    QTime countdownDuration;
    ActionFlags countdownActions{};
    bool countdownStartPressed = false;
    bool countdownStopPressed = false;
    // The date timer (the date only; its time of day is never stored)
    QDate dateTimerDate;
    ActionFlags dateTimerActions{};
    // The CPU-idle timer
    int cpuIdleMinutes = 0;
    int cpuLoadPercent = 0;
    // The "when done" trigger: each condition ticked or not, with its figure, and the hold
    bool whenNetworkOn = false;
    int whenNetworkKbps = 0;
    bool whenDiskOn = false;
    int whenDiskMbps = 0;
    bool whenAwayOn = false;
    int whenAwayMinutes = 0;
    bool whenCpuOn = false;
    int whenCpuPercent = 0;
    int whenHoldMinutes = 0;
    int whenDoneAction = 0;  // index in the table of actions
    // Options
    bool autorun = false;
    bool trayOnly = false;
    bool displayTimeLeft = false;
    bool forceClose = false;
    bool warning = false;
    std::array<bool, kHotkeyRows> hotkeyEnabled{};
    std::array<int, kHotkeyRows> hotkeys{};  // hotkey words
    int openDrive = 0;                       // index in the drive list, -1 for none
    int closeDrive = 0;
    // Before the action: the machine kept awake while a trigger is armed, and the minutes
    // before the moment at which a notice shows ("10, 1"; empty: none)
    bool stayAwake = false;
    QString noticeLeads;
    // The window
    int page = 0;  // the tab shown
    bool helpExpanded = false;
    bool quickStartExpanded = false;
    int timeLeftTop = 0;  // where the time-left window opens
    int timeLeftLeft = 0;

    bool operator==(const Settings&) const = default;
};

}  // namespace halvane::settings
