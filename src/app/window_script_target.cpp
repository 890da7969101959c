#include "app/window_script_target.h"

#include <QTimer>

#include "actions/power_messages.h"
#include "app/armed_plans.h"
#include "app/main_window.h"
#include "app/tray_commands.h"

namespace halvane {

namespace {

std::size_t index(ActionKind kind) {
    return static_cast<std::size_t>(kind);
}

}  // namespace

WindowScriptTarget::WindowScriptTarget(MainWindow& window, TrayCommands& tray,
                                       ActionExecutor& executor)
    : window_(window), tray_(tray), executor_(executor) {}

void WindowScriptTarget::setAnnounceRunNow(std::function<void(ActionKind)> announce) {
    announce_ = std::move(announce);
}

void WindowScriptTarget::setRunNowHandedOver(std::function<void(ActionKind)> handedOver) {
    handedOver_ = std::move(handedOver);
}

void WindowScriptTarget::startCountdown(int seconds, ActionKind action) {
    endWarning();
    MainWindowControls& ui = window_.controls();
    ui.countdownTab->duration->setTime(QTime(0, 0).addSecs(seconds));
    ui.countdownTab->actions[index(action)]->setChecked(true);
    ui.countdownTab->start->click();
}

void WindowScriptTarget::startAt(qint64 unixSeconds, ActionKind action) {
    endWarning();
    MainWindowControls& ui = window_.controls();
    // The pickers show the moment; the timer is armed with the moment itself, which a local
    // reading repeated by a daylight-saving change could not tell apart.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(unixSeconds).toLocalTime();
    DateTimerTab& tab = *ui.dateTimerTab;
    tab.date->setDate(local.date());
    tab.time->setTime(local.time());
    tab.actions[index(action)]->setChecked(true);
    tab.start->setChecked(true);
    if (!window_.dateTimer().startAt(unixSeconds * 1000) && !ui.dateTimerTicker->isActive()) {
        tab.stop->setChecked(true);
    }
}

void WindowScriptTarget::startCpuIdle(int minutes, int percent, ActionKind action) {
    endWarning();
    MainWindowControls& ui = window_.controls();
    ui.cpuTimerTab->idleMinutes->setValue(minutes);
    ui.cpuTimerTab->loadPercent->setValue(percent);
    ui.cpuTimerTab->actions[index(action)]->setChecked(true);
    ui.cpuTimerTab->start->click();
}

void WindowScriptTarget::endWarning() {
    // A person cannot press Start while the warning is open (it is modal), a script can: the
    // warning closes first, as before any Start a person can reach. The trigger it warned of
    // ends with the countdown's and the CPU tab's Start, and fires without a second warning
    // beside the date tab's.
    window_.closeWarning();
}

void WindowScriptTarget::stop() {
    tray_.run(TrayItem::StopTimer);
}

void WindowScriptTarget::runNow(ActionKind action) {
    QTimer::singleShot(0, &window_, [this, action] { runAction(action); });
}

void WindowScriptTarget::runAction(ActionKind action) {
    if (announce_) {
        announce_(action);
    }
    switch (action) {
        case ActionKind::PowerOff:
            tray_.run(TrayItem::PowerOff);
            break;
        case ActionKind::Reboot:
            tray_.run(TrayItem::Reboot);
            break;
        case ActionKind::LogOff:
            tray_.run(TrayItem::LogOff);
            break;
        case ActionKind::Suspend:
            tray_.run(TrayItem::Suspend);
            break;
        case ActionKind::Hibernate:
            tray_.run(TrayItem::Hibernate);
            break;
        case ActionKind::MonitorOff:
        case ActionKind::AlarmClock:
            // Not in the tray menu; the executor takes no force flag for these.
            executor_.ExecuteAction(action, false);
            break;
    }
    if (handedOver_) {
        handedOver_(action);
    }
}

std::optional<QString> WindowScriptTarget::refusal(ActionKind action) {
    if (const auto verdict = executor_.refusal(action)) {
        return refusedMessage(action, *verdict, false);
    }
    return std::nullopt;
}

std::vector<RunningTrigger> WindowScriptTarget::running() const {
    return runningTriggers(window_);
}

}  // namespace halvane
