#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

#include "actions/action_kind.h"
#include "app/script_commands.h"

namespace halvane {

// What is planned: a trigger that counts and the action it will run.
struct Plan {
    TriggerKind kind = TriggerKind::None;
    ActionKind action = ActionKind::PowerOff;
    // When it fires, in milliseconds since 1970 UTC; 0 for the CPU-idle and "when done"
    // triggers, which have no fixed moment.
    qint64 momentMs = 0;

    bool hasMoment() const { return kind != TriggerKind::CpuIdle && kind != TriggerKind::WhenDone; }
    bool operator==(const Plan&) const = default;
};

// The plans among the triggers that count: those with an action selected, in their order.
std::vector<Plan> plansOf(const std::vector<ArmedTrigger>& running);

// A moment as a person reads it: the locale's short time, with its short date in front when the
// moment is not on the day of `now`. `now` and the moment are read in local time.
QString plannedMomentText(qint64 momentMs, const QDateTime& now);

// The question Exit asks while something is planned: "A power off is planned for 23:40. Quit
// and cancel it?". Empty with no plan.
QString exitQuestion(const std::vector<Plan>& plans, const QDateTime& now);
// The tray icon's tooltip: "Power off at 23:40", "Suspend when the CPU is idle", one line per
// plan; "Halvane" with none.
QString trayToolTip(const std::vector<Plan>& plans, const QDateTime& now);
// What a start says of the plans of a run that ended without carrying them out: "The power off
// planned for 16:35 did not happen: Halvane was ended.", one line per plan. Empty with none.
QString missedPlansNotice(const std::vector<Plan>& plans, const QDateTime& now);

// The plans as the record kept between runs holds them ("countdown poweroff 1767292800000",
// "cpu-idle suspend", joined by ';'), and back: what cannot be read in a record is left out.
QString planRecord(const std::vector<Plan>& plans);
std::vector<Plan> plansFromRecord(const QString& record);

}  // namespace halvane
