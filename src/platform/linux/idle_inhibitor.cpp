/*
 * Keeps the computer from idle suspend by holding logind's "idle" block lock (a file descriptor),
 * together with inhibit cookies from GNOME's session manager and KDE's power management when their
 * names have an owner on the session bus. Every request is asynchronous. hold and release bump
 * round_, and an answer that arrives for an older round, or after a release, is closed or given
 * back at once. The destructor releases everything.
 */
#include "platform/linux/idle_inhibitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

#include "platform/linux/dbus_calls.h"

namespace halvane::platform {

namespace {

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kGnomeService = QStringLiteral("org.gnome.SessionManager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");
const QString kKdeService = QStringLiteral("org.freedesktop.PowerManagement");
const QString kKdePath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
const QString kKdeInterface = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");
const QString kWho = QStringLiteral("Halvane");
// GNOME's session manager: inhibit the session being marked idle (which its power plugin's
// automatic suspend waits for).
constexpr uint kGnomeInhibitIdle = 8;
// Limits how long an asynchronous ask may stay unanswered; kOwnerTimeoutMs limits each check for a
// desktop service on the session bus.
constexpr int kAskTimeoutMs = 5000;
constexpr int kOwnerTimeoutMs = 500;

}  // namespace

IdleInhibitor::IdleInhibitor()
    : IdleInhibitor(QDBusConnection::systemBus(), QDBusConnection::sessionBus()) {}

IdleInhibitor::IdleInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus)
    : systemBus_(std::move(systemBus)), sessionBus_(std::move(sessionBus)) {}

IdleInhibitor::~IdleInhibitor() {
    release();
}

void IdleInhibitor::hold(const QString& why) {
    // Holding again for the same reason asks for nothing new.
    if (held_ && why == reason_) {
        return;
    }
    // A new reason: logind's old lock is kept until the new one comes, so that nothing lets
    // the machine sleep in between.
    const QList<Cookie> oldCookies = cookies_;
    cookies_.clear();
    held_ = true;
    reason_ = why;
    // A reply tagged with an earlier round is treated as stale.
    const quint64 round = ++round_;
    askLogind(why, round);
    if (sessionBus_.isConnected()) {
        if (nameHasOwner(sessionBus_, kGnomeService, kOwnerTimeoutMs)) {
            // GNOME's Inhibit takes an application id, a toplevel window id (0: none), a reason
            // and flags.
            askDesktop(kGnomeService, kGnomePath, kGnomeService, QStringLiteral("Inhibit"),
                       {kWho, 0u, why, kGnomeInhibitIdle}, QStringLiteral("Uninhibit"), round);
        }
        if (nameHasOwner(sessionBus_, kKdeService, kOwnerTimeoutMs)) {
            askDesktop(kKdeService, kKdePath, kKdeInterface, QStringLiteral("Inhibit"), {kWho, why},
                       QStringLiteral("UnInhibit"), round);
        }
    }
    for (const Cookie& cookie : oldCookies) {
        giveBack(cookie);
    }
}

void IdleInhibitor::release() {
    // Bumping the round makes any answer still on its way be closed or given back when it arrives.
    ++round_;
    held_ = false;
    reason_.clear();
    closeLock();
    const QList<Cookie> cookies = cookies_;
    cookies_.clear();
    for (const Cookie& cookie : cookies) {
        giveBack(cookie);
    }
}

void IdleInhibitor::closeLock() {
    // Closing the descriptor drops logind's lock; -1 marks that none is held.
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void IdleInhibitor::askLogind(const QString& why, quint64 round) {
    if (!systemBus_.isConnected()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager,
                                                       QStringLiteral("Inhibit"));
    // logind's Inhibit takes what, who, why and mode, and answers with a descriptor that holds the
    // lock while it is open.
    call << QStringLiteral("idle") << kWho << why << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(systemBus_.asyncCall(call, kAskTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, round](auto* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        if (reply.isError()) {
            qInfo("halvane: logind does not keep the computer awake: %s",
                  qPrintable(reply.error().message()));
            return;
        }
        // Our own copy of the lock: the reply's goes with the reply, and a release closes ours
        // at once.
        const int fd = ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) {
            return;
        }
        if (round != round_ || !held_) {
            ::close(fd);  // released, or held again with another reason, meanwhile
            return;
        }
        // The previous reason's descriptor is closed only now, so the old lock lasts until its
        // replacement is in hand.
        closeLock();
        lockFd_ = fd;
    });
}

void IdleInhibitor::askDesktop(const QString& service, const QString& path,
                               const QString& interface, const QString& method,
                               const QVariantList& arguments, const QString& releaseMethod,
                               quint64 round) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(sessionBus_.asyncCall(call, kAskTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, round, service, path, interface, releaseMethod](auto* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    qInfo("halvane: %s does not keep the computer awake: %s", qPrintable(service),
                          qPrintable(reply.error().message()));
                    return;
                }
                // The cookie keeps its service, path, interface and release method, so giveBack
                // can address the right service later.
                const Cookie cookie{service, path, interface, releaseMethod, reply.value()};
                if (round != round_ || !held_) {
                    giveBack(cookie);
                    return;
                }
                cookies_.append(cookie);
            });
}

void IdleInhibitor::giveBack(const Cookie& cookie) {
    // Only desktop cookies come here, so the session bus is always the one used.
    QDBusMessage call = QDBusMessage::createMethodCall(cookie.service, cookie.path,
                                                       cookie.interface, cookie.releaseMethod);
    call << cookie.value;
    sessionBus_.send(call);  // nothing waits for the answer
}

}  // namespace halvane::platform
