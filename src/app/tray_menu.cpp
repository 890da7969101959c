/*
 * Builds the tray menu's rows: first the actions that have a tray text, then the command rows.
 * Each row's text is translated in the "TrayMenu" context when the menu shows it.
 */
#include "app/tray_menu.h"

#include <QCoreApplication>

namespace halvane {

std::vector<TrayMenuRow> trayMenuRows() {
    std::vector<TrayMenuRow> rows;
    for (const ActionInfo& action : kActionTable) {
        if (action.trayText != nullptr) {
            rows.push_back({action.trayText, std::nullopt, action.kind});
        }
    }
    rows.insert(rows.end(), kTrayCommandRows.begin(), kTrayCommandRows.end());
    return rows;
}

QString trayMenuText(const TrayMenuRow& row) {
    return QCoreApplication::translate("TrayMenu", row.text);
}

}  // namespace halvane
