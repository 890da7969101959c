#include "app/before_action_box.h"

#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace halvane {

BeforeActionBox::BeforeActionBox(QWidget* parent) : QGroupBox(parent) {
    //: The title of a group on the Options page: what happens before a timer acts.
    setTitle(tr("Before the action"));
    setObjectName(QStringLiteral("beforeActionBox"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    //: Checked: the computer does not go to sleep by itself while a timer is armed.
    stayAwakeBox = new QCheckBox(tr("Keep the computer awake"));
    stayAwakeBox->setObjectName(QStringLiteral("stayAwakeBox"));
    stayAwakeBox->setToolTip(
        tr("While a timer that powers off, restarts, logs off, hibernates or rings the alarm is "
           "armed, the computer does not suspend by itself. You can still suspend it."));
    layout->addWidget(stayAwakeBox);
    //: Followed by a field holding minutes before the action, such as "10, 1".
    auto* label = new QLabel(tr("Notices, minutes ahead:"));
    noticeLeadsEdit = new QLineEdit;
    noticeLeadsEdit->setObjectName(QStringLiteral("noticeLeadsEdit"));
    //: The accessible name of the field of minutes before the action at which notices show.
    noticeLeadsEdit->setAccessibleName(tr("Notices, minutes ahead"));
    noticeLeadsEdit->setToolTip(
        tr("A desktop notice shows this many minutes before a timer acts, once for each number "
           "(for example 10, 1). Empty: no notices."));
    // Numbers of up to four digits, apart by commas or blanks.
    noticeLeadsEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9, ]{0,40}")), noticeLeadsEdit));
    label->setBuddy(noticeLeadsEdit);
    layout->addWidget(label);
    layout->addWidget(noticeLeadsEdit);
}

}  // namespace halvane
