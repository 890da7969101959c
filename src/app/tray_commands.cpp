#include "app/tray_commands.h"

namespace halvane {

void TrayCommands::run(TrayItem item) {
    switch (item) {
        case TrayItem::PowerOff:
            perform(ActionKind::PowerOff);
            break;
        case TrayItem::Reboot:
            perform(ActionKind::Reboot);
            break;
        case TrayItem::LogOff:
            perform(ActionKind::LogOff);
            break;
        case TrayItem::Suspend:
            perform(ActionKind::Suspend);
            break;
        case TrayItem::Hibernate:
            perform(ActionKind::Hibernate);
            break;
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

void TrayCommands::perform(ActionKind kind) {
    if (peers_.performNow) {
        peers_.performNow(kind);
    }
}

void TrayCommands::iconClicked(TrayClick click) {
    if (click != TrayClick::Left && click != TrayClick::DoubleLeft) {
        return;
    }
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
        text.insert(at, u'&');
    }
    return text;
}

void TrayCommands::exitProgram() {
    if (askingToExit_) {
        return;  // the question is on the screen already
    }
    if (peers_.confirmExit) {
        askingToExit_ = true;
        const bool quit = peers_.confirmExit();
        askingToExit_ = false;
        if (!quit) {
            return;
        }
    }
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
