#include "app/date_timer_tab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "widgets/shown_time.h"

namespace halvane {

DateTimerTab::DateTimerTab(QWidget* parent)
    : TriggerTab("dateTimer", tr("Timer of system time"), parent) {
    auto* group = new QGroupBox(tr("Timer of system time"));
    time = named(new QTimeEdit, "dateTimerTime");
    // Numbers read left to right in every language: in a right-to-left window Qt would turn the
    // fields around (the seconds first). Set before the formats, which Qt turns then.
    time->setLayoutDirection(Qt::LeftToRight);
    // The locale's forms, as the status bar's time and every other moment the windows show.
    time->setDisplayFormat(shownTimeWithSecondsFormat());
    date = named(new QDateEdit(QDate::currentDate()), "dateTimerDate");
    date->setLayoutDirection(Qt::LeftToRight);
    date->setDisplayFormat(shownDateFormat());
    date->setCalendarPopup(true);
    auto* timeLabel = new QLabel(tr("Time", "the time of day to act at"));
    timeLabel->setBuddy(time);
    auto* dateLabel = new QLabel(tr("Date", "the day to act on"));
    dateLabel->setBuddy(date);
    auto* row = new QHBoxLayout(group);
    row->addWidget(timeLabel);
    row->addWidget(time);
    row->addSpacing(12);
    row->addWidget(dateLabel);
    row->addWidget(date);
    row->addStretch();
    layOut(group);
}

}  // namespace halvane
