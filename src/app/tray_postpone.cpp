/*
 * Keeps the postpone line in the tray menu only while some armed trigger follows the clock. It
 * checks again on every triggersChanged signal and once at construction. Choosing the line closes
 * the menu and asks the engine to postpone what is armed.
 */
#include "app/tray_postpone.h"

#include <QAction>
#include <QMenu>

#include "app/postpone.h"

namespace halvane {

TrayPostpone::TrayPostpone(TriggerEngine& engine, QMenu& menu, QAction* before, QObject* parent)
    : QObject(parent), engine_(engine), menu_(menu), before_(before), action_(new QAction(this)) {
    //: A line of the tray menu while a timer counts; the letter after & picks it from the
    //: keyboard.
    action_->setText(tr("Postpone &by 15 minutes"));
    action_->setObjectName(QStringLiteral("TrayPostpone"));
    connect(action_, &QAction::triggered, this, [this] {
        menu_.hide();
        // The engine takes milliseconds, so kQuickPostponeSeconds is multiplied by 1000.
        engine_.postponeArmed(kQuickPostponeSeconds * 1000);
    });
    connect(&engine_, &TriggerEngine::triggersChanged, this, &TrayPostpone::follow);
    follow();
}

bool TrayPostpone::shown() const {
    return menu_.actions().contains(action_);
}

void TrayPostpone::follow() {
    bool counting = false;
    // Any one armed trigger that follows the clock is enough to show the line.
    for (TriggerKind kind : kAllTriggers) {
        counting = counting || (engine_.isArmed(kind) && engine_.trigger(kind).followsClock());
    }
    // The shown() checks stop the line being inserted twice or removed when it is absent.
    if (counting && !shown()) {
        menu_.insertAction(before_, action_);
    } else if (!counting && shown()) {
        menu_.removeAction(action_);
    }
}

}  // namespace halvane
