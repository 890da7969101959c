#pragma once

#include <functional>

#include <QStringList>
#include <QTimer>

#include "schedulers/scheduler_timers.h"
#include "schedulers/trigger_host.h"

namespace halvane::testing {

// A trigger host that records what the triggers show and run. `whileWarningOpen` runs inside
// openWarning, standing in for the ticks that the modal window's nested loop would deliver.
class RecordingTriggerHost : public TriggerHost {
  public:
    bool force = true;
    bool warning = true;
    bool timeLeftOption = false;

    QString panel6, panel7;
    QStringList drawn;
    QStringList executed;  // "<action index>:<force>"
    int warningsOpened = 0;
    int warningCloses = 0;
    int timeLeftShown = 0;
    bool warningOpen = false;
    std::function<void()> whileWarningOpen;

    bool forceClose() const override { return force; }
    bool warningEnabled() const override { return warning; }
    bool displayTimeLeft() const override { return timeLeftOption; }
    void setTriggerStatus(const QString& action, const QString& timeLeft) override {
        panel6 = action;
        panel7 = timeLeft;
    }
    void showTimeLeftWindow() override { ++timeLeftShown; }
    void drawTimeLeft(const QString& text) override { drawn << text; }
    RunNowRequest* warningRequester = nullptr;  // the request "Run now" would set

    void openWarning(int, RunNowRequest& requester) override {
        ++warningsOpened;
        warningRequester = &requester;
        warningOpen = true;
        if (whileWarningOpen) {
            whileWarningOpen();
        }
        warningOpen = false;
        warningRequester = nullptr;
    }
    void closeWarning() override {
        ++warningCloses;
        warningOpen = false;
    }
    QList<int> warningSeconds;  // what the open warning was told to show
    int warningsWithdrawn = 0;
    void showWarningSeconds(int seconds, RunNowRequest& requester) override {
        if (warningOpen && warningRequester == &requester) {
            warningSeconds << seconds;
        }
    }
    void withdrawWarning(RunNowRequest& requester) override {
        if (warningOpen && warningRequester == &requester) {
            ++warningsWithdrawn;
            closeWarning();
        }
    }
    void executeAction(ActionKind kind, bool f) override {
        executed << QStringLiteral("%1:%2").arg(static_cast<int>(kind)).arg(f);
    }
};

// The main window's four scheduler timers, never started by an event loop in tests.
struct TestTimers {
    QTimer countdown, date, cpu, closeTimeLeft;
    SchedulerTimers timers{countdown, date, cpu, closeTimeLeft};
};

}  // namespace halvane::testing
