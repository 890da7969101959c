#include "app/window_script_target.h"

#include <QTimer>

#include "actions/power_messages.h"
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

void WindowScriptTarget::startCountdown(int seconds, ActionKind action) {
    endWarning();
    MainWindowControls& ui = window_.controls();
    ui.countdownTab->duration->setTime(QTime(0, 0).addSecs(seconds));
    ui.countdownTab->actions[index(action)]->setChecked(true);
    ui.countdownTab->start->click();
}

void WindowScriptTarget::startAt(const QDateTime& target, ActionKind action) {
    MainWindowControls& ui = window_.controls();
    ui.dateTimerTab->date->setDate(target.date());
    ui.dateTimerTab->time->setTime(target.time());
    ui.dateTimerTab->actions[index(action)]->setChecked(true);
    ui.dateTimerTab->start->click();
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
    // A person cannot press Start while the warning is open (it is modal), a script can. This
    // Start ends every trigger, the one warned of too: its warning goes with it. (The date tab's
    // Start ends none, so a warning stays open for it.)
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
}

std::optional<QString> WindowScriptTarget::refusal(ActionKind action) {
    if (const auto verdict = executor_.refusal(action)) {
        return refusedMessage(action, *verdict, false);
    }
    return std::nullopt;
}

std::vector<RunningTrigger> WindowScriptTarget::running() const {
    const MainWindowControls& ui = window_.controls();
    std::vector<RunningTrigger> triggers;
    if (ui.countdownTicker->isActive()) {
        triggers.push_back(
            {TriggerKind::Countdown, window_.countdownAction(), window_.countdown().secondsLeft()});
    }
    if (ui.dateTimerTicker->isActive()) {
        triggers.push_back(
            {TriggerKind::Date, window_.dateAction(), window_.dateTimer().secondsLeft()});
    }
    if (ui.cpuIdleTicker->isActive()) {
        triggers.push_back(
            {TriggerKind::CpuIdle, window_.cpuAction(), window_.cpuIdleTimer().secondsLeft()});
    }
    return triggers;
}

}  // namespace halvane
