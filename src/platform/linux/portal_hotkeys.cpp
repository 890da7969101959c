/*
 * Holds global keys through the desktop portal's GlobalShortcuts interface. registerHotkey and
 * unregisterHotkey only edit the wanted set and arm a zero-delay timer. sync() then compares that
 * set with the one last sent, and opens, closes or reopens a portal session, with one request out
 * at a time under busy_. The answers pass through openSession, sessionOpened, listShortcuts and
 * bindMissing, which record the keys the desktop assigned and call the assignment listener for
 * each described id. A failed step sets refused_ for good, closes the session and calls the
 * refusal listener.
 */
#include "platform/linux/portal_hotkeys.h"

#include <algorithm>

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <utility>

#include "platform/linux/desktop_key_names.h"

namespace halvane::platform {

namespace {

using portal::Shortcut;
using portal::ShortcutList;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
// Response codes of a portal Request: 0 is success, 1 means the user cancelled, and 2 any other
// end.
constexpr uint kCancelled = 1;
// Up to four retries of CreateSession, waiting 250, 500, 750 and then 1000 ms.
constexpr int kReopenings = 4;
constexpr int kReopenDelayMs = 250;
constexpr uint kFailed = 2;

// A session handle may come as an object path or as a plain string; both become the path text, so
// comparisons with session_ work either way.
QString pathText(const QVariant& value) {
    return value.canConvert<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path()
                                               : value.toString();
}

}  // namespace

PortalHotkeys::PortalHotkeys(QDBusConnection sessionBus, QString sessionToken)
    : bus_(std::move(sessionBus)),
      sessionToken_(std::move(sessionToken)),
      requests_(bus_, kInterface) {
    // A zero-interval single-shot timer folds several register and unregister calls made in one
    // turn of the event loop into one sync().
    syncTimer_.setSingleShot(true);
    syncTimer_.setInterval(0);
    connect(&syncTimer_, &QTimer::timeout, this, [this] { sync(); });
    // Both signals are subscribed for every session; the handlers filter by session_.
    bus_.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusMessage)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("ShortcutsChanged"), this,
                 SLOT(onShortcutsChanged(QDBusMessage)));
}

PortalHotkeys::~PortalHotkeys() {
    closeSession();
}

void PortalHotkeys::setRefusalListener(std::function<void()> listener) {
    onRefused_ = std::move(listener);
}

void PortalHotkeys::probe() {
    syncSoon();
}

void PortalHotkeys::setHandler(std::function<void(int id)> onHotkey) {
    onHotkey_ = std::move(onHotkey);
}

void PortalHotkeys::setAssignmentListener(std::function<void(int id)> listener) {
    onAssigned_ = std::move(listener);
}

void PortalHotkeys::describeHotkey(int id, const QString& caption, const QString& actionName) {
    descriptions_[id] = Description{caption, actionName};
}

// An entry with empty text, written by takeAssignments for a shortcut the portal did not list,
// reads as not assigned.
QString PortalHotkeys::assignedKeys(int id) const {
    const auto assigned = assigned_.find(id);
    if (!wanted_.contains(id) || assigned == assigned_.end()) {
        return {};  // not held, or the desktop has not answered yet
    }
    return assigned->second.isEmpty()
               ? tr("not assigned", "global keys the desktop gave a shortcut: none")
               : assigned->second;
}

QString PortalHotkeys::desktopNote() const {
    return tr(
        "This desktop hands out global keys itself: it may ask you first, and it may give "
        "other keys than those chosen here. The keys it gave are shown beside each row.");
}

// The action name serves as the portal id when one was described; otherwise id 3, for example,
// becomes "hotkey-3".
QString PortalHotkeys::shortcutId(int id) const {
    const auto description = descriptions_.find(id);
    if (description != descriptions_.end() && !description->second.actionName.isEmpty()) {
        return description->second.actionName;
    }
    return QStringLiteral("hotkey-%1").arg(id);
}

// Searches the wanted ids linearly in key order; a portal id that no wanted id produces gives
// nullopt.
std::optional<int> PortalHotkeys::idOfShortcut(const QString& shortcutId) const {
    for (const auto& [id, trigger] : wanted_) {
        if (this->shortcutId(id) == shortcutId) {
            return id;
        }
    }
    return std::nullopt;
}

// Builds the portal's a(sa{sv}) list: the id from shortcutId, a caption that falls back to "Hotkey
// <id>", and the trigger as preferred_trigger.
QVariant PortalHotkeys::shortcutList(const Triggers& triggers) const {
    ShortcutList list;
    for (const auto& [id, trigger] : triggers) {
        const auto description = descriptions_.find(id);
        const QString caption = description != descriptions_.end()
                                    ? description->second.caption
                                    : tr("Hotkey %1", "a global key by its number").arg(id);
        list << Shortcut{shortcutId(id),
                         {{QStringLiteral("description"), caption},
                          {QStringLiteral("preferred_trigger"), trigger}}};
    }
    return QVariant::fromValue(list);
}

// Returns true once the key is queued, before the desktop has answered; the keys it assigns arrive
// later through the assignment listener. An empty trigger from portalTrigger is refused at once.
bool PortalHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    const QString trigger = portalTrigger(modifiers, key);
    if (trigger.isEmpty() || !available()) {
        return false;
    }
    wanted_[id] = trigger;
    syncSoon();
    return true;
}

void PortalHotkeys::unregisterHotkey(int id) {
    if (wanted_.erase(id) > 0) {
        syncSoon();
        if (onAssigned_) {
            onAssigned_(id);  // it has nothing now
        }
    }
}

void PortalHotkeys::syncSoon() {
    if (!refused_) {
        syncTimer_.start();
    }
}

// The order of decisions: wait while a request is out or after a refusal; with the same set as
// last sent, only tell again; with an open session and a changed set, close it and reopen, or stay
// closed when the set is now empty; with no session and an empty set already sent, do nothing;
// otherwise open.
void PortalHotkeys::sync() {
    if (busy_ || refused_) {
        return;  // what changes meanwhile is sent once the answer is in
    }
    if (sent_ && *sent_ == wanted_) {
        // Given back and taken again in one go (Apply): the session stays, and what the rows
        // said meanwhile is said again.
        tellAll();
        return;
    }
    if (!session_.isEmpty()) {
        // The set changed: the session is opened anew with it (Plasma 5.27 takes shortcuts only
        // as a session opens).
        closeSession([this] {
            busy_ = false;
            if (wanted_.empty()) {
                sent_ = wanted_;
                tellAll();
                return;
            }
            openSession();
        });
        return;
    }
    if (sent_ && wanted_.empty()) {
        sent_ = wanted_;
        return;
    }
    openSession();  // the first time also when nothing is held: it tells whether there is a way
}

void PortalHotkeys::onActivated(const QDBusMessage& message) {
    const QList<QVariant> values = message.arguments();
    if (session_.isEmpty() || pathText(values.value(0)) != session_) {
        return;  // another program's session, or one this object has closed
    }
    const auto id = idOfShortcut(values.value(1).toString());
    if (id && onHotkey_) {
        onHotkey_(*id);
    }
}

void PortalHotkeys::onShortcutsChanged(const QDBusMessage& message) {
    // The user gave the shortcuts other keys in the desktop's settings.
    const QList<QVariant> values = message.arguments();
    // Assignments are read against the set last sent, since that is what the session holds, not
    // against the wanted set.
    if (!session_.isEmpty() && pathText(values.value(0)) == session_ && sent_) {
        takeAssignments(values.value(1), *sent_);
        tellAll();
    }
}

void PortalHotkeys::openSession() {
    // busy_ stays set until one of the answer paths clears it, so sync() sends nothing meanwhile;
    // sent_ records the set this session is opened with.
    busy_ = true;
    sent_ = wanted_;
    QVariantMap options{{QStringLiteral("session_handle_token"), sessionToken_}};
    // An empty set opens a session without shortcuts, only to learn whether the portal works at
    // all.
    if (!wanted_.empty()) {
        options.insert(QStringLiteral("shortcuts"), shortcutList(wanted_));
    }
    requests_.call(QStringLiteral("CreateSession"), {options},
                   [this](uint code, const QVariantMap& results) {
                       if (code == 0) {
                           reopenings_ = 0;
                           opened_ = true;
                           sessionOpened(results);
                           return;
                       }
                       // The same token again right after a close: the portal's back end may not
                       // have let go of the last session yet. A portal that opened one before gets
                       // a moment.
                       if (opened_ && reopenings_ < kReopenings) {
                           ++reopenings_;
                           QTimer::singleShot(kReopenDelayMs * reopenings_, this, [this] {
                               busy_ = false;
                               sent_.reset();
                               sync();
                           });
                           return;
                       }
                       refuse("opened no shortcut session", code);
                   });
}

void PortalHotkeys::sessionOpened(const QVariantMap& results) {
    session_ = pathText(results.value(QStringLiteral("session_handle")));
    if (session_.isEmpty()) {
        refuse("opened no shortcut session", kFailed);
        return;
    }
    if (sent_->empty()) {
        // Only asked whether there is a way: nothing to keep open.
        closeSession([this] {
            busy_ = false;
            tellAll();
            // The wanted set may have grown during the probe, and syncSoon picks that up.
            syncSoon();
        });
        return;
    }
    listShortcuts();
}

// Asks which of the sent shortcuts the session already holds. With final false, an unlisted id
// gets no empty entry, so it shows nothing rather than "not assigned" while binding is pending.
void PortalHotkeys::listShortcuts() {
    requests_.call(QStringLiteral("ListShortcuts"),
                   {QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap()},
                   [this](uint code, const QVariantMap& results) {
                       if (code != 0) {
                           refuse("listed no shortcuts", code);
                           return;
                       }
                       const bool listedAll = takeAssignments(
                           results.value(QStringLiteral("shortcuts")), *sent_, /*final=*/false);
                       if (!listedAll) {
                           bindMissing();
                           return;
                       }
                       busy_ = false;
                       tellAll();
                       syncSoon();
                   });
}

void PortalHotkeys::bindMissing() {
    // A portal that took none of the shortcuts as the session opened (later versions) binds
    // them here, asking the user about those it does not know yet; Plasma 5.27 never gets here.
    requests_.call(
        QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(session_)), shortcutList(*sent_), QString(),
         QVariantMap()},
        [this](uint code, const QVariantMap& results) {
            // A cancel is not a refusal: the portal stays in use, and whatever it listed is taken.
            if (code != 0 && code != kCancelled) {
                refuse("bound no shortcuts", code);
                return;
            }
            if (code == kCancelled) {
                qInfo("halvane: the desktop's global shortcuts were not taken (cancelled)");
            }
            takeAssignments(results.value(QStringLiteral("shortcuts")), *sent_);
            busy_ = false;
            tellAll();
            syncSoon();
        });
}

// Clears session_ and assigned_ at once, before Close is answered, so Activated signals for the
// old session are ignored from then on. Without a continuation, Close is sent without waiting.
// With one, busy_ holds sync() off until the answer or error arrives.
void PortalHotkeys::closeSession(std::function<void()> then) {
    if (session_.isEmpty()) {
        if (then) {
            then();
        }
        return;
    }
    QDBusMessage close =
        QDBusMessage::createMethodCall(kService, session_, kSession, QStringLiteral("Close"));
    session_.clear();
    assigned_.clear();
    if (!then) {
        bus_.asyncCall(close);
        return;
    }
    // The next session takes the same token, so it opens only once this one is gone.
    busy_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(close), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, then = std::move(then)] {
        watcher->deleteLater();
        then();
    });
}

// Returns whether every id in `ids` was listed. Listed ids get the desktop's trigger_description
// text; unlisted ids get an empty entry only when final is set, and otherwise keep whatever they
// had.
bool PortalHotkeys::takeAssignments(const QVariant& list, const Triggers& ids, bool final) {
    const ShortcutList listed = portal::shortcuts(list);
    bool all = true;
    for (const auto& [id, trigger] : ids) {
        const QString wanted = shortcutId(id);
        const auto found = std::find_if(listed.begin(), listed.end(),
                                        [&wanted](const Shortcut& s) { return s.id == wanted; });
        if (found == listed.end()) {
            all = false;
            if (final) {
                assigned_[id] = QString();
            }
            continue;
        }
        assigned_[id] = found->properties.value(QStringLiteral("trigger_description")).toString();
    }
    return all;
}

// refused_ is not cleared anywhere here, so syncSoon and sync do nothing from then on.
void PortalHotkeys::refuse(const char* what, uint code) {
    qWarning("halvane: the desktop portal %s (answer %u): global keys go another way", what, code);
    refused_ = true;
    busy_ = false;
    syncTimer_.stop();
    closeSession();
    assigned_.clear();
    if (onRefused_) {
        onRefused_();
    }
}

// Calls the listener for each described id, not only the wanted ones, so rows that lost their key
// refresh too; without a listener nothing happens.
void PortalHotkeys::tellAll() {
    if (!onAssigned_) {
        return;
    }
    for (const auto& [id, description] : descriptions_) {
        onAssigned_(id);
    }
}

}  // namespace halvane::platform
