#pragma once

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/countdown_tab.h"
#include "app/cpu_timer_tab.h"
#include "app/date_timer_tab.h"
#include "app/main_status_bar.h"
#include "app/options_tab.h"
#include "app/side_bar.h"
#include "app/when_done_tab.h"

class QHBoxLayout;

namespace halvane {

// The main window's parts and controls. The window owns them through Qt's parent chain; this
// record only points at them.
struct MainWindowControls {
    QTabWidget* tabs = nullptr;  // the five tabs below, in this order
    CountdownTab* countdownTab = nullptr;
    DateTimerTab* dateTimerTab = nullptr;
    CpuTimerTab* cpuTimerTab = nullptr;
    WhenDoneTab* whenDoneTab = nullptr;
    OptionsTab* optionsTab = nullptr;
    SideBar* sideBar = nullptr;
    MainStatusBar* statusBar = nullptr;

    // Below the tabs
    QLabel* keptRunningNote = nullptr;  // said once where closing cannot hide to a tray
    // The row of Apply and Cancel; the notes at its left come and go.
    QHBoxLayout* buttonRow = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // Menu
    QAction* menuExit = nullptr;
    QAction* menuReference = nullptr;
    QAction* menuSupport = nullptr;
    QAction* menuUpdates = nullptr;
    QAction* menuAbout = nullptr;

    // Timers (the triggers' are the engine's)
    QTimer* statusTimer = nullptr;           // status bar: date, time, CPU load
    QTimer* applyAfterStartTimer = nullptr;  // one Apply shortly after start
};

}  // namespace halvane
