#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <map>
#include <optional>

#include "platform/hotkey_operations.h"

namespace halvane::platform {

// Global hotkeys through the desktop portal's GlobalShortcuts interface, where a Wayland
// desktop lets programs have keys only through it (Plasma). One session; the held ids are
// bound together with their combinations as preferred triggers, and the desktop decides which
// keys they get (it may ask the user first). Presses arrive as the portal's Activated signal.
//
// Every change of the held set binds the whole set again once the event loop runs; giving
// back the last id closes the session, which releases every key the desktop gave it.
class PortalHotkeys final : public QObject, public HotkeyOperations {
    Q_OBJECT
  public:
    explicit PortalHotkeys(QDBusConnection sessionBus);
    ~PortalHotkeys() override;

    // Whether the session bus has a portal with the GlobalShortcuts interface.
    static bool offeredOn(const QDBusConnection& sessionBus);

    void setHandler(std::function<void(int id)> onHotkey) override;
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    bool available() const override { return bus_.isConnected(); }
    void describeHotkey(int id, const QString& caption, const QString& actionName) override;
    QString assignedKeys(int id) const override;
    void setAssignmentListener(std::function<void(int id)> listener) override;
    QString desktopNote() const override;

  private Q_SLOTS:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);

  private:
    struct Held {
        QString trigger;   // what was asked for
        QString assigned;  // what the desktop gave ("none" when nothing); empty until it answers
    };
    struct Description {
        QString caption;
        QString actionName;
    };
    using ResponseHandler = std::function<void(uint code, const QVariantMap& results)>;

    QString shortcutId(int id) const;
    std::optional<int> idOfShortcut(const QString& shortcutId) const;
    // Calls a portal method that answers through a Request object, and hands that answer to
    // `handler` (code 0: done, 1: the user cancelled, 2: failed).
    void request(const QString& method, QVariantList arguments, ResponseHandler handler);
    void createSession();
    void bind();
    void closeSession();
    void takeAnswer(uint code, const QVariantMap& results);
    void tellAll();

    QDBusConnection bus_;
    std::function<void(int)> onHotkey_;
    std::function<void(int)> onAssigned_;
    std::map<int, Held> held_;
    std::map<int, Description> descriptions_;
    QString session_;  // the session's object path; empty while there is none
    bool creating_ = false;
    bool binding_ = false;
    bool dirty_ = false;  // the held set changed since the last bind was sent
    QTimer bindSoon_;
    std::map<QString, ResponseHandler> pending_;  // request path -> what waits for its answer
    std::map<QString, QDBusMessage> early_;       // answers that came before their call's reply
    unsigned tokens_ = 0;
};

}  // namespace halvane::platform
