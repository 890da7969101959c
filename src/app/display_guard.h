#pragma once

#include <QString>
#include <QtGlobal>

namespace halvane {

// Watches the window toolkit's start. Without a display (or with a platform plugin that is
// named but not installed) the toolkit ends the process with abort(), after several lines of
// its own; under this guard the program says so in one line instead and exits with 1. The
// toolkit's warnings are held back while it starts and passed on once it has started.
class DisplayGuard {
  public:
    // `unfinished`: what was not done because the program could not start, said after the
    // reason (for example that a command-line request was not carried out); may be empty.
    explicit DisplayGuard(QString unfinished = {});
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The line printed when the toolkit cannot start: `toolkitReason` is the last warning the
    // toolkit gave, `unfinished` as given above.
    static QString failureLine(const QString& toolkitReason, const QString& unfinished);

    static constexpr int kExitNoDisplay = 1;

  private:
    QtMessageHandler previous_ = nullptr;
};

}  // namespace halvane
