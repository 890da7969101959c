/*
 * Tries the program's folder, its parent, ../share/halvane beside it, then the configured
 * installation folder, returning the first that holds data/help.html, or else the current
 * directory.
 */
#include "dialogs/help_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "build_config.h"

namespace halvane {

QString findHelpBase(const QString& programDir, const QString& installedBase) {
    const QDir program(programDir);
    QStringList candidates = {program.absolutePath(),
                              program.absoluteFilePath(QStringLiteral("..")),
                              program.absoluteFilePath(QStringLiteral("../share/halvane"))};
    if (!installedBase.isEmpty()) {
        candidates << installedBase;
    }
    for (const QString& candidate : candidates) {
        // For a program in /opt/h/bin, the parent candidate "/opt/h/bin/.." becomes "/opt/h", so
        // the returned base has no ".." in it.
        const QString base = QDir::cleanPath(candidate);
        if (QFileInfo(QDir(base).filePath(QStringLiteral("data/help.html"))).isFile()) {
            return base;
        }
    }
    // No candidate holds the pages.
    return QDir::currentPath();
}

QString programHelpBase() {
    return findHelpBase(QCoreApplication::applicationDirPath(),
                        QStringLiteral(HALVANE_INSTALLED_HELP_BASE));
}

}  // namespace halvane
