#pragma once

#include <QObject>

#include "engine/trigger_engine.h"
#include "platform/sleep_inhibitor.h"

namespace halvane {

// Keeps the machine from suspending by itself while a trigger is armed whose action needs it
// awake when the moment comes (power off, restart, log off, hibernate, the alarm clock): an
// automatic suspend would defeat "finish, then power off". Let go the moment no such trigger is
// armed, and as a trigger fires, before its action is carried out. The Options tab's "Keep the
// computer awake" turns it on and off.
class StayAwake final : public QObject {
    Q_OBJECT
  public:
    // `inhibitor` may be null: nothing is kept awake.
    StayAwake(TriggerEngine& engine, platform::SleepInhibitor* inhibitor,
              QObject* parent = nullptr);

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // Whether the action needs the machine awake at its moment.
    static bool keepsAwake(ActionKind action);
    // What the inhibition says: "Halvane will power off this computer at 23:40".
    static QString reasonFor(const ArmedTrigger& trigger, qint64 nowMs);

  private:
    void follow();
    void letGo();

    TriggerEngine& engine_;
    platform::SleepInhibitor* inhibitor_;
    bool enabled_ = true;
    QString holding_;  // the reason held now; empty: nothing held
};

}  // namespace halvane
