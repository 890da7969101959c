#include "app/tray_balloon_notices.h"

#include <QSystemTrayIcon>

namespace halvane {

namespace {
// How long a balloon stays, at most; the system may shorten it.
constexpr int kBalloonMs = 20000;
}  // namespace

TrayBalloonNotices::TrayBalloonNotices(QSystemTrayIcon& icon, QObject* parent)
    : QObject(parent), icon_(icon) {
    connect(&icon_, &QSystemTrayIcon::messageClicked, this, [this] {
        if (shown_ && handler_) {
            shown_ = false;
            handler_(platform::NoticeChoice::Open);
        }
    });
}

void TrayBalloonNotices::show(const QString& title, const QString& body) {
    shown_ = true;
    icon_.showMessage(title, body, QSystemTrayIcon::Information, kBalloonMs);
}

void TrayBalloonNotices::withdraw() {
    if (shown_) {
        shown_ = false;
        // An empty message takes the balloon shown away.
        icon_.showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 1);
    }
}

}  // namespace halvane
