// The scripting interface on the program's own windows: a request sets the tab as a person
// would and presses its Start; the window shows the trigger; what happens to the triggers,
// whoever caused it, reaches the listeners.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "app/script_commands.h"
#include "app/scripting.h"
#include "app/time_left_follower.h"
#include "schedulers/time_left_window.h"
#include "schedulers/warning_window.h"
#include "support/fake_clocks.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"

namespace halvane {
namespace {

using platform::ScriptRequest;
using platform::ScriptStatus;
using testing::FakeBootClock;
using testing::FakeMessageBox;
using testing::FakePower;
using testing::FakeSound;
using testing::FakeWallClock;
using Method = ScriptRequest::Method;

// Counts the settings saves of the triggers' Start.
class CountingSettings final : public testing::RecordingSettings {
  public:
    // Counts the entries named saveOnStart that the recording base class keeps in calls, one for
    // each Start that saved the settings, so a test can compare it with the number of Starts it
    // made.
    int savesOnStart() const {
        return static_cast<int>(calls.count(QStringLiteral("saveOnStart")));
    }
    // The window stays hidden, as "tray only" keeps it.
    void loadAtStart(settings::Settings& s) override { s.trayOnly = true; }
};

// Records what the interface would send, each with the power calls made before it.
class RecordingEndpoint final : public platform::ScriptEndpoint {
  public:
    // Keeps a reference to the fake power so that fired can tell how many power effects had
    // already happened; the fixture declares the power before this endpoint, so the reference
    // outlives it.
    explicit RecordingEndpoint(const FakePower& power) : power_(power) {}
    platform::ScriptHandler* handler = nullptr;
    QStringList sent;
    // Always accepts, and remembers the handler so the fixture can check that Scripting published
    // itself.
    bool publish(platform::ScriptHandler& h) override {
        handler = &h;
        return true;
    }
    // Each report becomes "changed <names joined by commas>: <trigger> <action> <seconds>". With
    // no trigger the action is empty, which leaves the double space in "none  0".
    void statusChanged(const ScriptStatus& s, const QStringList& changed) override {
        sent << QStringLiteral("changed %1: %2 %3 %4")
                    .arg(changed.join(QLatin1Char(',')), s.trigger, s.action)
                    .arg(s.secondsLeft);
    }
    // The count of power effects at this moment shows whether listeners were told before the
    // action reached the power fake: "after 0 power effects" means before.
    void fired(const QString& action) override {
        sent << QStringLiteral("fired %1 after %2 power effects")
                    .arg(action)
                    .arg(power_.effects().size());
    }
    void stopped() override { sent << QStringLiteral("stopped"); }

  private:
    const FakePower& power_;
};

// Puts first into seconds, unixSeconds and minutes at once, and second into percent, so one call
// form serves StartCountdown, StartAt and StartCpuIdle; for example (StartCpuIdle, "suspend", 7,
// 15) fills the tab with 7 minutes and 15 percent.
ScriptRequest request(Method method, const char* action = "", qint64 first = 0, qint64 second = 0) {
    ScriptRequest r;
    r.method = method;
    r.action = QLatin1String(action);
    r.seconds = first;
    r.unixSeconds = first;
    r.minutes = first;
    r.percent = second;
    return r;
}

// Members are built in declaration order. The fake references need platform, Scripting needs the
// program and the endpoint, and the clock lambda reads clockMs, so these declarations must keep
// their order.
struct ScriptingFixture : ::testing::Test {
    platform::Platform platform = makePlatform();
    // The downcasts hold only because makePlatform fills these slots with exactly these fake
    // types.
    FakePower& power = static_cast<FakePower&>(*platform.power);
    FakeMessageBox& messages = static_cast<FakeMessageBox&>(*platform.messageBox);
    FakeWallClock& wall = static_cast<FakeWallClock&>(*platform.wallClock);
    FakeBootClock& boot = static_cast<FakeBootClock&>(*platform.bootClock);
    // Ownership passes to the Application on the next line; the raw pointer is kept only so tests
    // can read the counts.
    CountingSettings* settings = new CountingSettings;
    Application program{platform, std::unique_ptr<settings::SettingsStorage>(settings)};
    MainWindow& window = program.mainWindow();
    MainWindowControls& ui = window.controls();
    RecordingEndpoint endpoint{power};
    // Milliseconds on the clock that Scripting reads through the lambda below; only nextSecond
    // moves it.
    qint64 clockMs = 0;
    Scripting scripting{program, &endpoint, &QDateTime::currentDateTime,
                        [this] { return clockMs; }};

    // Stops the window's status timer and its apply-after-start timer so neither can fire inside
    // the event loops that settle and the warning window run. Publishing must succeed and give the
    // endpoint Scripting itself as the handler.
    ScriptingFixture() {
        ui.statusTimer->stop();
        ui.applyAfterStartTimer->stop();
        EXPECT_TRUE(scripting.publish());
        EXPECT_EQ(endpoint.handler, &scripting);
    }
    // Ends every trigger and hides every top-level window, because the widgets and the
    // QApplication outlive one test, and a later test must start with nothing armed and nothing
    // shown.
    ~ScriptingFixture() override {
        program.engine().endAll();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }

    // Every service is a fake, so no test touches real power, sound or dialogs.
    static platform::Platform makePlatform() {
        platform::Platform p;
        p.power = std::make_unique<FakePower>();
        p.messageBox = std::make_unique<FakeMessageBox>();
        p.sound = std::make_unique<FakeSound>();
        auto wall = std::make_unique<FakeWallClock>();
        // Tests also build StartAt targets from QDateTime::currentDateTime, so this clock has to
        // start at the real time.
        wall->ms = QDateTime::currentMSecsSinceEpoch();  // the commands check dates against it
        p.wallClock = std::move(wall);
        p.bootClock = std::make_unique<FakeBootClock>();
        return p;
    }

    // Gives the one-line form the tests compare against, such as "countdown reboot 00:01:30" or
    // "none".
    QString status() const { return statusLine(scripting.status()); }
    // Runs what was queued: queued reports, a RunNow after its answer.
    static void settle() { QTest::qWait(0); }
    // A second passes on every clock: a report held back goes out.
    void nextSecond() {
        // All three clocks move together, so Scripting, the wall clock and the boot clock agree on
        // how much time has passed.
        clockMs += 1000;
        wall.ms += 1000;
        boot.ms += 1000;
        // Ends the holdoff by hand, and only while it runs, instead of waiting for its real timer,
        // so the tests stay instant.
        if (scripting.publisher().holdoff().isActive()) {
            scripting.publisher().holdoffEnded();
        }
    }
};

TEST_F(ScriptingFixture, StartCountdownSetsTheTabAndPressesItsStart) {
    ui.optionsTab->timeLeftBox->setChecked(true);  // "Display the left time."
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "reboot", 90)).done());

    // A request of 90 seconds is shown as 0:01:30, and actions[1] is the reboot choice.
    EXPECT_EQ(ui.countdownTab->duration->time(), QTime(0, 1, 30));
    EXPECT_TRUE(ui.countdownTab->actions[1]->isChecked());
    EXPECT_TRUE(ui.countdownTab->start->isChecked());
    EXPECT_FALSE(ui.countdownTab->stop->isChecked());
    EXPECT_TRUE(program.engine().isArmed(TriggerKind::Countdown));
    EXPECT_EQ(settings->savesOnStart(), 1);
    EXPECT_TRUE(program.timeLeftWindow().isVisible());
    // The same moment gives one report naming all four changed fields, with 90 seconds left.
    EXPECT_EQ(status(), QStringLiteral("countdown reboot 00:01:30"));
    EXPECT_EQ(endpoint.sent,
              QStringList{"changed Trigger,Action,Deadline,SecondsLeft: countdown reboot 90"});

    // After one second and one tick, the status bar, the time-left window and the scripting status
    // all show 00:01:29.
    nextSecond();
    program.engine().tick(TriggerKind::Countdown);
    EXPECT_EQ(ui.statusBar->panels[6]->text(), QStringLiteral("Reboot in"));
    EXPECT_EQ(ui.statusBar->panels[7]->text(), QStringLiteral("00:01:29"));
    EXPECT_EQ(program.timeLeftWindow().drawnText(), QStringLiteral("00:01:29"));
    EXPECT_EQ(status(), QStringLiteral("countdown reboot 00:01:29"));
}

TEST_F(ScriptingFixture, EachStartEndsWhatItsTabEnds) {
    ASSERT_TRUE(scripting.handle(request(Method::StartCpuIdle, "suspend", 7, 15)).done());
    // The 7 and 15 of the request reach the minutes and percent boxes, and actions[3] is suspend;
    // 7 minutes shows as 00:07:00.
    EXPECT_EQ(ui.cpuTimerTab->idleMinutes->value(), 7);
    EXPECT_EQ(ui.cpuTimerTab->loadPercent->value(), 15);
    EXPECT_TRUE(ui.cpuTimerTab->actions[3]->isChecked());
    EXPECT_TRUE(ui.cpuTimerTab->start->isChecked());
    EXPECT_TRUE(program.engine().isArmed(TriggerKind::CpuIdle));
    EXPECT_EQ(settings->savesOnStart(), 1);
    EXPECT_EQ(status(), QStringLiteral("cpu-idle suspend 00:07:00"));

    // The countdown ends the CPU timer; the date timer runs beside the countdown.
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "poweroff", 3600)).done());
    EXPECT_FALSE(program.engine().isArmed(TriggerKind::CpuIdle));
    EXPECT_TRUE(program.engine().isArmed(TriggerKind::Countdown));
    // The target is 600 seconds ahead on the real clock, and is then sent in whole seconds.
    const QDateTime target = QDateTime::currentDateTime().addSecs(600);
    const qint64 targetSeconds = target.toSecsSinceEpoch();
    ASSERT_TRUE(scripting.handle(request(Method::StartAt, "hibernate", targetSeconds)).done());
    // Rebuilt from whole seconds, so the expected time has no milliseconds, matching what the tab
    // can hold.
    const QDateTime whole = QDateTime::fromSecsSinceEpoch(targetSeconds);
    EXPECT_EQ(ui.dateTimerTab->date->date(), whole.date());
    EXPECT_EQ(ui.dateTimerTab->time->time(), whole.time());
    EXPECT_TRUE(ui.dateTimerTab->actions[4]->isChecked());
    EXPECT_TRUE(ui.dateTimerTab->start->isChecked());
    EXPECT_TRUE(program.engine().isArmed(TriggerKind::Date));
    EXPECT_TRUE(program.engine().isArmed(TriggerKind::Countdown));
    EXPECT_EQ(settings->savesOnStart(), 2) << "the date tab's Start saves nothing";
    EXPECT_TRUE(messages.shown.isEmpty());
    // The date comes first.
    const ScriptStatus now = scripting.status();
    EXPECT_EQ(now.trigger, QStringLiteral("date"));
    EXPECT_EQ(now.action, QStringLiteral("hibernate"));
    // A tolerance of one second covers the truncation to whole seconds and the time that passes
    // before the status is read.
    EXPECT_NEAR(now.secondsLeft, 600, 1);
}

TEST_F(ScriptingFixture, AStartThatEndsTheWarnedTriggerClosesTheWarning) {
    ASSERT_TRUE(ui.optionsTab->warningBox->isChecked());  // "Show warning window before action."
    // With 31 seconds, one second later leaves 30, which opens the warning.
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "poweroff", 31)).done());
    bool timedOut = false;
    QObject thisTest;  // its timers end with the test, never firing into a later one
    // Runs inside the warning's own loop, after the tick below has opened it: a new countdown
    // start must end the warned trigger and close the warning.
    QTimer::singleShot(50, &thisTest, [this] {
        ASSERT_TRUE(program.warningWindow().isVisible());
        ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "reboot", 600)).done());
    });
    // A safety net: it closes the warning and marks the test as failed if the start above did not
    // close it.
    QTimer::singleShot(5000, &thisTest, [this, &timedOut] {
        timedOut = true;
        program.warningWindow().closeModal();
    });
    nextSecond();
    program.engine().tick(
        TriggerKind::Countdown);  // 30 seconds left: the warning opens and runs its own loop
    EXPECT_FALSE(timedOut) << "the warning stayed open";
    EXPECT_FALSE(program.warningWindow().isVisible());
    // The new ten-minute reboot is what remains, and the power off that was warned of never ran.
    EXPECT_EQ(status(), QStringLiteral("countdown reboot 00:10:00"));
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(ScriptingFixture, EveryTabTakesEveryActionTheHiddenAlarmClockToo) {
    const QDateTime soon = QDateTime::currentDateTime().addSecs(3600);
    const std::pair<Method, qint64> starts[] = {{Method::StartCountdown, 600},
                                                {Method::StartAt, soon.toSecsSinceEpoch()},
                                                {Method::StartCpuIdle, 10}};
    // Three methods times every action, each followed by Stop, so each start begins from nothing
    // armed; 50 is read as the percent only by StartCpuIdle.
    for (const auto& [method, first] : starts) {
        for (ActionKind kind : kAllActions) {
            // Held in a QByteArray so that constData stays valid for the request call.
            const QByteArray name = scriptActionName(kind).toLatin1();
            ASSERT_TRUE(scripting.handle(request(method, name.constData(), first, 50)).done());
            EXPECT_EQ(scripting.status().action, scriptActionName(kind)) << int(method);
            ASSERT_TRUE(scripting.handle(request(Method::Stop)).done());
        }
    }
}

TEST_F(ScriptingFixture, ARefusedRequestChangesNothing) {
    // Each entry is refused: the countdown of 86400 seconds, the names "shutdown" and "halt", a
    // moment 60 seconds in the past, 0 idle minutes, and 101 percent.
    const ScriptRequest bad[] = {
        request(Method::StartCountdown, "poweroff", 86400),
        request(Method::StartCountdown, "shutdown", 60),
        request(Method::StartAt, "poweroff", QDateTime::currentSecsSinceEpoch() - 60),
        request(Method::StartCpuIdle, "poweroff", 0, 10),
        request(Method::StartCpuIdle, "poweroff", 10, 101),
        request(Method::RunNow, "halt"),
    };
    for (const ScriptRequest& r : bad) {
        EXPECT_FALSE(scripting.handle(r).done());
    }
    // Lets any queued work run, so that an action queued after its answer would show up in the
    // checks below.
    settle();
    // These are the values the tabs hold before any request: one hour with the first action, and 1
    // minute at 10 percent.
    EXPECT_EQ(ui.countdownTab->duration->time(), QTime(1, 0));
    EXPECT_TRUE(ui.countdownTab->actions[0]->isChecked());
    EXPECT_EQ(ui.cpuTimerTab->idleMinutes->value(), 1);
    EXPECT_EQ(ui.cpuTimerTab->loadPercent->value(), 10);
    for (QPushButton* stop : {ui.countdownTab->stop, ui.dateTimerTab->stop, ui.cpuTimerTab->stop}) {
        EXPECT_TRUE(stop->isChecked());
    }
    EXPECT_FALSE(program.engine().isArmed(TriggerKind::Countdown) ||
                 program.engine().isArmed(TriggerKind::Date) ||
                 program.engine().isArmed(TriggerKind::CpuIdle));
    EXPECT_EQ(settings->savesOnStart(), 0);
    EXPECT_TRUE(power.effects().isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(endpoint.sent.isEmpty());
}

TEST_F(ScriptingFixture, StopIsTheSharedStopAndIsToldOnlyWhenATriggerRan) {
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "poweroff", 60)).done());
    // Lets a report held back by the holdoff go out before the clear, so that sent holds only what
    // Stop caused.
    nextSecond();
    endpoint.sent.clear();

    ASSERT_TRUE(scripting.handle(request(Method::Stop)).done());
    EXPECT_FALSE(program.engine().isArmed(TriggerKind::Countdown));
    for (QPushButton* stop : {ui.countdownTab->stop, ui.dateTimerTab->stop, ui.cpuTimerTab->stop}) {
        EXPECT_TRUE(stop->isChecked());
    }
    EXPECT_TRUE(program.timeLeftFollower().closeTimer().isActive())
        << "the time-left window closes 1.5 s later";
    // Stop gives "stopped" first, then the change to no trigger.
    EXPECT_EQ(endpoint.sent,
              (QStringList{"stopped", "changed Trigger,Action,Deadline,SecondsLeft: none  0"}));

    // A Stop with nothing running tells nobody.
    nextSecond();
    endpoint.sent.clear();
    ASSERT_TRUE(scripting.handle(request(Method::Stop)).done());
    // Clicking a tab's Stop with nothing armed also sends nothing.
    ui.cpuTimerTab->stop->click();
    EXPECT_TRUE(endpoint.sent.isEmpty());

    // The window's own Stop of a trigger that a script started is told too.
    ASSERT_TRUE(scripting.handle(request(Method::StartCpuIdle, "poweroff", 5, 50)).done());
    nextSecond();
    endpoint.sent.clear();
    // Clicking the date tab's Stop still ends the CPU trigger, because Stop is shared by all the
    // tabs.
    ui.dateTimerTab->stop->click();
    EXPECT_FALSE(program.engine().isArmed(TriggerKind::CpuIdle));
    EXPECT_EQ(endpoint.sent.value(0), QStringLiteral("stopped"));
}

TEST_F(ScriptingFixture, AFiringTriggerIsToldJustBeforeTheAction) {
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "poweroff", 1)).done());
    // A one-second countdown reaches zero on the next tick, and that tick runs the action.
    nextSecond();
    endpoint.sent.clear();
    program.engine().tick(TriggerKind::Countdown);
    EXPECT_EQ(power.effects(), QStringList{"PowerOff forced"});  // forced, by default
    EXPECT_EQ(endpoint.sent.value(0), QStringLiteral("fired poweroff after 0 power effects"));
    // The change report comes out only after the queue runs, after fired.
    settle();
    EXPECT_EQ(endpoint.sent.value(1),
              QStringLiteral("changed Trigger,Action,Deadline,SecondsLeft: none  0"));
    EXPECT_EQ(status(), QStringLiteral("none"));
}

TEST_F(ScriptingFixture, RunNowIsTheTrayItemAndRunsAfterTheAnswer) {
    // With forced close off, the reboot below arrives without "forced".
    ui.optionsTab->forceCloseBox->setChecked(false);  // the tray's power off and reboot read it
    ASSERT_TRUE(scripting.handle(request(Method::RunNow, "reboot")).done());
    // Only the answer has gone out so far; the action itself waits in the event queue until
    // settle.
    EXPECT_TRUE(power.effects().isEmpty()) << "the answer goes out first";
    settle();
    EXPECT_EQ(power.effects(), QStringList{"Reboot"});
    EXPECT_EQ(endpoint.sent, QStringList{"fired reboot after 0 power effects"});

    ASSERT_TRUE(scripting.handle(request(Method::RunNow, "monitor-off")).done());
    settle();
    // The monitor-off action adds a second power effect.
    EXPECT_EQ(power.effects().size(), 2);
    EXPECT_TRUE(power.effects().last().startsWith(QLatin1String("MonitorOff")));
    EXPECT_EQ(status(), QStringLiteral("none")) << "no trigger was started";
}

// Over a line that can answer later, RunNow is answered once the system has taken the action,
// or with the reason when it refused it or the action failed (as logind may, long after the
// call): the command line's --now then ends with 1.
TEST_F(ScriptingFixture, RunNowIsAnsweredWithTheSystemsAnswer) {
    QStringList answers;
    // Turns each answer into "done", or into the error name and the message separated by a space.
    const auto collect = [&answers](const platform::ScriptResult& result) {
        answers << (result.done() ? QStringLiteral("done")
                                  : result.errorName + u' ' + result.message);
    };
    // The power fake holds its answers until answerAll, so the test controls when the system
    // answers.
    power.holdAnswers = true;

    // Taken: answered once the system has answered.
    scripting.handleLater(request(Method::RunNow, "suspend"), collect);
    settle();
    EXPECT_EQ(power.effects(), QStringList{"Suspend"});
    EXPECT_TRUE(answers.isEmpty()) << "answered before the system did";
    power.answerAll();
    EXPECT_EQ(answers, QStringList{"done"});

    // Failed later: the reason, before the message box for the person at the desk.
    answers.clear();
    scripting.handleLater(request(Method::RunNow, "logoff"), collect);
    settle();
    ASSERT_TRUE(power.failureHandler);
    // Reports a log off that failed after the call, with no session; the answer has to carry the
    // reason, and a message box is shown as well.
    power.failureHandler(platform::PowerRequest::LogOff,
                         {platform::PowerRefusal::NoSession, QString()});
    EXPECT_EQ(answers,
              QStringList{ScriptCommands::kFailed +
                          " Halvane could not log you off: the system cannot tell which login "
                          "session to end."});
    EXPECT_EQ(messages.shown.size(), 1);
    power.answerAll();
    // The later answerAll must not answer the same request a second time.
    EXPECT_EQ(answers.size(), 1) << "answered twice";

    // Refused when asked: at once, and nothing runs.
    answers.clear();
    power.calls.clear();
    // The verdict is set before the request, so the refusal is known at once.
    power.verdicts[platform::PowerRequest::Hibernate] = {platform::PowerRefusal::NotSupported, {}};
    scripting.handleLater(request(Method::RunNow, "hibernate"), collect);
    // The answer arrives before settle, so it was given before anything was queued; no power
    // effect follows.
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].startsWith(ScriptCommands::kNotAvailable)) << answers[0].toStdString();
    settle();
    EXPECT_TRUE(power.effects().isEmpty());

    // The other requests are answered at once, as handle() answers them.
    answers.clear();
    // Stop has no system answer to wait for, so the callback runs during the call.
    scripting.handleLater(request(Method::Stop), collect);
    EXPECT_EQ(answers, QStringList{"done"});
}

TEST_F(ScriptingFixture, WhatThePersonStartsInTheWindowIsReportedToo) {
    // actions[4] is hibernate; with the tab's default of one hour the countdown is due in 3600
    // seconds.
    ui.countdownTab->actions[4]->setChecked(true);
    ui.countdownTab->start->click();
    settle();
    EXPECT_EQ(endpoint.sent,
              QStringList{"changed Trigger,Action,Deadline,SecondsLeft: countdown hibernate 3600"});
    const qint64 deadline = scripting.status().deadline;
    // The deadline is in unix microseconds: with wall.ms at 1,000,000 it would be (1,000,000 +
    // 3,600,000) × 1000 = 4,600,000,000.
    EXPECT_EQ(deadline, (wall.ms + 3'600'000) * 1000) << "unix microseconds";

    // The ticks tell nobody anything: the seconds left are computed when read.
    for (int i = 0; i < 3; ++i) {
        nextSecond();
        program.engine().tick(TriggerKind::Countdown);
        settle();
    }
    EXPECT_EQ(endpoint.sent.size(), 1);
    // Three seconds have passed, so 3600 − 3 = 3597, with no report sent and the same deadline.
    EXPECT_EQ(scripting.status().secondsLeft, 3597u);
    EXPECT_EQ(scripting.status().deadline, deadline);

    // A change of the action is.
    ui.countdownTab->actions[1]->setChecked(true);
    settle();
    // Only the action changed, so only Action is named.
    EXPECT_EQ(endpoint.sent.last(), QStringLiteral("changed Action: countdown reboot 3597"));

    // A quick-start preset moves the moment.
    nextSecond();
    // The first quick-start link sets hibernate with 900 seconds, which changes the action, the
    // deadline and the seconds left.
    ui.sideBar->quickStartLinks[0]->click();
    settle();
    EXPECT_EQ(endpoint.sent.last(),
              QStringLiteral("changed Action,Deadline,SecondsLeft: countdown hibernate 900"));
}

TEST_F(ScriptingFixture, TwoTriggersShowTheOneDueFirstEverywhere) {
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "reboot", 600)).done());
    // Whole seconds on the fake wall clock, 300 seconds ahead, so it is due before the 600-second
    // countdown.
    const qint64 target = wall.ms / 1000 + 300;
    ASSERT_TRUE(scripting.handle(request(Method::StartAt, "hibernate", target)).done());
    for (int i = 0; i < 3; ++i) {
        nextSecond();
        program.engine().tick(TriggerKind::Countdown);
        program.engine().tick(TriggerKind::Date);
        EXPECT_EQ(ui.statusBar->panels[6]->text(), QStringLiteral("Hibernate in")) << i;
        // The first 14 characters are "date hibernate", the trigger and action that are due first.
        EXPECT_EQ(status().left(14), QStringLiteral("date hibernate"));
    }
    EXPECT_EQ(program.timeLeftWindow().drawnText(), ui.statusBar->panels[7]->text());
    // The deadline is in unix microseconds, so seconds × 1,000,000.
    EXPECT_EQ(scripting.status().deadline, target * 1'000'000);
}

TEST_F(ScriptingFixture, StartAtArmsTheMomentItselfAndClosesAnOpenWarning) {
    ASSERT_TRUE(scripting.handle(request(Method::StartCountdown, "poweroff", 31)).done());
    bool timedOut = false;
    // Built from the fake wall clock, not the real one, so the deadline check at the end can be
    // exact.
    const qint64 target = wall.ms / 1000 + 3600;
    QObject thisTest;  // its timers end with the test, never firing into a later one
    // Inside the warning's loop, StartAt has to arm the date and close the warning of the
    // countdown.
    QTimer::singleShot(50, &thisTest, [&] {
        ASSERT_TRUE(program.warningWindow().isVisible());
        ASSERT_TRUE(scripting.handle(request(Method::StartAt, "reboot", target)).done());
    });
    QTimer::singleShot(5000, &thisTest, [this, &timedOut] {
        timedOut = true;
        program.warningWindow().closeModal();
    });
    nextSecond();
    program.engine().tick(
        TriggerKind::Countdown);  // 30 seconds left: the warning opens and runs its own loop
    EXPECT_FALSE(timedOut) << "the warning stayed open";
    EXPECT_TRUE(program.engine().isArmed(TriggerKind::Date));
    // The date trigger keeps the requested moment exactly, in milliseconds: target × 1000.
    EXPECT_EQ(program.engine().date().wallDeadlineMs(), target * 1000);
}

}  // namespace
}  // namespace halvane
