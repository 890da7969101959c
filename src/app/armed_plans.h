#pragma once

#include <QObject>

#include <vector>

#include "app/plan_texts.h"
#include "engine/trigger_engine.h"
#include "platform/message_box.h"
#include "platform/registry_operations.h"

namespace halvane {

class TrayHost;

// What is planned, kept in view: the tray icon's tooltip names it, a record of it outlives a
// crash (a start names what an ended run did not carry out), and Exit asks before it drops it.
// Everything follows the engine's news (a start, a stop, a firing, a move, another action);
// nothing wakes the program in between.
class ArmedPlans final : public QObject {
    Q_OBJECT
  public:
    // `registry` may be null: nothing is recorded. Reads the previous run's record at once (before
    // anything of this run is armed), clears it, and tells of it once the event loop runs.
    ArmedPlans(TriggerEngine& engine, TrayHost& tray, platform::RegistryOperations* registry,
               platform::MessageBoxOperations& messages);

    // Exit asks first while something is planned, "Keep running" being the default: false keeps
    // everything as it was. On "Quit" the triggers end and the record is cleared: the plan is
    // dropped knowingly.
    bool confirmExit();

    const std::vector<Plan>& plans() const { return plans_; }
    // The plans of the previous run that did not happen, as read at the start.
    const std::vector<Plan>& missed() const { return missed_; }
    // A last line of the tooltip about the system's own schedule; empty: none.
    void setSystemLine(const QString& line);

  private:
    QDateTime now() const;
    void refresh();
    void record(const std::vector<Plan>& plans);

    TriggerEngine& engine_;
    TrayHost& tray_;
    platform::RegistryOperations* registry_;
    platform::MessageBoxOperations& messages_;
    std::vector<Plan> plans_;
    std::vector<Plan> missed_;
    QString recorded_;
    QString systemLine_;
    bool recordFailureTold_ = false;
};

}  // namespace halvane
