#include "app/tray_host.h"

#include <QAction>
#include <QMenu>

#include "app/app_icon.h"

namespace halvane {

TrayHost::TrayHost(QObject* parent) : QObject(parent), menu_(std::make_unique<QMenu>()) {
    setObjectName(QStringLiteral("trayHost"));
    menu_->setObjectName(QStringLiteral("TrayMenu"));
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] {
        if (stacking_ != nullptr) {
            stacking_->takeForeground(*menu_);
        }
    });
    for (const TrayMenuRow& row : trayMenuRows()) {
        if (!row.item && !row.action) {
            menu_->addSeparator();
            continue;
        }
        QAction* entry = menu_->addAction(trayMenuText(row));
        // The menu closes before its line runs, as it does for a click, also when the line is
        // run through the accessibility bus (which leaves a menu open by itself).
        if (row.action) {
            const ActionKind action = *row.action;
            entry->setObjectName(
                QStringLiteral("TrayAction_%1").arg(QLatin1String(actionInfo(action).scriptName)));
            connect(entry, &QAction::triggered, this, [this, action] {
                menu_->hide();
                emit actionChosen(action);
            });
            actions_[action] = entry;
        } else {
            const TrayItem item = *row.item;
            entry->setObjectName(QStringLiteral("TrayItem%1").arg(static_cast<int>(item)));
            connect(entry, &QAction::triggered, this, [this, item] {
                menu_->hide();
                choose(item);
            });
            items_[item] = entry;
        }
    }

    icon_ = new QSystemTrayIcon(appIcon(), this);
    icon_->setToolTip(QStringLiteral("Halvane"));
    // The icon pops the menu up itself, at the pointer, on a right click (and hosts that show
    // menus of their own get it through the same call).
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayHost::iconActivated);
    addIcon();
    // No timer keeps the icon: Qt puts it back by itself when the notification area comes back
    // (on X11 it watches the tray's selection owner, on Windows the taskbar's restart message).
}

TrayHost::~TrayHost() {
    // The icon goes before the menu it points at.
    delete icon_;
}

void TrayHost::choose(TrayItem item) {
    switch (item) {
        case TrayItem::Reference:
            emit referenceChosen();
            break;
        case TrayItem::TipOfDay:
            emit tipOfDayChosen();
            break;
        case TrayItem::CheckUpdates:
            emit updatesChosen();
            break;
        case TrayItem::SendEmail:
            emit supportChosen();
            break;
        case TrayItem::About:
            emit aboutChosen();
            break;
        case TrayItem::StopTimer:
            emit stopTimerChosen();
            break;
        case TrayItem::Exit:
            emit exitChosen();
            break;
    }
}

QAction* TrayHost::menuAction(TrayItem item) const {
    const auto found = items_.find(item);
    return found == items_.end() ? nullptr : found->second;
}

QAction* TrayHost::menuAction(ActionKind action) const {
    const auto found = actions_.find(action);
    return found == actions_.end() ? nullptr : found->second;
}

void TrayHost::addIcon() {
    if (!removed_) {
        icon_->show();
    }
}

void TrayHost::removeIcon() {
    removed_ = true;
    menu_->hide();
    icon_->hide();
}

void TrayHost::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    // The right click's menu is the icon's own business; other buttons are ignored.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::DoubleClick) {
        return;
    }
    emit mainWindowWanted();
    // Every click re-adds the icon, should the tray have lost it.
    addIcon();
}

}  // namespace halvane
