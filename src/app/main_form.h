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

#include "app/hotkey_edit.h"
#include "app/link_button.h"
#include "app/picture_button.h"

namespace halvane {

// The main window's controls, named after the components the handlers and the settings use.
// The window owns them through Qt's parent chain; this record only points at them.
struct MainFormControls {
    QTabWidget* PageControl1 = nullptr;

    // "CountDown Timer"
    QTimeEdit* DateTimePicker2 = nullptr;
    std::array<QRadioButton*, 7> RBC{};  // RBC1..RBC7
    QPushButton* CountButtonStart = nullptr;
    QPushButton* CountButtonStop = nullptr;
    QPushButton* BitBtn11 = nullptr;

    // "Timer of system time"
    QTimeEdit* DateTimePicker3 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    std::array<QRadioButton*, 7> RadioButton{};  // RadioButton1..RadioButton7
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* BitBtn4 = nullptr;

    // "CPU Timer"
    QSpinBox* ProcessEditMinute = nullptr;   // with its up-down UpDow1
    QSpinBox* ProcessEditProcMin = nullptr;  // with its up-down UpDow2
    QLabel* CpuLoadNote = nullptr;           // shown while the system gives no processor load
    std::array<QRadioButton*, 7> CpuRadioButton{};  // RadioButton8..RadioButton14
    QPushButton* SpeedButton3 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* BitBtn5 = nullptr;

    // "Options"
    QCheckBox* CheckBox1 = nullptr;   // "Automatically load when Windows starts."
    QCheckBox* CheckBox2 = nullptr;   // "Always start in system tray only."
    QCheckBox* CheckBox3 = nullptr;   // "Display the left time."
    QCheckBox* CheckBox5 = nullptr;   // "Force open programs to close."
    QCheckBox* CheckBox6 = nullptr;   // "Show warning window before action."
    std::array<QCheckBox*, 7> CB{};   // CB1..CB7
    std::array<HotkeyEdit*, 7> HK{};  // HK1..HK7
    QComboBox* ComboBox1 = nullptr;   // CD drive for "Open CDROM"
    QComboBox* ComboBox2 = nullptr;   // CD drive for "Close CDROM"

    // Below the tabs
    QPushButton* BitBtn2 = nullptr;        // "Apply"
    QPushButton* BitBtn1 = nullptr;        // "Cancel"
    std::array<QLabel*, 8> StatusPanel{};  // StatusBar1's panels 0..7

    // Side bar: Help section
    LinkButton* Label2 = nullptr;            // header " Help"
    QLabel* Image2 = nullptr;                // header picture, toggles as the header does
    QLabel* Image4 = nullptr;                // body; its visibility is the section's state
    QLabel* Image7 = nullptr;                // the body's frame
    QLabel* vn1 = nullptr;                   // arrow while collapsed
    QLabel* vv1 = nullptr;                   // arrow while expanded
    PictureButton* Image10 = nullptr;        // context help for the current tab
    std::array<LinkButton*, 4> HelpLinks{};  // Label4 "Reference", Label5 "About programm...",
                                             // Label19 "Support", Label1 "Check Updates"
    // Pictures of the tabs, opening the tab's help page
    PictureButton* Image9 = nullptr;   // "CountDown Timer"
    PictureButton* Image15 = nullptr;  // "Timer of system time"
    PictureButton* Image14 = nullptr;  // "CPU Timer"
    PictureButton* Image17 = nullptr;  // "Options"

    // Side bar: Quick-start section
    QWidget* Panel1 = nullptr;
    LinkButton* Label8 = nullptr;  // header " Quick start, to sleep"
    QLabel* Image20 = nullptr;     // the header's picture
    QLabel* Image16 = nullptr;     // body; its visibility is the section's state
    QLabel* Image22 = nullptr;
    QLabel* qer = nullptr;
    QLabel* vnvn1 = nullptr;          // arrow while expanded
    QLabel* vvv1 = nullptr;           // arrow while collapsed
    std::array<LinkButton*, 6> LA{};  // LA1..LA6

    // Menu
    QAction* menuExit = nullptr;
    QAction* menuReference = nullptr;
    QAction* menuSupport = nullptr;
    QAction* menuUpdates = nullptr;
    QAction* menuAbout = nullptr;

    // Timers of the main window
    QTimer* CountDownTimer = nullptr;
    QTimer* DateBasedTimer = nullptr;
    QTimer* Timer1 = nullptr;  // CPU-idle tick
    QTimer* Timer4 = nullptr;  // status bar: date, time, CPU load
    QTimer* Timer5 = nullptr;  // one-shot Apply after start
    QTimer* Timer6 = nullptr;  // closes the time-left window after a Stop
};

}  // namespace halvane
