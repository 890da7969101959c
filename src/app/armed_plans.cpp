#include "app/armed_plans.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "app/main_window.h"
#include "app/tray_host.h"
#include "settings/armed_record.h"

namespace halvane {

std::vector<RunningTrigger> runningTriggers(const MainWindow& window) {
    const MainWindowControls& ui = window.controls();
    // The window reads its own state only: the selection and the counts are not changed.
    auto& self = const_cast<MainWindow&>(window);
    std::vector<RunningTrigger> triggers;
    if (ui.countdownTicker->isActive()) {
        const TriggerCount& count = self.countdown().count();
        triggers.push_back({TriggerKind::Countdown, window.countdownAction(), count.secondsLeft(),
                            count.wallDeadlineMs()});
    }
    if (ui.dateTimerTicker->isActive()) {
        const TriggerCount& count = self.dateTimer().count();
        triggers.push_back(
            {TriggerKind::Date, window.dateAction(), count.secondsLeft(), count.wallDeadlineMs()});
    }
    if (ui.cpuIdleTicker->isActive()) {
        const CpuIdleTimer& cpu = self.cpuIdleTimer();
        triggers.push_back(
            {TriggerKind::CpuIdle, window.cpuAction(), cpu.secondsLeft(), cpu.wallDeadlineMs()});
    }
    return triggers;
}

ArmedPlans::ArmedPlans(MainWindow& window, TrayHost& tray, platform::RegistryOperations* registry,
                       platform::MessageBoxOperations& messages)
    : window_(window), tray_(tray), registry_(registry), messages_(messages) {
    if (registry_ != nullptr) {
        recorded_ = settings::storedArmedRecord(*registry_);
        missed_ = plansFromRecord(recorded_);
        // Told once: the next start finds the record empty (unless this run arms something).
        record({});
    }
    if (!missed_.empty()) {
        QTimer::singleShot(0, this, [this] {
            messages_.show(missedPlansNotice(missed_, now()), QStringLiteral("Halvane"),
                           platform::MessageKind::Warning);
        });
    }

    // At once, not queued: a firing's record is cleared before the action runs (a power off may
    // end the program right after), and a start's record is stored before anything can kill it.
    window_.triggerBoard().onChange([this] { refresh(); });
    connect(&window_, &MainWindow::triggerFired, this, &ArmedPlans::refresh);
    // Another action chosen on a tab whose trigger counts: the plan changes with it. Queued: the
    // old button's release and the new one's check come as one change.
    const MainWindowControls& ui = window_.controls();
    for (const TriggerTab* tab : std::initializer_list<const TriggerTab*>{
             ui.countdownTab, ui.dateTimerTab, ui.cpuTimerTab}) {
        for (QRadioButton* button : tab->actions) {
            connect(button, &QRadioButton::toggled, this, &ArmedPlans::refresh,
                    Qt::QueuedConnection);
        }
    }
    refresh();
}

QDateTime ArmedPlans::now() const {
    return QDateTime::fromMSecsSinceEpoch(window_.triggerBoard().wallNowMs());
}

void ArmedPlans::refresh() {
    plans_ = plansOf(runningTriggers(window_));
    const QString tip = trayToolTip(plans_, now());
    if (tray_.trayIcon()->toolTip() != tip) {
        tray_.trayIcon()->setToolTip(tip);
    }
    record(plans_);
}

void ArmedPlans::record(const std::vector<Plan>& plans) {
    const QString text = planRecord(plans);
    if (registry_ == nullptr || text == recorded_) {
        return;
    }
    if (const auto failure = settings::storeArmedRecord(*registry_, text)) {
        if (!recordFailureTold_) {
            recordFailureTold_ = true;
            std::fprintf(stderr,
                         "halvane: what is planned cannot be recorded (%s: %s); after a crash "
                         "the next start will not name it.\n",
                         qPrintable(failure->target), qPrintable(failure->reason));
        }
        return;
    }
    recorded_ = text;
}

bool ArmedPlans::confirmExit() {
    refresh();
    if (plans_.empty()) {
        return true;
    }
    const bool quit = messages_.ask(
        exitQuestion(plans_, now()), QStringLiteral("Halvane"),
        QCoreApplication::translate("Plans", "Quit", "the Exit question's button that quits"),
        QCoreApplication::translate("Plans", "Keep running",
                                    "the Exit question's button that changes nothing"));
    if (quit) {
        // Nothing fires while the settings are applied on the way out.
        window_.endTriggers();
        record({});
    }
    return quit;
}

}  // namespace halvane
