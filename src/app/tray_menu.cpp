#include "app/tray_menu.h"

namespace halvane {

std::vector<TrayMenuRow> trayMenuRows() {
    std::vector<TrayMenuRow> rows;
    for (const ActionInfo& action : kActionTable) {
        if (action.trayKey != 0) {
            rows.push_back({action.statusName, std::nullopt, action.trayKey, action.kind});
        }
    }
    rows.insert(rows.end(), kTrayCommandRows.begin(), kTrayCommandRows.end());
    return rows;
}

QString withMnemonic(const QString& caption, QChar key) {
    QString text = caption;
    const qsizetype at = text.indexOf(key);
    if (at >= 0) {
        text.insert(at, u'&');
    }
    return text;
}

}  // namespace halvane
