/*
 * Holds the tray's logic without widgets. Menu commands and icon clicks go to the TrayPeers
 * callbacks, and any unset callback does nothing. Icon and event-loop work goes through
 * TrayIconOperations. exitProgram and closeHost fix the order of the last steps: apply settings,
 * end triggers, delete the icon, then end the loop.
 */
#include "app/tray_commands.h"

namespace halvane {

void TrayCommands::run(TrayItem item) {
    switch (item) {
        case TrayItem::Reference:
            call(peers_.openReference);
            break;
        case TrayItem::TipOfDay:
            call(peers_.showTipOfDay);
            break;
        case TrayItem::CheckUpdates:
            call(peers_.checkUpdates);
            break;
        case TrayItem::SendEmail:
            call(peers_.sendEmail);
            break;
        case TrayItem::About:
            call(peers_.showAbout);
            break;
        case TrayItem::StopTimer:
            call(peers_.stopTimers);
            break;
        case TrayItem::Exit:
            exitProgram();
            break;
    }
}

void TrayCommands::run(ActionKind action) {
    if (peers_.performNow) {
        peers_.performNow(action);
    }
}

std::vector<TrayMenuRow> trayMenuRows() {
    std::vector<TrayMenuRow> rows;
    for (const ActionInfo& action : kActionTable) {
        // An action whose trayKey is zero stays out of the tray menu. The others come first,
        // captioned with their status names, ahead of the command rows.
        if (action.trayKey != 0) {
            rows.push_back({action.statusName, std::nullopt, action.trayKey, action.kind});
        }
    }
    rows.insert(rows.end(), kTrayCommandRows.begin(), kTrayCommandRows.end());
    return rows;
}

void TrayCommands::iconClicked(TrayClick click) {
    if (click != TrayClick::Left && click != TrayClick::DoubleLeft) {
        return;
    }
    // If the visibility callback is unset, the window counts as hidden and is shown.
    const bool visible = peers_.mainWindowVisible && peers_.mainWindowVisible();
    if (!visible) {
        call(peers_.showMainWindow);
    }
    icon_.addIcon();
}

QString withMnemonic(const QString& caption, QChar key) {
    QString text = caption;
    const qsizetype at = text.indexOf(key);
    if (at >= 0) {
        // Only the first match is marked, and case counts. withMnemonic("Exit", 'x') gives
        // "E&xit", and a key not found leaves the caption unchanged.
        text.insert(at, u'&');
    }
    return text;
}

void TrayCommands::exitProgram() {
    if (askingToExit_) {
        return;  // the question is on the screen already
    }
    if (peers_.confirmExit) {
        // The flag stays set while confirmExit runs, so an Exit that arrives during the question
        // returns at once.
        askingToExit_ = true;
        const bool quit = peers_.confirmExit();
        askingToExit_ = false;
        if (!quit) {
            return;
        }
    }
    // Settings are applied only after a confirmed or unasked Exit. closeHost alone skips this
    // step.
    call(peers_.applySettings);
    closeHost();
}

void TrayCommands::closeHost() {
    // Nothing may fire between here and the end of the event loop, not even a tick already
    // queued (the warning window's loop may be the one running).
    call(peers_.endTriggers);
    icon_.deleteIcon();
    icon_.endProgram();
}

}  // namespace halvane
