#pragma once

#include <functional>

#include <QWidget>

class QSystemTrayIcon;

namespace halvane {

// The hidden first window: owns the notification-area icon; closing it ends the program.
class TrayHost : public QWidget {
    Q_OBJECT
  public:
    explicit TrayHost(QWidget* parent = nullptr);

    // "Exit": applies the settings (through `applySettings`), removes the icon, ends the program.
    void setApplySettings(std::function<void()> applySettings);
    void ExitClick();
    // Ends the program without applying anything: removes the icon and quits the event loop.
    void closeHost();

    QSystemTrayIcon* trayIcon() const { return icon_; }

  private:
    QSystemTrayIcon* icon_ = nullptr;
    std::function<void()> applySettings_;
};

}  // namespace halvane
