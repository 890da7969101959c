#include "app/app_icon.h"

#include <QDir>

namespace halvane {

QIcon appIcon() {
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
