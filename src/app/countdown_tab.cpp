#include "app/countdown_tab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace halvane {

CountdownTab::CountdownTab(QWidget* parent)
    : TriggerTab("countdown", tr("CountDown Timer"), parent) {
    auto* group = new QGroupBox(tr("CountDown timer"));
    duration = named(new QTimeEdit, "countdownDuration");
    // Numbers read left to right in every language. In a right-to-left window Qt would turn the
    // fields around ("00:00:01" for an hour, read as Arabic digits are). Set before the format,
    // which Qt turns then.
    duration->setLayoutDirection(Qt::LeftToRight);
    duration->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* label = new QLabel(tr("Time", "the duration to count down"));
    label->setBuddy(duration);
    auto* row = new QHBoxLayout(group);
    row->addWidget(label);
    row->addWidget(duration);
    row->addStretch();
    layOut(group);
}

}  // namespace halvane
