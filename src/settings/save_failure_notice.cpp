#include "settings/save_failure_notice.h"

#include <cstdio>

#include <QCoreApplication>
#include <QTimer>

namespace halvane::settings {

void SaveFailureNotice::saved(const std::optional<platform::RegistryWriteFailure>& failure) {
    if (!failure || told_) {
        return;
    }
    told_ = true;
    const QString message = text(*failure);
    // Also on stderr: a start into the tray, or the save at exit, may show no box in time.
    const QByteArray line = QStringLiteral("halvane: %1\n").arg(message).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    // The box waits for the event loop: a save during start-up must not hold the window back
    // behind a modal box, and one at exit is told on stderr alone.
    if (messageBox_ != nullptr) {
        QTimer::singleShot(0, [box = messageBox_, message] {
            try {
                box->show(message, QStringLiteral("Halvane"), platform::MessageKind::Warning);
            } catch (...) {
                // stderr has it
            }
        });
    }
}

QString SaveFailureNotice::text(const platform::RegistryWriteFailure& failure) {
    return QCoreApplication::translate(
               "SaveFailureNotice",
               "The settings could not be saved in %1: %2. Halvane goes on with the "
               "settings as they are now and tries again at the next save.",
               "where (a file's path, the registry), then why")
        .arg(failure.target, failure.reason);
}

}  // namespace halvane::settings
