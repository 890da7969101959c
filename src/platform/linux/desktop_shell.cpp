#include "platform/linux/desktop_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QRegularExpression>

namespace halvane::platform {

QUrl DesktopShell::urlOf(const QString& target) {
    // Two letters at least, so that a Windows drive ("C:\...") never reads as a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch()) {
        return QUrl(target);
    }
    const QString path = QString(target).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(path));
}

bool DesktopShell::openTarget(const QString& target) {
    return !target.isEmpty() && QDesktopServices::openUrl(urlOf(target));
}

}  // namespace halvane::platform
