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
    const QDir renderings(QStringLiteral(":/icons"));
    for (const QString& name : renderings.entryList({QStringLiteral("halvane-*.png")})) {
        bool ok = false;
        const int size = name.mid(8, name.size() - 12).toInt(&ok);
        if (ok) {
            icon.addFile(renderings.filePath(name), QSize(size, size));
        }
    }
    return icon;
}

}  // namespace halvane
