// The main window's side of the triggers: the tabs' Start and Stop, the timers' ticks, the
// quick-start presets, and what the triggers ask of the window (TriggerHost).
#include "app/main_window.h"

namespace halvane {

namespace {

std::optional<ActionKind> firstChecked(const std::array<QRadioButton*, 7>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] != nullptr && buttons[i]->isChecked()) {
            return actionAt(static_cast<int>(i));
        }
    }
    return std::nullopt;
}

}  // namespace

// --- triggers ---------------------------------------------------------------------------------

std::optional<ActionKind> MainWindow::countdownAction() const {
    return firstChecked(ui_.countdownTab->actions);
}
std::optional<ActionKind> MainWindow::dateAction() const {
    return firstChecked(ui_.dateTimerTab->actions);
}
std::optional<ActionKind> MainWindow::cpuAction() const {
    return firstChecked(ui_.cpuTimerTab->actions);
}

void MainWindow::onCountdownStartClicked() {
    ui_.countdownTab->start->setChecked(true);
    if (!countdown_->start(ui_.countdownTab->duration->time()) &&
        !ui_.countdownTicker->isActive()) {
        ui_.countdownTab->stop->setChecked(true);  // refused: nothing runs on this tab
    }
}

void MainWindow::onCountdownTick() {
    countdown_->tick();
}

void MainWindow::onStopClicked() {
    const bool wasRunning = ui_.countdownTicker->isActive() || ui_.dateTimerTicker->isActive() ||
                            ui_.cpuIdleTicker->isActive();
    StopAllTriggers(*this, *timers_, *board_);
    emit triggersStopped(wasRunning);
}

void MainWindow::onDateTimerStartClicked() {
    ui_.dateTimerTab->start->setChecked(true);
    const bool started =
        dateTimer_->start(ui_.dateTimerTab->date->date(), ui_.dateTimerTab->time->time());
    if (!started && !ui_.dateTimerTicker->isActive()) {
        ui_.dateTimerTab->stop->setChecked(true);  // nothing runs on this tab
    }
}

void MainWindow::onDateTimerTick() {
    dateTimer_->tick();
}

void MainWindow::onCpuTimerStartClicked() {
    ui_.cpuTimerTab->start->setChecked(true);
    if (!cpuIdleTimer_->start() && !ui_.cpuIdleTicker->isActive()) {
        ui_.cpuTimerTab->stop->setChecked(true);  // refused: nothing runs on this tab
    }
}

void MainWindow::onCpuIdleTick() {
    cpuIdleTimer_->tick();
}

void MainWindow::onStatusTick() {
    statusBarUpdater_->tick();
    ui_.cpuTimerTab->loadUnreadableNote->setVisible(statusBarUpdater_->loadUnreadable());
}

void MainWindow::syncStartButtons() {
    // A tab's Start shows pressed only while its own trigger counts: another tab's Start, a
    // script or the firing may have ended it.
    const std::pair<QTimer*, QPushButton*> tabs[] = {{ui_.countdownTicker, ui_.countdownTab->stop},
                                                     {ui_.dateTimerTicker, ui_.dateTimerTab->stop},
                                                     {ui_.cpuIdleTicker, ui_.cpuTimerTab->stop}};
    for (const auto& [timer, stop] : tabs) {
        if (!timer->isActive()) {
            stop->setChecked(true);
        }
    }
}

void MainWindow::stopEveryTrigger() {
    onStopClicked();
    closeWarning();  // from the tray while the warning is open: nothing is left to warn of
    for (QPushButton* stop :
         {ui_.countdownTab->stop, ui_.dateTimerTab->stop, ui_.cpuTimerTab->stop}) {
        stop->setChecked(true);
    }
}

void MainWindow::endTriggers() {
    timers_->stopTriggers();
    closeWarning();
}

void MainWindow::onQuickStartLinkClicked(int index) {
    static const char* const presets[6] = {"00:15:00", "00:30:00", "01:00:00",
                                           "02:00:00", "03:00:00", "04:00:00"};
    if (index < 0 || index >= 6) {
        return;
    }
    // The presets hibernate, which many machines cannot: refused, they change nothing.
    if (!confirmStart(ActionKind::Hibernate)) {
        return;
    }
    ui_.countdownTab->duration->setTime(
        QTime::fromString(QString::fromLatin1(presets[index]), QStringLiteral("HH:mm:ss")));
    countdown_->start(ui_.countdownTab->duration->time(), ActionKind::Hibernate);
    ui_.countdownTab->actions[4]->setChecked(true);
    ui_.countdownTab->start->setChecked(true);
}

// --- TriggerHost --------------------------------------------------------------------------------

bool MainWindow::forceClose() const {
    return ui_.optionsTab->forceCloseBox->isChecked();
}
bool MainWindow::warningEnabled() const {
    return ui_.optionsTab->warningBox->isChecked();
}
bool MainWindow::displayTimeLeft() const {
    return ui_.optionsTab->timeLeftBox->isChecked();
}

void MainWindow::setTriggerStatus(const QString& action, const QString& timeLeft) {
    ui_.statusBar->panels[6]->setText(action);
    ui_.statusBar->panels[7]->setText(timeLeft);
}

void MainWindow::showTimeLeftWindow() {
    if (peers_.timeLeft != nullptr) {
        peers_.timeLeft->showWindow();
    }
}

void MainWindow::drawTimeLeft(const QString& text) {
    if (peers_.timeLeft != nullptr) {
        peers_.timeLeft->drawText(text);
    }
}

void MainWindow::openWarning(int seconds, RunNowRequest& requester) {
    if (peers_.warning == nullptr || warningRequester_ != nullptr) {
        return;  // a second trigger reaching 30 while the window is open has nothing to add
    }
    warningRequester_ = &requester;
    peers_.warning->openModal(seconds);
    warningRequester_ = nullptr;
}

void MainWindow::requestRunNow() {
    if (warningRequester_ != nullptr) {
        warningRequester_->requested = true;
    }
}

void MainWindow::closeWarning() {
    if (peers_.warning != nullptr) {
        peers_.warning->closeModal();
    }
}

void MainWindow::showWarningSeconds(int seconds, RunNowRequest& requester) {
    if (peers_.warning != nullptr && warningRequester_ == &requester) {
        peers_.warning->showSecondsLeft(seconds);
    }
}

void MainWindow::withdrawWarning(RunNowRequest& requester) {
    if (warningRequester_ == &requester) {
        closeWarning();  // the main window is usable again; the warning comes back at 30 s
    }
}

void MainWindow::executeAction(ActionKind kind, bool force) {
    emit triggerFired(kind);
    executor_.ExecuteAction(kind, force);
}

bool MainWindow::confirmStart(ActionKind kind) {
    return executor_.confirmStart(kind);
}

}  // namespace halvane
