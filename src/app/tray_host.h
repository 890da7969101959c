#pragma once

#include <map>
#include <memory>

#include <QObject>
#include <QSystemTrayIcon>

#include "app/tray_menu.h"
#include "app/tray_presence.h"
#include "platform/window_stacking.h"

class QAction;
class QMenu;

namespace halvane {

// The notification-area icon and its menu. It decides nothing: each menu line and each click
// on the icon goes out as a signal, which Application connects to the engine and the windows.
class TrayHost final : public QObject, public TrayPresence {
    Q_OBJECT
  public:
    explicit TrayHost(QObject* parent = nullptr);
    ~TrayHost() override;

    // Where the icon's menu is given the foreground as it opens (none: it is not).
    void setWindowStacking(platform::WindowStacking* stacking) { stacking_ = stacking; }

    // Whether the desktop offers a notification area at all.
    static bool trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }
    // TrayPresence
    bool trayShown() const override { return trayAvailable(); }

    QSystemTrayIcon* trayIcon() const { return icon_; }
    QMenu* trayMenu() const { return menu_.get(); }
    QAction* menuAction(TrayItem item) const;
    QAction* menuAction(ActionKind action) const;

    // Puts the icon into the notification area; harmless when it is there already, and without
    // effect once the icon was removed for good.
    void addIcon();
    // Takes the icon away for good (the program is ending) and closes its menu.
    void removeIcon();

    // The icon's mouse messages, as Qt reports them.
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

  signals:
    // An action line: the action at once.
    void actionChosen(ActionKind action);
    void referenceChosen();
    void tipOfDayChosen();
    void updatesChosen();
    void supportChosen();
    void aboutChosen();
    void stopTimerChosen();
    void exitChosen();
    // A left click or double click on the icon: the main window is wanted in front.
    void mainWindowWanted();

  private:
    void choose(TrayItem item);

    // Owned here: a menu takes no QObject parent.
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    platform::WindowStacking* stacking_ = nullptr;
    std::map<TrayItem, QAction*> items_;
    std::map<ActionKind, QAction*> actions_;
    bool removed_ = false;
};

}  // namespace halvane
