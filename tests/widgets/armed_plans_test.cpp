// What is planned, kept in view by the whole program: Exit asks before it drops a plan, the tray
// icon's tooltip names it, a record of it outlives a crash and the next start names what did not
// happen, and the time-left window's place is kept however the run ends.
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "app/application.h"
#include "app/armed_plans.h"
#include "app/main_window.h"
#include "app/time_left_place.h"
#include "app/tray_host.h"
#include "schedulers/time_left_window.h"
#include "settings/armed_record.h"
#include "support/fake_clocks.h"
#include "support/fake_power.h"
#include "support/scoped_time_zone.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

using testing::FakeBootClock;
using testing::FakeMessageBox;
using testing::FakePower;
using testing::FakeWallClock;

// 2026-12-13 16:05:00 UTC.
constexpr qint64 kNowMs = 1'797'177'900'000;

// Settings that record the saves; the time-left window opens at (120, 45).
class RecordedSaves : public settings::SettingsStorage {
  public:
    explicit RecordedSaves(QStringList& calls) : calls_(calls) {}
    void loadAtStart(settings::Settings&) override {}
    bool loadAfterDriveLists(settings::Settings& s, int) override {
        s.timeLeftTop = 45;
        s.timeLeftLeft = 120;
        return false;
    }
    void reload(settings::Settings&, int) override {}
    void save(const settings::Settings& s, settings::SaveMoment moment) override {
        switch (moment) {
            case settings::SaveMoment::Apply:
                calls_ << "apply";
                break;
            case settings::SaveMoment::TimerStart:
                calls_ << "saveOnTimerStart";
                break;
            case settings::SaveMoment::WindowState:
                calls_ << QStringLiteral("saveWindowState %1,%2")
                              .arg(s.timeLeftLeft)
                              .arg(s.timeLeftTop);
                break;
            case settings::SaveMoment::TimeLeftPlace:
                calls_ << QStringLiteral("saveTimeLeftPlace %1,%2")
                              .arg(s.timeLeftLeft)
                              .arg(s.timeLeftTop);
                break;
        }
    }

  private:
    QStringList& calls_;
};

// One run of the program on a registry that outlives it.
struct ProgramRun {
    platform::Platform platform;
    QStringList log;
    std::unique_ptr<Application> app;

    explicit ProgramRun(testing::ScratchRegistry& registry) {
        platform.power = std::make_unique<FakePower>();
        platform.messageBox = std::make_unique<FakeMessageBox>();
        platform.registry = registry.handle();
        auto wall = std::make_unique<FakeWallClock>();
        wall->ms = kNowMs;
        platform.wallClock = std::move(wall);
        platform.bootClock = std::make_unique<FakeBootClock>();
        app = std::make_unique<Application>(platform, std::make_unique<RecordedSaves>(log));
        app->setEndProgram([this] { log << "end"; });
        ui().applyAfterStartTimer->stop();
    }
    ~ProgramRun() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
    MainWindow& main() { return app->mainWindow(); }
    bool armed(TriggerKind kind) { return app->engine().isArmed(kind); }
    MainWindowControls& ui() { return main().controls(); }
    FakeMessageBox& messages() { return static_cast<FakeMessageBox&>(*platform.messageBox); }
    FakePower& power() { return static_cast<FakePower&>(*platform.power); }
    QString tip() { return app->trayHost().trayIcon()->toolTip(); }
    void exitBy(int way) {
        switch (way) {
            case 0:
                app->trayHost().menuAction(TrayItem::Exit)->trigger();
                break;
            default:
                ui().menuExit->trigger();  // "File" / "Exit", which Esc reaches
                break;
        }
    }
    // A countdown of `seconds` towards `action` from the tab, as a person starts it.
    void startCountdown(int seconds, int action = 0) {
        ui().countdownTab->duration->setTime(QTime(0, 0).addSecs(seconds));
        ui().countdownTab->actions[static_cast<std::size_t>(action)]->setChecked(true);
        ui().countdownTab->start->click();
    }
};

struct ArmedPlansTest : ::testing::Test {
    testing::ScopedTimeZone zone{"UTC"};
    QLocale previousLocale;
    testing::ScratchRegistry registry;

    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override { QLocale::setDefault(previousLocale); }
    QString record() { return settings::storedArmedRecord(registry.registry()); }
    static QString moment(qint64 ms) { return QString::number(ms); }
};

TEST_F(ArmedPlansTest, ExitAsksWhileATriggerCountsAndKeepRunningChangesNothing) {
    for (int way = 0; way < 2; ++way) {
        ProgramRun run(registry);
        run.startCountdown(7 * 3600 + 35 * 60);  // fires at 23:40
        run.log.clear();

        run.exitBy(way);  // answered "Keep running" (the default)
        EXPECT_EQ(run.messages().asked,
                  QStringList{"Halvane|A power off is planned for 23:40. Quit and cancel it?|Quit|"
                              "Keep running"})
            << way;
        EXPECT_TRUE(run.log.isEmpty()) << run.log.join(", ").toStdString();
        EXPECT_TRUE(run.armed(TriggerKind::Countdown));
        EXPECT_TRUE(run.app->trayHost().trayIcon()->toolTip().startsWith("Power off at"));
        EXPECT_NE(record(), QString());

        run.messages().answers = {true};  // "Quit"
        run.exitBy(way);
        EXPECT_EQ(run.log, (QStringList{"apply", "end"})) << way;
        EXPECT_FALSE(run.armed(TriggerKind::Countdown));
        EXPECT_EQ(record(), QString()) << "a plan dropped knowingly is not named again";
        EXPECT_TRUE(run.power().effects().isEmpty());
        EXPECT_TRUE(run.messages().shown.isEmpty());
    }
}

TEST_F(ArmedPlansTest, WithNothingPlannedExitEndsAtOnce) {
    ProgramRun run(registry);
    run.startCountdown(60);
    run.ui().countdownTab->stop->click();
    // A trigger without an action does nothing when it fires: nothing to lose either.
    run.ui().cpuTimerTab->start->click();
    for (QRadioButton* button : run.ui().cpuTimerTab->actions) {
        button->setAutoExclusive(false);
        button->setChecked(false);
    }
    ASSERT_TRUE(run.armed(TriggerKind::CpuIdle));
    run.log.clear();
    run.exitBy(1);
    EXPECT_TRUE(run.messages().asked.isEmpty());
    EXPECT_EQ(run.log, (QStringList{"apply", "end"}));
}

// The tooltip names what is planned, and follows every start, stop, firing and change of the
// action; the record kept between runs follows too.
TEST_F(ArmedPlansTest, TheTooltipAndTheRecordFollowThePlans) {
    ProgramRun run(registry);
    EXPECT_EQ(run.tip(), QStringLiteral("Halvane"));
    EXPECT_EQ(record(), QString());

    run.startCountdown(3600, 3);  // suspend at 17:05
    EXPECT_EQ(run.tip(), QStringLiteral("Suspend at 17:05"));
    EXPECT_EQ(record(), "countdown suspend " + moment(kNowMs + 3600'000));

    // Another action chosen while it counts: the plan is the new one.
    run.ui().countdownTab->actions[1]->setChecked(true);
    QTest::qWait(0);
    EXPECT_EQ(run.tip(), QStringLiteral("Reboot at 17:05"));
    EXPECT_EQ(record(), "countdown reboot " + moment(kNowMs + 3600'000));

    // The CPU tab's Start ends the countdown; the date timer's Start leaves the CPU timer
    // counting beside it: both are named.
    run.ui().cpuTimerTab->actions[0]->setChecked(true);
    run.ui().cpuTimerTab->start->click();
    QTest::qWait(0);
    EXPECT_EQ(run.tip(), QStringLiteral("Power off when the CPU is idle"));
    run.ui().dateTimerTab->date->setDate(QDate(2026, 12, 14));
    run.ui().dateTimerTab->time->setTime(QTime(7, 30));
    run.ui().dateTimerTab->actions[4]->setChecked(true);
    run.ui().dateTimerTab->start->click();
    QTest::qWait(0);
    EXPECT_EQ(run.tip(), QStringLiteral("Hibernate at 14/12/2026 07:30\nPower off when the CPU "
                                        "is idle"));
    const qint64 target = QDateTime(QDate(2026, 12, 14), QTime(7, 30), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(record(), "date hibernate " + moment(target) + ";cpu-idle poweroff");

    run.app->trayHost().menuAction(TrayItem::StopTimer)->trigger();
    EXPECT_EQ(run.tip(), QStringLiteral("Halvane"));
    EXPECT_EQ(record(), QString());

    // A firing clears it before the action runs.
    QString recordAtTheAction = QStringLiteral("not fired");
    run.startCountdown(2, 0);
    run.power().calls.clear();
    FakePower& power = run.power();
    QObject::connect(&run.app->engine(), &TriggerEngine::triggerFired,
                     [&] { recordAtTheAction = record(); });
    for (int i = 0; i < 3 && run.armed(TriggerKind::Countdown); ++i) {
        static_cast<FakeWallClock&>(*run.platform.wallClock).ms += 1000;
        static_cast<FakeBootClock&>(*run.platform.bootClock).ms += 1000;
        run.app->engine().tick(TriggerKind::Countdown);
    }
    EXPECT_EQ(power.effects().size(), 1);
    EXPECT_EQ(recordAtTheAction, QString());
    EXPECT_EQ(run.tip(), QStringLiteral("Halvane"));
}

// A run that ends without stopping its trigger (a crash, a kill, the session's end, a real
// close) leaves its record; the next start names it once and arms nothing.
TEST_F(ArmedPlansTest, ThePlanOfAnEndedRunIsNamedOnceAtTheNextStart) {
    {
        ProgramRun run(registry);
        run.startCountdown(30 * 60 + 35 * 60, 3);  // suspend at 17:10
        run.main().closeForReal();                 // as SIGTERM or the session's end
        EXPECT_TRUE(run.messages().asked.isEmpty()) << "a real close asks nothing";
    }
    EXPECT_EQ(record(), "countdown suspend " + moment(kNowMs + 65 * 60'000));
    {
        ProgramRun run(registry);
        EXPECT_TRUE(run.messages().shown.isEmpty()) << "told once the event loop runs";
        QTest::qWait(0);
        EXPECT_EQ(run.messages().shown,
                  QStringList{"Halvane|The suspend planned for 17:10 did not happen: Halvane was "
                              "ended."});
        EXPECT_EQ(run.messages().kinds.value(0), platform::MessageKind::Warning);
        EXPECT_FALSE(run.armed(TriggerKind::Countdown)) << "not armed again";
        EXPECT_EQ(run.tip(), QStringLiteral("Halvane"));
        EXPECT_EQ(record(), QString());
        run.ui().cpuTimerTab->start->click();  // this run's own plan, then a crash
    }
    EXPECT_EQ(record(), QStringLiteral("cpu-idle poweroff"));
    {
        ProgramRun run(registry);
        QTest::qWait(0);
        EXPECT_EQ(run.messages().shown,
                  QStringList{"Halvane|The power off planned for when the CPU stays idle did not "
                              "happen: Halvane was ended."});
    }
    {
        ProgramRun run(registry);
        QTest::qWait(0);
        EXPECT_TRUE(run.messages().shown.isEmpty()) << "named once only";
    }
}

// The time-left window's place is stored when a move has come to rest, when it hides, and by
// Exit; a place that did not change is not written again.
TEST_F(ArmedPlansTest, TheTimeLeftWindowsPlaceIsKept) {
    ProgramRun run(registry);
    QWidget& window = run.app->timeLeftWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(TimeLeftPlaceKeeper::kRestMs + 200);  // where it opened is stored already
    run.log.clear();
    window.move(300, 200);
    window.move(310, 210);  // a drag: only its end is stored
    EXPECT_TRUE(run.log.isEmpty());
    QTest::qWait(TimeLeftPlaceKeeper::kRestMs + 200);
    EXPECT_EQ(run.log, QStringList{"saveTimeLeftPlace 310,210"});

    run.log.clear();
    window.move(400, 100);
    window.hide();  // at once, without waiting for the move to rest
    EXPECT_EQ(run.log, QStringList{"saveTimeLeftPlace 400,100"});
    QTest::qWait(TimeLeftPlaceKeeper::kRestMs + 200);
    EXPECT_EQ(run.log.size(), 1) << "stored twice";

    run.log.clear();
    window.show();
    window.move(20, 30);
    run.exitBy(0);  // Exit stores it before the program ends, without waiting
    EXPECT_EQ(run.log, (QStringList{"apply", "saveTimeLeftPlace 20,30", "end"}));
}

}  // namespace
}  // namespace halvane
