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
#include "platform/linux/portal_requests.h"

namespace halvane::platform {

// Global hotkeys through the desktop portal's GlobalShortcuts interface (Plasma, and later
// GNOME). One session under a fixed token, so that the desktop keeps the keys the user gave the
// program's shortcuts from one run to the next. The held ids go in CreateSession's "shortcuts"
// (Plasma 5.27 takes them only there: its BindShortcuts opens System Settings instead). What the
// desktop really assigned is read from the answer (or ListShortcuts); BindShortcuts is sent only
// for held ids the new session does not list, which is how later portals take new shortcuts
// (asking the user once). Presses arrive as the portal's Activated signal.
//
// Nothing waits: every question is asked asynchronously, and the held set is sent once the event
// loop runs and only when it differs from what the open session carries. A change closes the
// session and opens it anew with the new set; giving back the last id closes it, which releases
// every key the desktop gave it. A portal that is missing or refuses the session or the binding
// is refused for good: the refusal listener hears it once (see FallbackHotkeys).
class PortalHotkeys final : public QObject, public HotkeyOperations {
    Q_OBJECT
  public:
    // `sessionToken`: the session's handle token, the name under which the desktop keeps the
    // program's shortcuts.
    explicit PortalHotkeys(QDBusConnection sessionBus,
                           QString sessionToken = QStringLiteral("halvane"));
    ~PortalHotkeys() override;

    // Told once when the portal turned out to be missing, or refused the session or the binding.
    void setRefusalListener(std::function<void()> listener);
    bool refused() const { return refused_; }
    // Asks at once, without waiting (the answer comes through the event loop), whether there is
    // a portal that opens a shortcut session at all; registrations made meanwhile go with it.
    void probe();

    void setHandler(std::function<void(int id)> onHotkey) override;
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    bool available() const override { return bus_.isConnected() && !refused_; }
    void describeHotkey(int id, const QString& caption, const QString& actionName) override;
    QString assignedKeys(int id) const override;
    void setAssignmentListener(std::function<void(int id)> listener) override;
    QString desktopNote() const override;

  private Q_SLOTS:
    void onActivated(const QDBusMessage& message);
    void onShortcutsChanged(const QDBusMessage& message);

  private:
    struct Description {
        QString caption;
        QString actionName;
    };
    using Triggers = std::map<int, QString>;  // id -> trigger in the portal's words

    QString shortcutId(int id) const;
    std::optional<int> idOfShortcut(const QString& shortcutId) const;
    QVariant shortcutList(const Triggers& triggers) const;
    void syncSoon();
    void sync();
    void openSession();
    void sessionOpened(const QVariantMap& results);
    void listShortcuts();
    void bindMissing();
    void closeSession(std::function<void()> then = {});
    // Takes what a shortcut list says each id was given; false when it lacks one of `ids`
    // (taken as given nothing when `final`, else left unanswered).
    bool takeAssignments(const QVariant& list, const Triggers& ids, bool final = true);
    void refuse(const char* what, uint code);
    void tellAll();

    QDBusConnection bus_;
    QString sessionToken_;
    std::function<void(int)> onHotkey_;
    std::function<void(int)> onAssigned_;
    std::function<void()> onRefused_;
    std::map<int, Description> descriptions_;
    Triggers wanted_;                  // what the program holds now
    std::optional<Triggers> sent_;     // what the open (or opening) session carries
    std::map<int, QString> assigned_;  // id -> the keys the desktop gave ("" for none)
    QString session_;                  // the session's object path; empty while there is none
    bool busy_ = false;                // a question is out; the next sync waits for its answer
    bool refused_ = false;
    bool opened_ = false;  // a session was opened in this run
    int reopenings_ = 0;   // tries to open the session again after a close, in a row
    QTimer syncTimer_;
    PortalRequests requests_;
};

}  // namespace halvane::platform
