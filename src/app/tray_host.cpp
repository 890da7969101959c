#include "app/tray_host.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

#include "app/app_icon.h"

namespace halvane {

TrayHost::TrayHost(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trayHost"));
    setWindowTitle(QStringLiteral("Halvane"));
    endProgram_ = &TrayHost::endEventLoop;

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("TrayMenu"));
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        if (stacking_ != nullptr) {
            stacking_->takeForeground(*menu_);
        }
    });
    for (const TrayMenuRow& row : trayMenuRows()) {
        if (!row.item && !row.action) {
            menu_->addSeparator();
            continue;
        }
        QAction* entry =
            menu_->addAction(withMnemonic(QString::fromLatin1(row.caption), QLatin1Char(row.key)));
        // The menu closes before its line runs, as it does for a click, also when the line is
        // run through the accessibility bus (which leaves a menu open by itself).
        if (row.action) {
            const ActionKind action = *row.action;
            entry->setObjectName(
                QStringLiteral("TrayAction_%1").arg(QLatin1String(actionInfo(action).scriptName)));
            connect(entry, &QAction::triggered, this, [this, action] {
                menu_->hide();
                commands_.run(action);
            });
            actions_[action] = entry;
        } else {
            const TrayItem item = *row.item;
            entry->setObjectName(QStringLiteral("TrayItem%1").arg(static_cast<int>(item)));
            connect(entry, &QAction::triggered, this, [this, item] {
                menu_->hide();
                commands_.run(item);
            });
            items_[item] = entry;
        }
    }

    icon_ = new QSystemTrayIcon(appIcon(), this);
    icon_->setToolTip(QStringLiteral("Halvane"));
    // The icon pops the menu up itself, at the pointer, on a right click (and hosts that show
    // menus of their own get it through the same call).
    icon_->setContextMenu(menu_);
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayHost::iconActivated);
    addIcon();
    // No timer keeps the icon: Qt puts it back by itself when the notification area comes back
    // (on X11 it watches the tray's selection owner, on Windows the taskbar's restart message).
}

void TrayHost::endEventLoop() {
    // Not quit(): that first asks every window to close and gives up when one refuses (the main
    // window only hides itself), leaving the program running with whichever windows the asking
    // had not reached yet. exit() cannot be refused.
    QCoreApplication::exit(0);
}

void TrayHost::setEndProgram(std::function<void()> endProgram) {
    endProgram_ = std::move(endProgram);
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
    if (!ending_) {
        icon_->show();
    }
}

void TrayHost::deleteIcon() {
    icon_->hide();
}

void TrayHost::endProgram() {
    ending_ = true;
    menu_->hide();
    if (endProgram_) {
        endProgram_();
    }
}

void TrayHost::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            commands_.iconClicked(TrayClick::Left);
            break;
        case QSystemTrayIcon::DoubleClick:
            commands_.iconClicked(TrayClick::DoubleLeft);
            break;
        case QSystemTrayIcon::Context:
            commands_.iconClicked(TrayClick::Right);
            break;
        default:
            commands_.iconClicked(TrayClick::Other);
            break;
    }
}

void TrayHost::closeEvent(QCloseEvent* event) {
    // The host is never shown; a close request that reaches it only hides it.
    event->ignore();
    hide();
}

}  // namespace halvane
