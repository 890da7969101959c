#pragma once

#include <functional>
#include <map>

#include <QObject>
#include <QStringList>

#include "engine/trigger_engine.h"
#include "schedulers/time_left_text.h"
#include "support/fake_clocks.h"

namespace halvane::testing {

// Carries actions out on paper: records each as "<action index>:<force>", and each verdict
// asked for; refuses what `refusals` holds.
class RecordingCarrier final : public ActionCarrier {
  public:
    QStringList executed;
    QList<ActionKind> asked;
    std::map<ActionKind, platform::PowerVerdict> refusals;

    std::optional<platform::PowerVerdict> refusal(ActionKind kind) override {
        asked << kind;
        const auto found = refusals.find(kind);
        return found == refusals.end() ? std::nullopt : std::optional(found->second);
    }
    void execute(ActionKind kind, bool force) override {
        executed << QStringLiteral("%1:%2").arg(static_cast<int>(kind)).arg(force);
    }
};

// A warning window on paper. `whileOpen` runs inside openModal, standing in for the ticks that
// the modal window's nested loop would deliver.
class RecordingWarning final : public WarningOperations {
  public:
    int opened = 0;
    int closes = 0;  // closes of an open window
    bool open = false;
    QList<int> seconds;  // what the open window was told to show
    std::function<void()> whileOpen;

    void openModal(int) override {
        ++opened;
        open = true;
        if (whileOpen) {
            whileOpen();
        }
        open = false;
    }
    void closeModal() override {
        if (open) {
            ++closes;
        }
        open = false;
    }
    void showSecondsLeft(int s) override {
        if (open) {
            seconds << s;
        }
    }
};

// A processor load that holds what the test sets.
class FixedLoad final : public CpuLoadSource {
  public:
    std::optional<int> load = 5;
    std::optional<int> cpuLoad() override { return load; }
};

// What the engine tells its observers, as the main window's status bar and the time-left window
// would show it.
class EngineRecorder final : public QObject {
  public:
    explicit EngineRecorder(TriggerEngine& engine) {
        connect(&engine, &TriggerEngine::timeLeftShown, this,
                [this, &engine](TriggerKind kind, int secondsLeft) {
                    const auto action = engine.trigger(kind).action();
                    panel6 = action ? statusName(*action) + QStringLiteral(" in") : QString();
                    panel7 = formatTimeLeft(secondsLeft);
                    drawn << panel7;
                });
        connect(&engine, &TriggerEngine::timeLeftCleared, this, [this] {
            panel6.clear();
            panel7.clear();
        });
        connect(&engine, &TriggerEngine::triggersChanged, this, [this] { ++changes; });
        connect(&engine, &TriggerEngine::triggerArmed, this, [this] { ++armed; });
        connect(&engine, &TriggerEngine::triggersStopped, this,
                [this](bool wasArmed) { stops << wasArmed; });
        connect(&engine, &TriggerEngine::triggerFired, this,
                [this](TriggerKind kind, ActionKind action) {
                    fired << QStringLiteral("%1:%2")
                                 .arg(static_cast<int>(kind))
                                 .arg(static_cast<int>(action));
                });
    }

    QString panel6, panel7;  // the status bar's last two panels
    QStringList drawn;       // what the time-left window was given, tick by tick
    int changes = 0;
    int armed = 0;
    QList<bool> stops;
    QStringList fired;  // "<trigger kind>:<action index>"
};

// An engine on fake clocks, with every collaborator on paper.
struct EngineFixture {
    FakeClocks clocks;
    RecordingCarrier carrier;
    RecordingWarning warning;
    FixedLoad load;
    TriggerEngine engine{carrier, clocks.triggerClocks()};
    EngineRecorder seen{engine};

    EngineFixture() {
        engine.setWarning(&warning);
        engine.cpuIdle().setLoadSource(&load);
    }

    bool armed(TriggerKind kind) const { return engine.isArmed(kind); }
    QTimer& timer(TriggerKind kind) { return engine.trigger(kind).timer(); }
    // The trigger's wait goes by on time, then it ticks.
    void tick(TriggerKind kind) {
        clocks.passTimer(timer(kind));
        engine.tick(kind);
    }
    // Ticks until the trigger stops or `limit` ticks have run; returns the ticks run.
    int tickUntilStopped(TriggerKind kind, int limit) {
        int ticks = 0;
        while (armed(kind) && ticks < limit) {
            tick(kind);
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace halvane::testing
