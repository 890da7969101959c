/*
 * Turns armed triggers into Plan values and writes them out as the exit question, the tray
 * tooltip, the missed-plans notice, and a compact record that plansFromRecord reads back. Both the
 * fixed sentences (Plans::tr) and the action names (QCoreApplication::translate) are translated in
 * the "Plans" context. Each text chooses one of three forms per plan: a named moment when
 * hasMoment holds, the "when the work is done" form for WhenDone, and the CPU-idle form otherwise.
 * Writer and reader share entries of "trigger action" plus a moment only for plans with one,
 * joined by ';'.
 */
#include "app/plan_texts.h"

#include <QCoreApplication>

#include "widgets/shown_time.h"

namespace halvane {

namespace {

// The context the plans' sentences are translated in (the actions' names in them too).
struct Plans {
    // Gives the struct a static tr that translates in the "Plans" context.
    Q_DECLARE_TR_FUNCTIONS(Plans)
};

// The action as the subject of a sentence, in lower case: "a power off is planned ...".
QString actionWithA(ActionKind action) {
    // The comment of the text pair goes to translate as its disambiguation, so equal words for
    // different uses can be translated apart.
    const TranslatableText& words = actionInfo(action).withA;
    return QCoreApplication::translate("Plans", words.text, words.comment);
}

// The action named as one already spoken of: "the power off planned for ... did not happen".
QString actionWithThe(ActionKind action) {
    const TranslatableText& words = actionInfo(action).withThe;
    return QCoreApplication::translate("Plans", words.text, words.comment);
}

// A sentence starts with a capital, whatever word the action's name put first.
QString sentence(QString text) {
    // Only the first character is upper-cased; the rest of the text stays as translated.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

}  // namespace

// Triggers without an action or of kind None are skipped; the others keep their order.
std::vector<Plan> plansOf(const std::vector<ArmedTrigger>& running) {
    std::vector<Plan> plans;
    for (const ArmedTrigger& trigger : running) {
        if (!trigger.action || trigger.kind == TriggerKind::None) {
            continue;  // a trigger without an action does nothing when it fires
        }
        Plan plan{trigger.kind, *trigger.action, trigger.deadlineMs};
        if (!plan.hasMoment()) {
            plan.momentMs = 0;  // it slides while the load is high: not a moment to name
        }
        plans.push_back(plan);
    }
    return plans;
}

QString plannedMomentText(qint64 momentMs, const QDateTime& now) {
    return shownMoment(QDateTime::fromMSecsSinceEpoch(momentMs), now);
}

// An empty list gives an empty string rather than a question. The plan sentences are joined by
// single spaces and end with "it" for one plan, "them" for several.
QString exitQuestion(const std::vector<Plan>& plans, const QDateTime& now) {
    if (plans.empty()) {
        return {};
    }
    QStringList lines;
    for (const Plan& plan : plans) {
        lines << sentence(
            plan.hasMoment()
                ? Plans::tr("%1 is planned for %2.", "the action (a power off), then the moment")
                      .arg(actionWithA(plan.action), plannedMomentText(plan.momentMs, now))
            : plan.kind == TriggerKind::WhenDone
                ? Plans::tr("%1 is planned when the work is done.", "the action (a power off)")
                      .arg(actionWithA(plan.action))
                : Plans::tr("%1 is planned when the CPU stays idle.", "the action (a power off)")
                      .arg(actionWithA(plan.action)));
    }
    lines << (plans.size() == 1 ? Plans::tr("Quit and cancel it?")
                                : Plans::tr("Quit and cancel them?"));
    return lines.join(u' ');
}

// The tooltip starts each line with statusName, not the lower-case article form the sentences use,
// and puts one plan per line.
QString trayToolTip(const std::vector<Plan>& plans, const QDateTime& now) {
    if (plans.empty()) {
        return QStringLiteral("Halvane");
    }
    QStringList lines;
    for (const Plan& plan : plans) {
        lines << (plan.hasMoment()
                      ? Plans::tr("%1 at %2", "the tray icon's tooltip: Power off at 23:40")
                            .arg(statusName(plan.action), plannedMomentText(plan.momentMs, now))
                  : plan.kind == TriggerKind::WhenDone
                      ? Plans::tr("%1 when the work is done",
                                  "the tray icon's tooltip: Suspend when the work is done")
                            .arg(statusName(plan.action))
                      : Plans::tr("%1 when the CPU is idle",
                                  "the tray icon's tooltip: Suspend when the CPU is idle")
                            .arg(statusName(plan.action)));
    }
    return lines.join(u'\n');
}

// There is no empty check here: with no plans the join gives an empty string.
QString missedPlansNotice(const std::vector<Plan>& plans, const QDateTime& now) {
    QStringList lines;
    for (const Plan& plan : plans) {
        lines << sentence(
            plan.hasMoment()
                ? Plans::tr("%1 planned for %2 did not happen: Halvane was ended.",
                            "the action (the power off), then the moment")
                      .arg(actionWithThe(plan.action), plannedMomentText(plan.momentMs, now))
            : plan.kind == TriggerKind::WhenDone
                ? Plans::tr("%1 planned for when the work is done did not happen: Halvane was "
                            "ended.",
                            "the action (the power off)")
                      .arg(actionWithThe(plan.action))
                : Plans::tr("%1 planned for when the CPU stays idle did not happen: Halvane "
                            "was ended.",
                            "the action (the power off)")
                      .arg(actionWithThe(plan.action)));
    }
    return lines.join(u'\n');
}

// Each entry is triggerName, a space and scriptActionName, plus a space and momentMs in decimal
// only when the plan has a moment.
QString planRecord(const std::vector<Plan>& plans) {
    QStringList entries;
    for (const Plan& plan : plans) {
        QString entry = triggerName(plan.kind) + u' ' + scriptActionName(plan.action);
        if (plan.hasMoment()) {
            entry += u' ' + QString::number(plan.momentMs);
        }
        entries << entry;
    }
    return entries.join(u';');
}

std::vector<Plan> plansFromRecord(const QString& record) {
    // The record is small; a longer text is not one the program wrote.
    constexpr qsizetype kLongestRecord = 1024;
    std::vector<Plan> plans;
    // A longer record is dropped whole, giving no plans.
    if (record.size() > kLongestRecord) {
        return plans;
    }
    for (const QString& entry : record.split(u';', Qt::SkipEmptyParts)) {
        // Entries are trimmed and split on spaces, so extra blanks between fields do not matter;
        // fewer than two fields skips the entry.
        const QStringList parts = entry.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (parts.size() < 2) {
            continue;
        }
        Plan plan;
        // A first field matching no trigger name leaves the kind None, and the entry is skipped
        // below.
        for (TriggerKind kind : kAllTriggers) {
            if (parts[0] == triggerName(kind)) {
                plan.kind = kind;
            }
        }
        // An action name scriptAction does not know also skips the entry.
        const std::optional<ActionKind> action = scriptAction(parts[1]);
        if (plan.kind == TriggerKind::None || !action) {
            continue;
        }
        plan.action = *action;
        if (plan.hasMoment()) {
            bool number = false;
            // A missing or non-numeric third field fails the parse, leaving an invalid date, so
            // the check below skips the entry.
            plan.momentMs = parts.value(2).toLongLong(&number);
            // A moment the date tab could not show is no moment of ours.
            const QDate date =
                number ? QDateTime::fromMSecsSinceEpoch(plan.momentMs).toLocalTime().date()
                       : QDate();
            // A moment entry needs exactly three fields and a local date between firstShownDate
            // and lastShownDate; a moment-less entry needs exactly two fields.
            if (parts.size() != 3 || !date.isValid() || date < firstShownDate() ||
                date > lastShownDate()) {
                continue;
            }
        } else if (parts.size() != 2) {
            continue;
        }
        // Entries that pass every check are kept in the record's order.
        plans.push_back(plan);
    }
    return plans;
}

}  // namespace halvane
