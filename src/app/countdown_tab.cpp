#include "app/countdown_tab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace halvane {

CountdownTab::CountdownTab(QWidget* parent) : TriggerTab("countdown", "CountDown Timer", parent) {
    auto* group = new QGroupBox(QStringLiteral("CountDown timer"));
    duration = named(new QTimeEdit, "countdownDuration");
    duration->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* label = new QLabel(QStringLiteral("Time"));
    label->setBuddy(duration);
    auto* row = new QHBoxLayout(group);
    row->addWidget(label);
    row->addWidget(duration);
    row->addStretch();
    layOut(group);
}

}  // namespace halvane
