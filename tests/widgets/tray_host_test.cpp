#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "app/time_left_follower.h"
#include "app/tray_host.h"
#include "app/trigger_doors.h"
#include "dialogs/about_window.h"
#include "schedulers/time_left_window.h"
#include "schedulers/warning_window.h"
#include "support/fake_clocks.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using testing::FakeBootClock;
using testing::FakeMessageBox;
using testing::FakePower;
using testing::FakeWallClock;

TEST(TrayHost, MenuItemsAndSeparatorsInOrder) {
    TrayHost host;
    QStringList captions;
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(host.trayMenu());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : host.trayMenu()->actions()) {
        // The mnemonic is marked in the text, and not read out.
        const QString caption = QString(action->text()).remove(u'&');
        captions << (action->isSeparator() ? QStringLiteral("-") : caption);
        if (!action->isSeparator()) {
            EXPECT_EQ(action->text().count(u'&'), 1) << caption.toStdString();
            EXPECT_EQ(menu->child(static_cast<int>(captions.size()) - 1)->text(QAccessible::Name),
                      caption);
        }
    }
    EXPECT_EQ(captions,
              (QStringList{"Power off", "Reboot", "Log off", "Suspend", "Hibernate", "-",
                           "Reference", "Tip of Day", "Check updates", "Send email to support",
                           "About...", "-", "Stop timer", "-", "Exit"}));
    // The icon pops this menu up on a right click.
    EXPECT_EQ(host.trayIcon()->contextMenu(), host.trayMenu());
    EXPECT_EQ(host.trayIcon()->toolTip(), QStringLiteral("Halvane"));
    EXPECT_FALSE(host.trayIcon()->icon().isNull());
}

// Each line of the menu goes out as its own signal, and nothing else does.
TEST(TrayHost, EveryMenuItemSendsItsOwnSignalOnly) {
    TrayHost host;
    QStringList log;
    QObject::connect(&host, &TrayHost::actionChosen,
                     [&](ActionKind kind) { log << statusName(kind); });
    const std::pair<void (TrayHost::*)(), const char*> lines[] = {
        {&TrayHost::referenceChosen, "reference"}, {&TrayHost::tipOfDayChosen, "tip"},
        {&TrayHost::updatesChosen, "updates"},     {&TrayHost::supportChosen, "email"},
        {&TrayHost::aboutChosen, "about"},         {&TrayHost::stopTimerChosen, "stop"},
        {&TrayHost::exitChosen, "exit"},           {&TrayHost::mainWindowWanted, "main window"},
    };
    for (const auto& [signal, name] : lines) {
        QObject::connect(&host, signal, [&log, name = name] { log << QString::fromLatin1(name); });
    }

    for (QAction* action : host.trayMenu()->actions()) {
        if (!action->isSeparator()) {
            action->trigger();
        }
    }
    EXPECT_EQ(log, (QStringList{"Power off", "Reboot", "Log off", "Suspend", "Hibernate",
                                "reference", "tip", "updates", "email", "about", "stop", "exit"}));
    EXPECT_TRUE(host.trayIcon()->isVisible());  // Exit alone ends nothing
}

// A left click or double click asks for the main window and re-adds the icon; the right click's
// menu is the icon's own business, and other buttons are ignored.
TEST(TrayHost, ClicksOnTheIcon) {
    TrayHost host;
    int wanted = 0;
    QObject::connect(&host, &TrayHost::mainWindowWanted, [&] { ++wanted; });
    const std::pair<QSystemTrayIcon::ActivationReason, int> cases[] = {
        {QSystemTrayIcon::Trigger, 1},
        {QSystemTrayIcon::DoubleClick, 1},
        {QSystemTrayIcon::Context, 0},
        {QSystemTrayIcon::MiddleClick, 0},
    };
    for (const auto& [reason, expected] : cases) {
        wanted = 0;
        host.trayIcon()->hide();
        host.iconActivated(reason);
        EXPECT_EQ(wanted, expected) << reason;
        EXPECT_EQ(host.trayIcon()->isVisible(), expected == 1) << reason;
    }
}

TEST(TrayHost, TheMenuClosesBeforeItsItemRuns) {
    TrayHost host;
    bool menuShownDuringTheItem = true;
    QObject::connect(&host, &TrayHost::referenceChosen,
                     [&] { menuShownDuringTheItem = host.trayMenu()->isVisible(); });
    host.trayMenu()->popup(QPoint(10, 10));
    ASSERT_TRUE(host.trayMenu()->isVisible());
    // An item run without a click (a screen reader's "Press"), with the menu open.
    host.menuAction(TrayItem::Reference)->trigger();
    EXPECT_FALSE(menuShownDuringTheItem);
    EXPECT_FALSE(host.trayMenu()->isVisible());
}

TEST(TrayHost, NoTimerKeepsTheIconAndNoneComesBackAfterTheEnd) {
    TrayHost host;
    EXPECT_TRUE(host.trayIcon()->isVisible());
    // Nothing polls for the tray: an idle program in the tray wakes for nothing.
    EXPECT_TRUE(host.findChildren<QTimer*>().isEmpty());

    host.removeIcon();
    EXPECT_FALSE(host.trayIcon()->isVisible());
    host.addIcon();  // a late re-add does not bring it back
    host.iconActivated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(host.trayIcon()->isVisible());
}

// Settings that keep the main window hidden ("tray only") and record what is asked of them.
class TrayOnlySettings : public settings::SettingsStorage {
  public:
    QStringList& calls;
    QPoint timeLeftPlace;
    TrayOnlySettings(QStringList& c, QPoint place) : calls(c), timeLeftPlace(place) {}
    void loadAtStart(settings::Settings& s) override { s.trayOnly = true; }
    bool loadAfterDriveLists(settings::Settings& s, int) override {
        s.timeLeftTop = timeLeftPlace.y();
        s.timeLeftLeft = timeLeftPlace.x();
        return false;
    }
    void reload(settings::Settings&, int) override {}
    void save(const settings::Settings&, settings::SaveMoment moment) override {
        if (moment == settings::SaveMoment::Apply) {
            calls << "apply";
        } else if (moment == settings::SaveMoment::WindowState) {
            calls << "saveWindowState";
        } else if (moment == settings::SaveMoment::TimeLeftPlace) {
            calls << "saveTimeLeftPlace";
        }
    }
};

struct ApplicationFixture : ::testing::Test {
    platform::Platform platform = [] {
        platform::Platform p;
        p.power = std::make_unique<FakePower>();
        p.messageBox = std::make_unique<FakeMessageBox>();
        auto wallClock = std::make_unique<FakeWallClock>();
        wallClock->ms = QDateTime::currentMSecsSinceEpoch();  // the date tab's pickers start today
        p.wallClock = std::move(wallClock);
        p.bootClock = std::make_unique<FakeBootClock>();
        return p;
    }();
    FakePower& power = static_cast<FakePower&>(*platform.power);
    FakeMessageBox& messages = static_cast<FakeMessageBox&>(*platform.messageBox);
    FakeWallClock& wall = static_cast<FakeWallClock&>(*platform.wallClock);
    FakeBootClock& boot = static_cast<FakeBootClock&>(*platform.bootClock);
    int tickMs = 5;  // the real time between two trigger ticks
    QStringList log;
    Application app{platform, std::make_unique<TrayOnlySettings>(log, QPoint(120, 45))};
    MainWindow& main = app.mainWindow();
    MainWindowControls& ui = main.controls();
    TrayHost& tray = app.trayHost();
    TriggerEngine& engine = app.engine();
    QTimer& countdownTicker = engine.trigger(TriggerKind::Countdown).timer();
    QTimer& dateTimerTicker = engine.trigger(TriggerKind::Date).timer();

    void SetUp() override {
        // The icon goes before the end.
        app.setEndProgram(
            [this] { log << (tray.trayIcon()->isVisible() ? "end with the icon" : "end"); });
        // Fast trigger ticks, through the main window's own connections: each stands for a
        // second of the program's clocks and comes `tickMs` of real time after the one before.
        for (QTimer* trigger : {&countdownTicker, &dateTimerTicker}) {
            QObject::connect(trigger, &QTimer::timeout, [this] {
                wall.ms += 1000;
                boot.ms += 1000;
            });
            QObject::connect(
                trigger, &QTimer::timeout, &main,
                [this, trigger] {
                    if (trigger->isActive()) {
                        trigger->start(tickMs);
                    }
                },
                Qt::QueuedConnection);
        }
        QObject::connect(&engine, &TriggerEngine::triggersChanged, [this] {
            for (QTimer* trigger : {&countdownTicker, &dateTimerTicker}) {
                if (trigger->isActive()) {
                    trigger->start(tickMs);
                }
            }
        });
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
    QAction* item(TrayItem i) { return tray.menuAction(i); }
    // The wait between a Stop and the time-left window's close goes by.
    void closeTimeLeftNow() {
        QTimer& close = app.timeLeftFollower().closeTimer();
        close.start(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !close.isActive(); }, 1000));
    }

    // Runs the event loop until `done` holds (checked every few milliseconds).
    bool runUntil(const std::function<bool()>& done, int guardMs = 10000) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done()) {
                loop.quit();
            }
        });
        poll.start(2);
        QTimer::singleShot(guardMs, &loop, &QEventLoop::quit);  // a guard
        loop.exec();
        return done();
    }
};

TEST_F(ApplicationFixture, WithoutATrayTheMainWindowShowsDespiteTrayOnly) {
    ASSERT_FALSE(TrayHost::trayAvailable());  // offscreen has no notification area
    EXPECT_TRUE(ui.optionsTab->trayOnlyBox->isChecked());
    EXPECT_TRUE(main.isVisible());
    // The time-left window opens where the main window's loading put it.
    EXPECT_EQ(app.timeLeftWindow().pos(), QPoint(120, 45));
}

TEST_F(ApplicationFixture, IconClicksShowTheHiddenMainWindow) {
    for (auto reason : {QSystemTrayIcon::Trigger, QSystemTrayIcon::DoubleClick}) {
        main.hide();
        tray.iconActivated(reason);
        EXPECT_TRUE(main.isVisible()) << reason;
        tray.iconActivated(reason);  // visible already: stays so
        EXPECT_TRUE(main.isVisible()) << reason;
    }
    main.hide();
    tray.iconActivated(QSystemTrayIcon::Context);
    tray.iconActivated(QSystemTrayIcon::MiddleClick);
    EXPECT_FALSE(main.isVisible());
}

TEST_F(ApplicationFixture, PowerItemsUseTheLiveForceFlag) {
    const std::tuple<ActionKind, bool, const char*> cases[] = {
        {ActionKind::PowerOff, true, "PowerOff forced"},
        {ActionKind::PowerOff, false, "PowerOff"},
        {ActionKind::Reboot, true, "Reboot forced"},
        {ActionKind::Reboot, false, "Reboot"},
        {ActionKind::LogOff, true, "LogOff forced"},
        {ActionKind::LogOff, false, "LogOff"},
        {ActionKind::Suspend, true, "Suspend"},
        {ActionKind::Hibernate, false, "Hibernate"},
    };
    for (const auto& [which, force, effect] : cases) {
        power.calls.clear();
        ui.optionsTab->forceCloseBox->setChecked(force);
        tray.menuAction(which)->trigger();
        EXPECT_EQ(power.effects(), QStringList{QString::fromLatin1(effect)}) << effect;
    }
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));  // the menu starts no trigger
}

TEST_F(ApplicationFixture, ExitFromTheMenuOrTheMainWindowAppliesRemovesTheIconAndEnds) {
    const std::function<void()> exits[] = {
        [this] { item(TrayItem::Exit)->trigger(); },
        [this] { ui.menuExit->trigger(); },  // "File" / "Exit", also reached by Esc
    };
    for (const auto& exit : exits) {
        log.clear();
        tray.trayIcon()->show();
        ui.countdownTab->start->click();  // a running countdown does not run on exit
        messages.asked.clear();
        messages.answers = {true};  // the Exit question answered "Quit"
        exit();
        EXPECT_EQ(messages.asked.size(), 1);
        EXPECT_EQ(log, (QStringList{"apply", "end"}));
        EXPECT_FALSE(tray.trayIcon()->isVisible());
        EXPECT_TRUE(power.effects().isEmpty());
    }
}

// A window that neither closes nor hides when asked to.
class StubbornWindow : public QWidget {
  protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(ApplicationFixture, ExitEndsTheRunWhateverWindowsAreOpen) {
    app.setEndProgram(&Application::endEventLoop);
    ui.optionsTab->timeLeftBox->setChecked(true);  // "Display the left time."
    main.show();
    ui.countdownTab->start->click();
    ASSERT_TRUE(app.timeLeftWindow().isVisible());
    StubbornWindow stubborn;
    stubborn.show();
    bool modalReturned = false;
    QTimer::singleShot(0, &main, [&] {
        app.aboutWindow().showModal();
        modalReturned = true;
    });
    messages.answers = {true};  // the Exit question answered "Quit"
    QTimer::singleShot(100, &main, [&] { item(TrayItem::Exit)->trigger(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(modalReturned);
    EXPECT_EQ(log, (QStringList{"apply"}));
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
}

TEST_F(ApplicationFixture, RealCloseEndsWithoutApplying) {
    main.closeForReal();
    EXPECT_EQ(log, (QStringList{"saveWindowState", "end"}));
    EXPECT_FALSE(tray.trayIcon()->isVisible());
}

TEST_F(ApplicationFixture, MainWindowHelpItemsAreTheTraysItems) {
    QObject::connect(&tray, &TrayHost::updatesChosen, [this] { log << "tray updates"; });
    QObject::connect(&tray, &TrayHost::supportChosen, [this] { log << "tray email"; });
    ui.menuUpdates->trigger();
    ui.menuSupport->trigger();
    EXPECT_EQ(log, (QStringList{"tray updates", "tray email"}));
}

// While something is planned, Exit asks first: "Keep running" changes nothing (nothing applied,
// the icon kept); "Quit" goes on as Exit does. A second Exit while the question is on the
// screen (the tray's while Esc asked) asks nothing more and ends nothing.
TEST_F(ApplicationFixture, ExitAsksFirstAndASecondExitWhileItAsksDoesNothing) {
    ui.countdownTab->start->click();
    messages.whileAsking = [this] { item(TrayItem::Exit)->trigger(); };
    const std::pair<bool, QStringList> cases[] = {
        {false, {}},
        {true, {"apply", "end"}},
    };
    for (const auto& [quit, expected] : cases) {
        log.clear();
        messages.asked.clear();
        messages.answers = {quit};
        ui.menuExit->trigger();
        EXPECT_EQ(messages.asked.size(), 1) << "quit " << quit;
        EXPECT_EQ(log, expected) << "quit " << quit;
        EXPECT_EQ(tray.trayIcon()->isVisible(), !quit) << "quit " << quit;
    }
}

TEST_F(ApplicationFixture, StopTimerWithACountdownRunning) {
    app.timeLeftWindow().showWindow();
    ui.countdownTab->start->click();
    ui.dateTimerTab->start->click();  // a date timer an hour ahead beside it
    engine.tick(TriggerKind::Countdown);
    engine.tick(TriggerKind::Date);
    ASSERT_FALSE(ui.statusBar->panels[7]->text().isEmpty());
    ASSERT_TRUE(ui.countdownTab->start->isChecked());

    item(TrayItem::StopTimer)->trigger();
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_FALSE(engine.isArmed(TriggerKind::Date));
    EXPECT_FALSE(engine.isArmed(TriggerKind::CpuIdle));
    EXPECT_TRUE(ui.statusBar->panels[6]->text().isEmpty());
    EXPECT_TRUE(ui.statusBar->panels[7]->text().isEmpty());
    for (QPushButton* stop : {ui.countdownTab->stop, ui.dateTimerTab->stop, ui.cpuTimerTab->stop}) {
        EXPECT_TRUE(stop->isChecked()) << stop->objectName().toStdString();
    }
    EXPECT_FALSE(ui.countdownTab->start->isChecked());
    EXPECT_FALSE(ui.dateTimerTab->start->isChecked());
    // The time-left window goes 1500 ms later, not at once.
    EXPECT_TRUE(app.timeLeftFollower().closeTimer().isActive());
    EXPECT_EQ(app.timeLeftFollower().closeTimer().interval(), 1500);
    EXPECT_TRUE(app.timeLeftWindow().isVisible());
    closeTimeLeftNow();
    EXPECT_FALSE(app.timeLeftWindow().isVisible());
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(ApplicationFixture, StopTimerWithNothingRunningOnlyClosesTheTimeLeftWindowLater) {
    app.timeLeftWindow().showWindow();
    item(TrayItem::StopTimer)->trigger();
    EXPECT_TRUE(ui.statusBar->panels[6]->text().isEmpty());
    EXPECT_TRUE(app.timeLeftFollower().closeTimer().isActive());
    EXPECT_TRUE(app.timeLeftWindow().isVisible());
    closeTimeLeftNow();
    EXPECT_FALSE(app.timeLeftWindow().isVisible());
}

TEST_F(ApplicationFixture, WarningRunsNestedThroughTheMainWindowsTimerAndFiresOnce) {
    int ticksInsideWarning = 0;
    QObject::connect(&countdownTicker, &QTimer::timeout,
                     [&] { ticksInsideWarning += app.warningWindow().isVisible() ? 1 : 0; });
    ui.optionsTab->forceCloseBox->setChecked(false);
    ui.countdownTab->duration->setTime(QTime(0, 0, 31));
    ui.countdownTab->start->click();
    ASSERT_TRUE(runUntil([&] { return !engine.isArmed(TriggerKind::Countdown); }));
    EXPECT_EQ(ticksInsideWarning, 30);
    EXPECT_EQ(power.effects(), QStringList{"PowerOff"});
    EXPECT_FALSE(app.warningWindow().isVisible());
    // The time-left window keeps 00:00:00; the panels are cleared.
    EXPECT_EQ(app.timeLeftWindow().drawnText(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(ui.statusBar->panels[7]->text().isEmpty());
}

TEST_F(ApplicationFixture, WarningsRunNowAndStopActionReachTheMainWindow) {
    WarningWindow& warning = app.warningWindow();
    // Run now: the next tick fires, far ahead of time.
    QObject::connect(&countdownTicker, &QTimer::timeout, &warning, [&] {
        if (warning.isVisible() && warning.runNowButton->isEnabled()) {
            warning.runNowButton->click();
        }
    });
    ui.countdownTab->duration->setTime(QTime(0, 0, 31));
    ui.countdownTab->start->click();
    ASSERT_TRUE(runUntil([&] { return !engine.isArmed(TriggerKind::Countdown); }));
    EXPECT_EQ(power.effects().size(), 1);
    EXPECT_GT(engine.countdown().secondsLeft(), 20);
}

TEST_F(ApplicationFixture, StopActionStopsEverythingAndForgetsAnUnusedRunNow) {
    WarningWindow& warning = app.warningWindow();
    ui.countdownTab->duration->setTime(QTime(0, 0, 31));
    ui.countdownTab->start->click();
    bool pressed = false;
    QObject::connect(&countdownTicker, &QTimer::timeout, &warning, [&] {
        if (warning.isVisible() && !pressed) {
            pressed = true;
            warning.runNowButton->click();  // Run now, then at once Stop action
            warning.stopActionButton->click();
        }
    });
    ASSERT_TRUE(
        runUntil([&] { return !engine.isArmed(TriggerKind::Countdown) && !warning.isVisible(); }));
    EXPECT_TRUE(power.effects().isEmpty());
    EXPECT_TRUE(ui.countdownTab->stop->isChecked());
    EXPECT_TRUE(ui.statusBar->panels[6]->text().isEmpty());
    // The request that no tick took up does not fire the next countdown at once.
    ui.countdownTab->duration->setTime(QTime(0, 10, 0));
    ui.countdownTab->start->click();
    runUntil([] { return false; }, 100);
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_TRUE(power.effects().isEmpty());
}

// Opens the warning of a 31-second countdown and keeps it open (ticks slowed to a second), then
// runs `whileOpen` inside the warning's loop; returns when the countdown and warning are over.
struct WarningOpenFixture : ApplicationFixture {
    void runWithWarningOpen(const std::function<void()>& whileOpen) {
        WarningWindow& warning = app.warningWindow();
        bool done = false;
        QObject::connect(&countdownTicker, &QTimer::timeout, &warning, [&] {
            if (warning.isVisible() && !done) {
                done = true;
                tickMs = 1000;
                QTimer::singleShot(0, &warning, whileOpen);
            }
        });
        ui.countdownTab->duration->setTime(QTime(0, 0, 31));
        ui.countdownTab->start->click();
        ASSERT_TRUE(runUntil([&] { return done && !warning.isVisible(); }));
    }
    // Pops the tray menu up and clicks `i` in it with the mouse, as a person would.
    void clickInTrayMenu(TrayItem i) {
        QMenu* menu = tray.trayMenu();
        menu->popup(QPoint(300, 200));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item(i)).center());
    }
};

// A click delivered the way the desktop delivers one, so that modal windows can hold it back
// (QTest's widget overloads hand the event to the widget directly).
void clickAsTheDesktopDoes(QWidget* widget) {
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(top, widget->rect().center()));
}

// The warning holds the main window only: another window of the program (as the tray icon's
// window is) still takes the mouse, while the main window's own buttons do not.
TEST_F(WarningOpenFixture, OnlyTheMainWindowIsHeldWhileTheWarningIsOpen) {
    QPushButton other(QStringLiteral("elsewhere"));
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    int otherClicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++otherClicks; });
    runWithWarningOpen([&] {
        clickAsTheDesktopDoes(&other);
        clickAsTheDesktopDoes(ui.countdownTab->stop);
        EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown)) << "the main window took a click";
        app.warningWindow().stopActionButton->click();  // "Stop action" ends it
    });
    EXPECT_EQ(otherClicks, 1);
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(WarningOpenFixture, TrayStopTimerWorksWhileTheWarningIsOpen) {
    runWithWarningOpen([&] { clickInTrayMenu(TrayItem::StopTimer); });
    EXPECT_FALSE(app.warningWindow().isVisible());
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_TRUE(ui.countdownTab->stop->isChecked());
    EXPECT_GT(engine.countdown().secondsLeft(), 20);
    runUntil([] { return false; }, 100);  // no tick left over fires
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(WarningOpenFixture, TrayExitWhileTheWarningIsOpenEndsWithoutTheAction) {
    messages.answers = {true};  // the Exit question answered "Quit"
    runWithWarningOpen([&] { clickInTrayMenu(TrayItem::Exit); });
    EXPECT_EQ(log.filter(QStringLiteral("end")).size(), 1);
    EXPECT_FALSE(app.warningWindow().isVisible());
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    runUntil([] { return false; }, 100);
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(ApplicationFixture, WarningOpensAtTheSamePlaceEveryTime) {
    WarningWindow& warning = app.warningWindow();
    QList<QRect> places;
    QObject::connect(&countdownTicker, &QTimer::timeout, &warning, [&] {
        if (warning.isVisible()) {
            places << warning.geometry();
            main.triggerDoors().onStopClicked();
            warning.closeModal();
        }
    });
    for (int i = 0; i < 2; ++i) {
        ui.countdownTab->duration->setTime(QTime(0, 0, 31));
        ui.countdownTab->start->click();
        ASSERT_TRUE(runUntil([&] { return places.size() == i + 1 && !warning.isVisible(); }));
    }
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0], places[1]);
    EXPECT_EQ(places[0].center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

TEST_F(ApplicationFixture, DateTabStartRefusesThePastAndRunsBesideACountdown) {
    ui.countdownTab->start->click();
    ui.dateTimerTab->date->setDate(QDate::currentDate().addDays(-1));
    ui.dateTimerTab->start->click();
    EXPECT_EQ(messages.shown, QStringList{"Halvane|The chosen date and time have already passed."});
    EXPECT_FALSE(engine.isArmed(TriggerKind::Date));
    EXPECT_TRUE(ui.dateTimerTab->stop->isChecked());
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));

    messages.shown.clear();
    ui.dateTimerTab->date->setDate(QDate::currentDate().addDays(2));
    ui.dateTimerTab->actions[3]->setChecked(true);
    ui.dateTimerTab->start->click();
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(engine.isArmed(TriggerKind::Date));
    EXPECT_TRUE(ui.dateTimerTab->start->isChecked());
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));  // both run
    EXPECT_GT(engine.date().secondsLeft(), 86400);
    // The countdown fires first: the status bar tells of it, whichever timer ticks.
    engine.tick(TriggerKind::Date);
    EXPECT_NE(ui.statusBar->panels[6]->text(), QStringLiteral("Suspend in"));
    engine.tick(TriggerKind::Countdown);
    EXPECT_EQ(ui.statusBar->panels[6]->text(), QStringLiteral("Power off in"));
}

}  // namespace
}  // namespace halvane
