#include "app/armed_plans.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "app/tray_host.h"
#include "settings/armed_record.h"

namespace halvane {

ArmedPlans::ArmedPlans(TriggerEngine& engine, TrayHost& tray,
                       platform::RegistryOperations* registry,
                       platform::MessageBoxOperations& messages)
    : engine_(engine), tray_(tray), registry_(registry), messages_(messages) {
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
    connect(&engine_, &TriggerEngine::triggersChanged, this, &ArmedPlans::refresh);
    connect(&engine_, &TriggerEngine::triggerFired, this, &ArmedPlans::refresh);
    refresh();
}

QDateTime ArmedPlans::now() const {
    return QDateTime::fromMSecsSinceEpoch(engine_.wallNowMs());
}

void ArmedPlans::refresh() {
    plans_ = plansOf(engine_.armedTriggers());
    QString tip = trayToolTip(plans_, now());
    if (!systemLine_.isEmpty()) {
        tip += u'\n' + systemLine_;
    }
    if (tray_.trayIcon()->toolTip() != tip) {
        tray_.trayIcon()->setToolTip(tip);
    }
    record(plans_);
}

void ArmedPlans::setSystemLine(const QString& line) {
    if (line != systemLine_) {
        systemLine_ = line;
        refresh();
    }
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
        engine_.endAll();
        record({});
    }
    return quit;
}

}  // namespace halvane
