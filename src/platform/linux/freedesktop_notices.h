#pragma once

#include <QDBusConnection>
#include <QObject>

#include "platform/desktop_notices.h"

namespace halvane::platform {

// org.freedesktop.Notifications on the session bus: the server's capabilities are asked once
// (the buttons only where it has "actions"); each notice replaces the one shown before, and its
// ActionInvoked comes back as a choice. Nothing waits for the server.
class FreedesktopNotices final : public QObject, public DesktopNotices {
    Q_OBJECT
  public:
    FreedesktopNotices();
    explicit FreedesktopNotices(QDBusConnection bus);
    ~FreedesktopNotices() override;

    void show(const QString& title, const QString& body) override;
    void withdraw() override;
    void setChoiceHandler(ChoiceHandler handler) override { handler_ = std::move(handler); }

    // The id of the notice shown; 0: none.
    uint shownId() const { return id_; }

  private slots:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

  private:
    bool serverHasActions();

    QDBusConnection bus_;
    ChoiceHandler handler_;
    uint id_ = 0;
    quint64 pending_ = 0;     // notices sent whose id has not come back yet
    bool withdrawn_ = false;  // withdrawn while a notice's id was on its way
    int hasActions_ = -1;     // -1: not asked yet
};

}  // namespace halvane::platform
