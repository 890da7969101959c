/*
 * Builds the CPU timer tab: a minutes spin box and a load-percent spin box, each in a grid row
 * with its label, and a wrapped note spanning both columns. The note starts hidden. The layout
 * then goes to TriggerTab::layOut.
 */
#include "app/cpu_timer_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "settings/trigger_limits.h"

namespace halvane {

CpuTimerTab::CpuTimerTab(QWidget* parent) : TriggerTab("cpuTimer", tr("CPU Timer"), parent) {
    auto* group = new QGroupBox(tr("CPU timer"));
    idleMinutes = named(new QSpinBox, "cpuIdleMinutes");
    // These are the same limits --when-idle and --below are checked against, so the tab and the
    // command line accept the same values.
    idleMinutes->setRange(kMinCpuMinutes, kMaxCpuMinutes);
    loadPercent = named(new QSpinBox, "cpuLoadPercent");
    loadPercent->setRange(kMinCpuPercent, kMaxCpuPercent);
    auto* minutesLabel = new QLabel(tr("Time of minimal CPU using (minutes)"));
    minutesLabel->setBuddy(idleMinutes);
    auto* percentLabel = new QLabel(tr("Maximal use of CPU (%)"));
    percentLabel->setBuddy(loadPercent);
    auto* form = new QGridLayout(group);
    form->addWidget(idleMinutes, 0, 0);
    form->addWidget(minutesLabel, 0, 1);
    form->addWidget(loadPercent, 1, 0);
    form->addWidget(percentLabel, 1, 1);
    loadUnreadableNote =
        named(new QLabel(tr("The processor load cannot be read on this system: the CPU timer "
                            "cannot fire.")),
              "cpuLoadUnreadableNote");
    loadUnreadableNote->setWordWrap(true);
    loadUnreadableNote->hide();
    form->addWidget(loadUnreadableNote, 2, 0, 1, 2);
    // Only the label column stretches, so the spin boxes keep their natural width.
    form->setColumnStretch(1, 1);
    layOut(group);
}

}  // namespace halvane
