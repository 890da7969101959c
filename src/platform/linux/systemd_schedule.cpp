/*
 * Reports systemd's scheduled shutdown and cancels it. scheduled() reads the "scheduled" file in
 * the watched folder and asks logind's ScheduledShutdown property over the system bus only when
 * that file does not exist. Both sources give microseconds and come back as milliseconds. watch()
 * stores a callback and keeps a QFileSystemWatcher on the folder and file, or on the parent while
 * the folder is missing; each change re-targets the watcher before calling back. cancel() asks
 * logind asynchronously, lets it show an authorization dialog, and hands the outcome to its
 * callback as an empty string on success or a reason.
 */
#include "platform/linux/systemd_schedule.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/linux/dbus_calls.h"

namespace halvane::platform {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
// scheduled() blocks on this property read, so it is bounded to one second.
constexpr int kAskTimeoutMs = 1000;
// Long enough for a person to answer the password dialog.
constexpr int kCancelTimeoutMs = 120000;
// The file is a few short lines.
constexpr qint64 kMostBytes = 4096;

// "dry-" modes map to the same kinds as the real ones and "kexec" counts as a reboot; any other
// text, including an empty one, is Other.
ScheduledShutdown::Kind kindOf(const QString& mode) {
    if (mode == QLatin1String("poweroff") || mode == QLatin1String("dry-poweroff")) {
        return ScheduledShutdown::Kind::PowerOff;
    }
    if (mode == QLatin1String("reboot") || mode == QLatin1String("dry-reboot") ||
        mode == QLatin1String("kexec")) {
        return ScheduledShutdown::Kind::Reboot;
    }
    if (mode == QLatin1String("halt") || mode == QLatin1String("dry-halt")) {
        return ScheduledShutdown::Kind::Halt;
    }
    return ScheduledShutdown::Kind::Other;
}

}  // namespace

// An empty variable counts the same as an unset one.
QString SystemdSchedule::defaultFolder() {
    const QString chosen = qEnvironmentVariable("HALVANE_SHUTDOWN_FOLDER");
    return chosen.isEmpty() ? QStringLiteral("/run/systemd/shutdown") : chosen;
}

SystemdSchedule::SystemdSchedule()
    : SystemdSchedule(defaultFolder(), QDBusConnection::systemBus()) {}

SystemdSchedule::SystemdSchedule(QString folder, QDBusConnection systemBus)
    : folder_(std::move(folder)), systemBus_(std::move(systemBus)) {
    // Both signals re-target the watcher before notifying, since replacing the file by renaming
    // removes the watched path and a newly made folder must be added.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        rewatch();
        if (changed_) {
            changed_();
        }
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        rewatch();
        if (changed_) {
            changed_();
        }
    });
}

// "USEC=1700000000123456\nMODE=reboot\n" gives a Reboot at 1700000000123 ms; without MODE it is a
// PowerOff. Lines with no '=' or starting with it are skipped, a later valid USEC overrides an
// earlier one, and a text with no positive numeric USEC gives nothing.
std::optional<ScheduledShutdown> SystemdSchedule::parse(const QByteArray& text) {
    std::optional<qint64> usec;
    QString mode = QStringLiteral("poweroff");
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) {
            continue;
        }
        const QByteArray name = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (name == "USEC") {
            bool number = false;
            const qint64 parsed = value.toLongLong(&number);
            if (number && parsed > 0) {
                usec = parsed;
            }
        } else if (name == "MODE") {
            mode = QString::fromLatin1(value);
        }
    }
    if (!usec) {
        return std::nullopt;
    }
    // Integer division drops the sub-millisecond part.
    return ScheduledShutdown{kindOf(mode), *usec / 1000};
}

std::optional<ScheduledShutdown> SystemdSchedule::scheduled() {
    QFile file(QDir(folder_).filePath(QStringLiteral("scheduled")));
    // Only the first kMostBytes are read, however large the file is.
    if (file.open(QIODevice::ReadOnly)) {
        return parse(file.read(kMostBytes));
    }
    if (file.exists() || !systemBus_.isConnected()) {
        return std::nullopt;  // there but not for us to read, and nobody else to ask
    }
    // No file: logind may still know of one (a schedule of another folder's systemd).
    const QDBusMessage reply = callWithTimeout(
        systemBus_, kLogindService, kLogindPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"), {kManager, QStringLiteral("ScheduledShutdown")}, kAskTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    // The property arrives as a variant holding a structure of the type text and the time in
    // microseconds.
    const QDBusArgument value =
        reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusArgument>();
    QString type;
    quint64 usec = 0;
    value.beginStructure();
    value >> type >> usec;
    value.endStructure();
    // An empty type or a zero time is taken as nothing scheduled.
    if (type.isEmpty() || usec == 0) {
        return std::nullopt;
    }
    return ScheduledShutdown{kindOf(type), static_cast<qint64>(usec / 1000)};
}

void SystemdSchedule::watch(std::function<void()> changed) {
    changed_ = std::move(changed);
    rewatch();
}

// With the folder missing only its parent is watched; when the folder appears, the parent's change
// brings it and, once written, the file into the watch list and drops the parent.
void SystemdSchedule::rewatch() {
    // The folder, for the file coming and going (systemd writes a new file and renames it),
    // and the file itself; a folder that is not there yet is watched through its parent.
    const QString file = QDir(folder_).filePath(QStringLiteral("scheduled"));
    QStringList wanted;
    if (QFileInfo::exists(folder_)) {
        wanted << folder_;
        if (QFileInfo::exists(file)) {
            wanted << file;
        }
    } else if (QFileInfo::exists(QFileInfo(folder_).path())) {
        wanted << QFileInfo(folder_).path();
    }
    // Only the difference is applied, so paths already watched are not added again and stale ones
    // are removed.
    const QStringList watched = watcher_.directories() + watcher_.files();
    for (const QString& path : watched) {
        if (!wanted.contains(path)) {
            watcher_.removePath(path);
        }
    }
    for (const QString& path : wanted) {
        if (!watched.contains(path)) {
            watcher_.addPath(path);
        }
    }
}

void SystemdSchedule::cancel(CancelDone done) {
    if (!systemBus_.isConnected()) {
        done(QCoreApplication::translate("SystemSchedule",
                                         "the system's login manager cannot be reached"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kManager,
                                                       QStringLiteral("CancelScheduledShutdown"));
    // Lets logind ask for an administrator's password, which is why the timeout is two minutes.
    call.setInteractiveAuthorizationAllowed(true);
    // Parented to this object, so a pending call is cleaned up with it; done runs only from the
    // finished signal.
    auto* watcher = new QDBusPendingCallWatcher(systemBus_.asyncCall(call, kCancelTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](auto* finished) {
                finished->deleteLater();
                const QDBusPendingReply<bool> reply = *finished;
                // A false reply means logind had nothing left to cancel; an empty string tells the
                // caller it worked.
                if (!reply.isError()) {
                    done(reply.value() ? QString()
                                       : QCoreApplication::translate(
                                             "SystemSchedule", "nothing was scheduled any more"));
                    return;
                }
                const QString name = reply.error().name();
                // Denials, with or without a possible password prompt, get one message the user
                // can act on.
                if (name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied") ||
                    name.endsWith(QLatin1String("InteractiveAuthorizationRequired"))) {
                    done(QCoreApplication::translate(
                        "SystemSchedule",
                        "you are not allowed to cancel it (it needs an administrator's "
                        "password)"));
                    return;
                }
                // Any other error passes logind's own message through.
                done(reply.error().message());
            });
}

}  // namespace halvane::platform
