#pragma once

#include <QString>

#include "platform/activity_sources.h"

namespace halvane::platform {

// The user's processes from /proc (to list them and find them by name), and their ends from
// pidfd_open(2): the descriptor becomes readable when the process ends, and a socket notifier
// hears it in the event loop. No polling. The window titles come from the X11 window manager's
// client list, where there is one.
class PidfdProcessWatcher final : public ProcessWatcher {
  public:
    explicit PidfdProcessWatcher(QString procFolder = QStringLiteral("/proc"));

    std::vector<RunningProgram> runningPrograms() override;
    bool runs(qint64 pid) override;
    std::vector<qint64> processesNamed(const QString& name) override;
    std::unique_ptr<ProcessEndWatch> watch(qint64 pid, std::function<void()> ended) override;

    // The name a process is listed by: its program file's name from the command line, or the
    // kernel's name of it when the command line is empty (a kernel thread) or unreadable.
    static QString nameFrom(const QByteArray& commandLine, const QByteArray& kernelName);

  private:
    QString procFolder_;
};

}  // namespace halvane::platform
