#pragma once

#include <QObject>

#include "platform/desktop_notices.h"

class QSystemTrayIcon;

namespace halvane {

// Notices as the tray icon's balloon, where the system has no notification service of its own
// that the program talks to (Windows). A balloon has no buttons: a click on it opens the window.
class TrayBalloonNotices final : public QObject, public platform::DesktopNotices {
    Q_OBJECT
  public:
    explicit TrayBalloonNotices(QSystemTrayIcon& icon, QObject* parent = nullptr);

    void show(const QString& title, const QString& body) override;
    void withdraw() override;
    void setChoiceHandler(ChoiceHandler handler) override { handler_ = std::move(handler); }

  private:
    QSystemTrayIcon& icon_;
    ChoiceHandler handler_;
    bool shown_ = false;
};

}  // namespace halvane
