// What is planned, in words: the Exit question, the tray icon's tooltip, the notice of a plan an
// ended run did not carry out, and the record kept between runs.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/plan_texts.h"
#include "support/scoped_time_zone.h"

namespace halvane {
namespace {

// Texts in a known locale (short time "HH:mm", short date "dd/MM/yyyy") and time zone.
struct PlanTexts : ::testing::Test {
    testing::ScopedTimeZone zone{"UTC"};
    QLocale previous;
    const QDateTime now{QDate(2026, 12, 13), QTime(16, 5), Qt::UTC};

    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override { QLocale::setDefault(previous); }

    static qint64 at(int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second), Qt::UTC)
            .toMSecsSinceEpoch();
    }
};

TEST_F(PlanTexts, EachKindOfPlanNamedThreeWays) {
    struct Case {
        Plan plan;
        const char* question;
        const char* tip;
        const char* notice;
    };
    const Case cases[] = {
        {{TriggerKind::Countdown, ActionKind::PowerOff, at(13, 23, 40)},
         "A power off is planned for 23:40. Quit and cancel it?",
         "Power off at 23:40",
         "The power off planned for 23:40 did not happen: Halvane was ended."},
        // Seconds are not shown; a moment on another day comes with its date.
        {{TriggerKind::Countdown, ActionKind::Reboot, at(14, 0, 30, 59)},
         "A reboot is planned for 14/12/2026 00:30. Quit and cancel it?",
         "Reboot at 14/12/2026 00:30",
         "The reboot planned for 14/12/2026 00:30 did not happen: Halvane was ended."},
        {{TriggerKind::Date, ActionKind::LogOff, at(13, 16, 35)},
         "A log off is planned for 16:35. Quit and cancel it?",
         "Log off at 16:35",
         "The log off planned for 16:35 did not happen: Halvane was ended."},
        {{TriggerKind::Date, ActionKind::Hibernate, at(31, 9, 0)},
         "A hibernation is planned for 31/12/2026 09:00. Quit and cancel it?",
         "Hibernate at 31/12/2026 09:00",
         "The hibernation planned for 31/12/2026 09:00 did not happen: Halvane was ended."},
        {{TriggerKind::Date, ActionKind::MonitorOff, at(13, 18, 0)},
         "The monitor power off is planned for 18:00. Quit and cancel it?",
         "Power off monitor at 18:00",
         "The monitor power off planned for 18:00 did not happen: Halvane was ended."},
        {{TriggerKind::Countdown, ActionKind::AlarmClock, at(13, 17, 0)},
         "An alarm is planned for 17:00. Quit and cancel it?",
         "Alarm clock at 17:00",
         "The alarm planned for 17:00 did not happen: Halvane was ended."},
        // The CPU-idle timer has no moment to name.
        {{TriggerKind::CpuIdle, ActionKind::Suspend, 0},
         "A suspend is planned when the CPU stays idle. Quit and cancel it?",
         "Suspend when the CPU is idle",
         "The suspend planned for when the CPU stays idle did not happen: Halvane was ended."},
        {{TriggerKind::CpuIdle, ActionKind::PowerOff, 0},
         "A power off is planned when the CPU stays idle. Quit and cancel it?",
         "Power off when the CPU is idle",
         "The power off planned for when the CPU stays idle did not happen: Halvane was "
         "ended."},
        // Nor has the "when done" trigger.
        {{TriggerKind::WhenDone, ActionKind::Hibernate, 0},
         "A hibernation is planned when the work is done. Quit and cancel it?",
         "Hibernate when the work is done",
         "The hibernation planned for when the work is done did not happen: Halvane was ended."},
    };
    for (const Case& c : cases) {
        const std::vector<Plan> plans{c.plan};
        EXPECT_EQ(exitQuestion(plans, now), QString::fromUtf8(c.question));
        EXPECT_EQ(trayToolTip(plans, now), QString::fromUtf8(c.tip));
        EXPECT_EQ(missedPlansNotice(plans, now), QString::fromUtf8(c.notice));
        // The record gives the same plan back.
        EXPECT_EQ(plansFromRecord(planRecord(plans)), plans) << planRecord(plans).toStdString();
    }
}

TEST_F(PlanTexts, NothingPlannedAndTwoPlans) {
    EXPECT_EQ(exitQuestion({}, now), QString());
    EXPECT_EQ(trayToolTip({}, now), QStringLiteral("Halvane"));
    EXPECT_EQ(missedPlansNotice({}, now), QString());
    EXPECT_EQ(planRecord({}), QString());

    // A date timer may count beside a countdown or the CPU-idle timer: both are named.
    const std::vector<Plan> two{{TriggerKind::Date, ActionKind::Reboot, at(13, 20, 0)},
                                {TriggerKind::CpuIdle, ActionKind::Suspend, 0}};
    EXPECT_EQ(exitQuestion(two, now),
              QStringLiteral("A reboot is planned for 20:00. A suspend is planned when the CPU "
                             "stays idle. Quit and cancel them?"));
    EXPECT_EQ(trayToolTip(two, now),
              QStringLiteral("Reboot at 20:00\nSuspend when the CPU is idle"));
    EXPECT_EQ(planRecord(two),
              QStringLiteral("date reboot %1;cpu-idle suspend").arg(at(13, 20, 0)));
    EXPECT_EQ(plansFromRecord(planRecord(two)), two);
}

// Only the triggers with an action are plans; the CPU-idle timer's sliding moment is none.
TEST_F(PlanTexts, PlansOfTheRunningTriggers) {
    const std::vector<ArmedTrigger> running{
        {TriggerKind::Countdown, std::nullopt, 10, at(13, 17, 0)},
        {TriggerKind::Date, ActionKind::Reboot, 100, at(13, 18, 0)},
        {TriggerKind::CpuIdle, ActionKind::Suspend, 60, at(13, 16, 6)},
    };
    EXPECT_EQ(plansOf(running),
              (std::vector<Plan>{{TriggerKind::Date, ActionKind::Reboot, at(13, 18, 0)},
                                 {TriggerKind::CpuIdle, ActionKind::Suspend, 0}}));
}

// The record is the program's own, but a file edited by hand or cut short must not make a start
// fail or name nonsense: what cannot be read is left out.
TEST_F(PlanTexts, ARecordThatCannotBeReadNamesNothingOfIt) {
    const QString good = QStringLiteral("countdown suspend %1").arg(at(13, 17, 0));
    const std::pair<QString, int> cases[] = {
        {QString(), 0},
        {QStringLiteral(";;;"), 0},
        {QStringLiteral("countdown"), 0},
        {QStringLiteral("countdown suspend"), 0},                       // no moment
        {QStringLiteral("countdown suspend soon"), 0},                  // not a number
        {QStringLiteral("countdown suspend 99999999999999999999"), 0},  // past every calendar
        {QStringLiteral("countdown suspend -99999999999999"), 0},       // before the pickers
        {QStringLiteral("countdown shutdown 1000"), 0},                 // no such action
        {QStringLiteral("weekly suspend 1000"), 0},                     // no such trigger
        {QStringLiteral("none poweroff 1000"), 0},
        {QStringLiteral("cpu-idle suspend 1000"), 0},  // a moment it never has
        {good + QStringLiteral(";garbage"), 1},
        {QStringLiteral("garbage;") + good, 1},
        {good + QStringLiteral(";") + QString(2000, u'x'), 0},  // far longer than a record
    };
    for (const auto& [record, count] : cases) {
        EXPECT_EQ(static_cast<int>(plansFromRecord(record).size()), count)
            << record.left(80).toStdString();
    }
}

}  // namespace
}  // namespace halvane
