#pragma once

#include <functional>
#include <map>

#include <QSystemTrayIcon>
#include <QWidget>

#include "app/tray_commands.h"
#include "platform/window_stacking.h"

class QAction;
class QMenu;

namespace halvane {

// The hidden first window: owns the notification-area icon and its menu; closing it ends the
// program. The logic lives in TrayCommands; this class only wires it to Qt.
class TrayHost : public QWidget, public TrayIconOperations {
    Q_OBJECT
  public:
    explicit TrayHost(QWidget* parent = nullptr);

    void setPeers(TrayPeers peers) { commands_.setPeers(std::move(peers)); }
    // Where the icon's menu is given the foreground as it opens (none: it is not).
    void setWindowStacking(platform::WindowStacking* stacking) { stacking_ = stacking; }
    // How the program's run is ended; endEventLoop by default.
    void setEndProgram(std::function<void()> endProgram);
    // Ends the application's event loop, and every modal loop running inside it, whatever
    // windows are open.
    static void endEventLoop();

    TrayCommands& commands() { return commands_; }
    void onExitClicked() { commands_.run(TrayItem::Exit); }
    // Removes the icon and ends the program without applying anything.
    void closeHost() { commands_.closeHost(); }

    // Whether the desktop offers a notification area at all.
    static bool trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

    QSystemTrayIcon* trayIcon() const { return icon_; }
    QMenu* trayMenu() const { return menu_; }
    QAction* menuAction(TrayItem item) const;
    QAction* menuAction(ActionKind action) const;

    // TrayIconOperations
    void addIcon() override;
    void deleteIcon() override;
    void endProgram() override;
    // Whether the program was asked to end; asked while it was still starting (the session
    // ending, an uninstaller closing it), there was no event loop yet to end.
    bool ending() const { return ending_; }

    // The icon's mouse messages, as Qt reports them.
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    TrayCommands commands_{*this};
    QSystemTrayIcon* icon_ = nullptr;
    QMenu* menu_ = nullptr;
    platform::WindowStacking* stacking_ = nullptr;
    std::map<TrayItem, QAction*> items_;
    std::map<ActionKind, QAction*> actions_;
    std::function<void()> endProgram_;
    bool ending_ = false;
};

}  // namespace halvane
