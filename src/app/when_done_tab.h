#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include "app/trigger_tab.h"
#include "engine/arming.h"
#include "engine/when_done_trigger.h"

namespace halvane {

// The list of running programs: its items are filled again each time it opens.
class ProgramPicker : public QComboBox {
    Q_OBJECT
  public:
    explicit ProgramPicker(QWidget* parent = nullptr);
    void showPopup() override;

  signals:
    void aboutToOpen();
};

// "When done": the conditions that must hold together before the action runs (a program ends,
// the network and the disks are quiet, nobody is at the keyboard, the processor is quiet), how
// long they must hold, what they read now, and the action.
class WhenDoneTab : public TriggerTab {
    Q_OBJECT
  public:
    explicit WhenDoneTab(QWidget* parent = nullptr);

    QCheckBox* programBox = nullptr;
    ProgramPicker* program = nullptr;
    QCheckBox* networkBox = nullptr;
    QSpinBox* networkKbps = nullptr;
    QCheckBox* diskBox = nullptr;
    QSpinBox* diskMbps = nullptr;
    QCheckBox* awayBox = nullptr;
    QSpinBox* awayMinutes = nullptr;
    QCheckBox* cpuBox = nullptr;
    QSpinBox* cpuPercent = nullptr;
    QSpinBox* holdMinutes = nullptr;
    QLabel* programReading = nullptr;
    QLabel* networkReading = nullptr;
    QLabel* diskReading = nullptr;
    QLabel* awayReading = nullptr;
    QLabel* cpuReading = nullptr;
    QLabel* heldReading = nullptr;
    QLabel* unavailableNote = nullptr;  // why a condition cannot be used here

    // Fills the program list (name, process id, window title), keeping what is typed.
    void listPrograms(const std::vector<platform::RunningProgram>& programs);
    // The conditions as ticked.
    WhenDoneConditions conditions() const;
    // Shows `conditions` (an arming's, from whatever door).
    void showConditions(const WhenDoneConditions& conditions);
    // What the trigger read last; `armed` false: nothing is watched, the readings are blank.
    void showReadings(const WhenDoneReadings& readings, bool armed);
    // Input idleness cannot be told here: its condition is off, with the reason.
    void setAwayUnavailable(const QString& reason);
};

}  // namespace halvane
