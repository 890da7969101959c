#pragma once

#include <QDBusConnection>
#include <QObject>

#include "platform/sleep_inhibitor.h"

namespace halvane::platform {

// logind's "idle" inhibitor lock (what `systemd-inhibit --list` shows), and beside it the
// desktop's own idle inhibition where its automatic suspend goes by that rather than by
// logind's: GNOME's session manager (flag 8, idle) and KDE's power management. The locks are
// asked for without waiting; one that comes after a release is given back at once.
class IdleInhibitor final : public QObject, public SleepInhibitor {
    Q_OBJECT
  public:
    IdleInhibitor();
    IdleInhibitor(QDBusConnection systemBus, QDBusConnection sessionBus);
    ~IdleInhibitor() override;

    void hold(const QString& why) override;
    void release() override;

    // Whether logind's lock is in this program's hands now.
    bool holdsLogindLock() const { return lockFd_ >= 0; }

  private:
    struct Cookie {
        QString service;
        QString path;
        QString interface;
        QString releaseMethod;
        uint value = 0;
    };

    void askLogind(const QString& why, quint64 round);
    void askDesktop(const QString& service, const QString& path, const QString& interface,
                    const QString& method, const QVariantList& arguments,
                    const QString& releaseMethod, quint64 round);
    void giveBack(const Cookie& cookie);
    void closeLock();

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    QString reason_;
    bool held_ = false;
    quint64 round_ = 0;  // counts holds and releases: an answer to an older round is given back
    int lockFd_ = -1;
    QList<Cookie> cookies_;
};

}  // namespace halvane::platform
