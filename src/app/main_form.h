#pragma once

#include <array>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include "widgets/hotkey_edit.h"
#include "widgets/link_button.h"
#include "widgets/picture_button.h"

namespace halvane {

// The main window's controls.
// The window owns them through Qt's parent chain; this record only points at them.
struct MainWindowControls {
    QTabWidget* tabs = nullptr;

    // "CountDown Timer"
    QTimeEdit* countdownDuration = nullptr;
    std::array<QRadioButton*, 7> countdownActions{};  // in action order
    QPushButton* countdownStart = nullptr;
    QPushButton* countdownStop = nullptr;
    QPushButton* countdownHelp = nullptr;

    // "Timer of system time"
    QTimeEdit* dateTimerTime = nullptr;
    QDateEdit* dateTimerDate = nullptr;
    std::array<QRadioButton*, 7> dateTimerActions{};  // in action order
    QPushButton* dateTimerStart = nullptr;
    QPushButton* dateTimerStop = nullptr;
    QPushButton* dateTimerHelp = nullptr;

    // "CPU Timer"
    QSpinBox* cpuIdleMinutes = nullptr;
    QSpinBox* cpuLoadPercent = nullptr;
    std::array<QRadioButton*, 7> cpuTimerActions{};  // in action order
    QPushButton* cpuTimerStart = nullptr;
    QPushButton* cpuTimerStop = nullptr;
    QPushButton* cpuTimerHelp = nullptr;

    // "Options"
    QCheckBox* autorunBox = nullptr;           // "Automatically load when Windows starts."
    QCheckBox* trayOnlyBox = nullptr;          // "Always start in system tray only."
    QCheckBox* timeLeftBox = nullptr;          // "Display the left time."
    QCheckBox* forceCloseBox = nullptr;        // "Force open programs to close."
    QCheckBox* warningBox = nullptr;           // "Show warning window before action."
    std::array<QCheckBox*, 7> hotkeyBoxes{};   // ticked: the row's hotkey is taken
    std::array<HotkeyEdit*, 7> hotkeyEdits{};  // the rows' key words
    QComboBox* openDriveList = nullptr;        // CD drive for "Open CDROM"
    QComboBox* closeDriveList = nullptr;       // CD drive for "Close CDROM"

    // Below the tabs
    QPushButton* applyButton = nullptr;     // "Apply"
    QPushButton* cancelButton = nullptr;    // "Cancel"
    std::array<QLabel*, 8> statusPanels{};  // the status bar's panels, left to right

    // Side bar: Help section
    LinkButton* helpHeader = nullptr;            // header " Help"
    QLabel* helpHeaderPicture = nullptr;         // header picture, toggles as the header does
    QLabel* helpBody = nullptr;                  // body; its visibility is the section's state
    QLabel* helpBodyFrame = nullptr;             // the body's frame
    QLabel* helpCollapsedArrow = nullptr;        // arrow while collapsed
    QLabel* helpExpandedArrow = nullptr;         // arrow while expanded
    PictureButton* contextHelpButton = nullptr;  // context help for the current tab
    std::array<LinkButton*, 4> helpLinks{};      // "Reference", "About programm...", "Support",
                                                 // "Check Updates"
    // Pictures of the tabs, opening the tab's help page
    PictureButton* countdownPicture = nullptr;  // "CountDown Timer"
    PictureButton* dateTimerPicture = nullptr;  // "Timer of system time"
    PictureButton* cpuTimerPicture = nullptr;   // "CPU Timer"
    PictureButton* optionsPicture = nullptr;    // "Options"

    // Side bar: Quick-start section
    QWidget* quickStartPanel = nullptr;
    LinkButton* quickStartHeader = nullptr;     // header " Quick start, to sleep"
    QLabel* quickStartHeaderPicture = nullptr;  // the header's picture
    QLabel* quickStartBody = nullptr;           // body; its visibility is the section's state
    QLabel* quickStartBottomLine = nullptr;
    QLabel* quickStartIcon = nullptr;
    QLabel* quickStartExpandedArrow = nullptr;     // arrow while expanded
    QLabel* quickStartCollapsedArrow = nullptr;    // arrow while collapsed
    std::array<LinkButton*, 6> quickStartLinks{};  // "in 15 minuts" .. "in 4 hours"

    // Menu
    QAction* menuExit = nullptr;
    QAction* menuReference = nullptr;
    QAction* menuSupport = nullptr;
    QAction* menuUpdates = nullptr;
    QAction* menuAbout = nullptr;

    // Timers of the main window
    QTimer* countdownTicker = nullptr;
    QTimer* dateTimerTicker = nullptr;
    QTimer* cpuIdleTicker = nullptr;
    QTimer* statusTimer = nullptr;           // status bar: date, time, CPU load
    QTimer* applyAfterStartTimer = nullptr;  // one-shot Apply after start
    QTimer* timeLeftCloseTimer = nullptr;    // closes the time-left window after a Stop
};

}  // namespace halvane
