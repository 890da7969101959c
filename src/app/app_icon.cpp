#include "app/app_icon.h"

#include <QDir>
#include <QGuiApplication>

namespace halvane {

QIcon appIcon() {
    // Once the program has its icon, every window and the tray share its renderings instead of
    // reading and keeping copies of their own.
    const QIcon programIcon = QGuiApplication::windowIcon();
    if (!programIcon.isNull()) {
        return programIcon;
    }
    // Every rendering is named "halvane-<size>.png" after its size in pixels.
    QIcon icon;
    // Chosen by hand, not by a name filter: a filter is a regular expression, and compiling one
    // maps the expression engine's code for nothing else.
    const QDir renderings(QStringLiteral(":/icons"));
    const QString prefix = QStringLiteral("halvane-");
    const QString suffix = QStringLiteral(".png");
    for (const QString& name : renderings.entryList(QDir::Files)) {
        bool ok = false;
        const int size =
            name.startsWith(prefix) && name.endsWith(suffix)
                ? name.mid(prefix.size(), name.size() - prefix.size() - suffix.size()).toInt(&ok)
                : 0;
        if (ok) {
            icon.addFile(renderings.filePath(name), QSize(size, size));
        }
    }
    return icon;
}

}  // namespace halvane
