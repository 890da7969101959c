#include "app/tray_postpone.h"

#include <QAction>
#include <QMenu>

#include "app/postpone.h"

namespace halvane {

TrayPostpone::TrayPostpone(TriggerEngine& engine, QMenu& menu, QAction* before, QObject* parent)
    : QObject(parent), engine_(engine), action_(new QAction(&menu)) {
    //: A line of the tray menu while a timer counts; the letter after & picks it from the
    //: keyboard.
    action_->setText(tr("Postpone &by 15 minutes"));
    action_->setObjectName(QStringLiteral("TrayPostpone"));
    menu.insertAction(before, action_);
    connect(action_, &QAction::triggered, this, [this, &menu] {
        menu.hide();
        engine_.postponeArmed(kQuickPostponeSeconds * 1000);
    });
    connect(&engine_, &TriggerEngine::triggersChanged, this, &TrayPostpone::follow);
    follow();
}

void TrayPostpone::follow() {
    bool counting = false;
    for (TriggerKind kind : kAllTriggers) {
        counting = counting || (engine_.isArmed(kind) && engine_.trigger(kind).followsClock());
    }
    action_->setVisible(counting);
}

}  // namespace halvane
