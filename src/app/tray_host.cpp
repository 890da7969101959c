#include "app/tray_host.h"

#include <QApplication>
#include <QSystemTrayIcon>

namespace halvane {

TrayHost::TrayHost(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form1"));
    icon_ = new QSystemTrayIcon(QIcon(QStringLiteral(":/halvane.png")), this);
    icon_->setToolTip(QStringLiteral("Halvane"));
    icon_->show();
}

void TrayHost::setApplySettings(std::function<void()> applySettings) {
    applySettings_ = std::move(applySettings);
}

void TrayHost::ExitClick() {
    if (applySettings_) {
        applySettings_();
    }
    closeHost();
}

void TrayHost::closeHost() {
    icon_->hide();
    QApplication::quit();
}

}  // namespace halvane
