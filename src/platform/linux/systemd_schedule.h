#pragma once

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>

#include "platform/system_schedule.h"

namespace halvane::platform {

// systemd's scheduled shutdown: the file "scheduled" in /run/systemd/shutdown/ (USEC= and
// MODE= lines), watched for changes, and where it cannot be read logind's ScheduledShutdown
// property; logind's CancelScheduledShutdown cancels it.
class SystemdSchedule final : public QObject, public SystemSchedule {
    Q_OBJECT
  public:
    // The folder systemd writes, unless HALVANE_SHUTDOWN_FOLDER names another (the tests').
    static QString defaultFolder();

    SystemdSchedule();
    SystemdSchedule(QString folder, QDBusConnection systemBus);

    std::optional<ScheduledShutdown> scheduled() override;
    void watch(std::function<void()> changed) override;
    void cancel(CancelDone done) override;

    // The file's text as a schedule; nothing for a text that names none.
    static std::optional<ScheduledShutdown> parse(const QByteArray& text);

  private:
    void rewatch();

    QString folder_;
    QDBusConnection systemBus_;
    QFileSystemWatcher watcher_;
    std::function<void()> changed_;
};

}  // namespace halvane::platform
