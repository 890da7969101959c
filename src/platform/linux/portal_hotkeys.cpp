#include "platform/linux/portal_hotkeys.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <utility>

#include "platform/linux/dbus_calls.h"
#include "platform/linux/desktop_key_names.h"

namespace halvane::platform::portal {

// One entry of the portal's shortcut lists, a(sa{sv}).
struct Shortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Shortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Shortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

}  // namespace halvane::platform::portal

Q_DECLARE_METATYPE(halvane::platform::portal::Shortcut)

namespace halvane::platform {

namespace {

using portal::Shortcut;
using ShortcutList = QList<Shortcut>;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr int kQueryTimeoutMs = 2000;
constexpr uint kFailed = 2;

QString pathText(const QVariant& value) {
    return value.canConvert<QDBusObjectPath>() ? value.value<QDBusObjectPath>().path()
                                               : value.toString();
}

}  // namespace

PortalHotkeys::PortalHotkeys(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {
    qDBusRegisterMetaType<Shortcut>();
    qDBusRegisterMetaType<ShortcutList>();
    bindSoon_.setSingleShot(true);
    bindSoon_.setInterval(0);
    connect(&bindSoon_, &QTimer::timeout, this, [this] { bind(); });
    // Every Request's answer: the portal may answer before the call's reply names the Request.
    bus_.connect(kService, QString(), kRequest, QStringLiteral("Response"), this,
                 SLOT(onResponse(QDBusMessage)));
    bus_.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this,
                 SLOT(onActivated(QDBusMessage)));
}

PortalHotkeys::~PortalHotkeys() {
    closeSession();
}

bool PortalHotkeys::offeredOn(const QDBusConnection& sessionBus) {
    return getProperty(sessionBus, kService, kPath, kInterface, QStringLiteral("version"),
                       kQueryTimeoutMs)
        .isValid();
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

QString PortalHotkeys::assignedKeys(int id) const {
    const auto held = held_.find(id);
    return held == held_.end() ? QString() : held->second.assigned;
}

QString PortalHotkeys::desktopNote() const {
    return QStringLiteral(
        "This desktop hands out global keys itself: it may ask you first, and it may give other "
        "keys than those chosen here. The keys it gave are shown beside each row.");
}

QString PortalHotkeys::shortcutId(int id) const {
    const auto description = descriptions_.find(id);
    if (description != descriptions_.end() && !description->second.actionName.isEmpty()) {
        return description->second.actionName;
    }
    return QStringLiteral("hotkey-%1").arg(id);
}

std::optional<int> PortalHotkeys::idOfShortcut(const QString& shortcutId) const {
    for (const auto& [id, held] : held_) {
        if (this->shortcutId(id) == shortcutId) {
            return id;
        }
    }
    return std::nullopt;
}

bool PortalHotkeys::registerHotkey(int id, unsigned modifiers, unsigned key) {
    const QString trigger = portalTrigger(modifiers, key);
    if (trigger.isEmpty() || !available()) {
        return false;
    }
    held_[id] = Held{trigger, QString()};
    dirty_ = true;
    bindSoon_.start();
    return true;
}

void PortalHotkeys::unregisterHotkey(int id) {
    if (held_.erase(id) > 0) {
        dirty_ = true;
        bindSoon_.start();
        if (onAssigned_) {
            onAssigned_(id);  // it has nothing now
        }
    }
}

void PortalHotkeys::request(const QString& method, QVariantList arguments,
                            ResponseHandler handler) {
    const QString token =
        QStringLiteral("halvane%1_%2").arg(++tokens_).arg(QRandomGenerator::global()->generate());
    QVariantMap options = arguments.takeLast().toMap();
    options.insert(QStringLiteral("handle_token"), token);
    arguments << options;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, method, handler = std::move(handler)] {
                watcher->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
                if (reply.isError()) {
                    qWarning("halvane: the desktop portal refused %s: %s", qPrintable(method),
                             qPrintable(reply.error().message()));
                    handler(kFailed, {});
                    return;
                }
                const QString path = reply.value().path();
                const auto early = early_.find(path);
                if (early != early_.end()) {
                    const QDBusMessage answer = early->second;
                    early_.erase(early);
                    const QList<QVariant> values = answer.arguments();
                    handler(values.value(0).toUInt(),
                            qdbus_cast<QVariantMap>(values.value(1).value<QDBusArgument>()));
                    return;
                }
                pending_[path] = handler;
            });
}

void PortalHotkeys::onResponse(const QDBusMessage& message) {
    const auto waiting = pending_.find(message.path());
    if (waiting == pending_.end()) {
        early_[message.path()] = message;
        return;
    }
    const ResponseHandler handler = waiting->second;
    pending_.erase(waiting);
    const QList<QVariant> values = message.arguments();
    handler(values.value(0).toUInt(),
            qdbus_cast<QVariantMap>(values.value(1).value<QDBusArgument>()));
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

void PortalHotkeys::createSession() {
    creating_ = true;
    const QVariantMap options{
        {QStringLiteral("session_handle_token"),
         QStringLiteral("halvane%1").arg(QRandomGenerator::global()->generate())}};
    request(
        QStringLiteral("CreateSession"), {options}, [this](uint code, const QVariantMap& results) {
            creating_ = false;
            session_ =
                code == 0 ? pathText(results.value(QStringLiteral("session_handle"))) : QString();
            if (session_.isEmpty()) {
                qWarning("halvane: the desktop portal opened no shortcut session (answer %u)",
                         code);
                takeAnswer(kFailed, {});
                return;
            }
            bind();
        });
}

void PortalHotkeys::bind() {
    if (creating_ || binding_ || !dirty_) {
        return;  // what changes meanwhile is bound once the answer is in
    }
    if (held_.empty()) {
        dirty_ = false;
        closeSession();
        return;
    }
    if (session_.isEmpty()) {
        createSession();
        return;
    }
    ShortcutList shortcuts;
    for (const auto& [id, held] : held_) {
        const auto description = descriptions_.find(id);
        const QString caption = description != descriptions_.end()
                                    ? description->second.caption
                                    : QStringLiteral("Hotkey %1").arg(id);
        shortcuts << Shortcut{shortcutId(id),
                              {{QStringLiteral("description"), caption},
                               {QStringLiteral("preferred_trigger"), held.trigger}}};
    }
    dirty_ = false;
    binding_ = true;
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(shortcuts),
             QString(), QVariantMap()},
            [this](uint code, const QVariantMap& results) {
                binding_ = false;
                takeAnswer(code, results);
                bind();
            });
}

void PortalHotkeys::closeSession() {
    if (session_.isEmpty()) {
        return;
    }
    bus_.asyncCall(QDBusMessage::createMethodCall(kService, session_,
                                                  QStringLiteral("org.freedesktop.portal.Session"),
                                                  QStringLiteral("Close")));
    session_.clear();
}

void PortalHotkeys::takeAnswer(uint code, const QVariantMap& results) {
    if (code != 0) {
        qWarning("halvane: the desktop gave no global keys (portal answer %u)", code);
    }
    const auto shortcuts =
        qdbus_cast<ShortcutList>(results.value(QStringLiteral("shortcuts")).value<QDBusArgument>());
    for (auto& [id, held] : held_) {
        held.assigned.clear();
        for (const Shortcut& shortcut : shortcuts) {
            if (shortcut.id == shortcutId(id)) {
                held.assigned =
                    shortcut.properties.value(QStringLiteral("trigger_description")).toString();
            }
        }
        if (held.assigned.isEmpty()) {
            held.assigned = QStringLiteral("none");
        }
    }
    tellAll();
}

void PortalHotkeys::tellAll() {
    if (!onAssigned_) {
        return;
    }
    for (const auto& [id, held] : held_) {
        onAssigned_(id);
    }
}

}  // namespace halvane::platform
