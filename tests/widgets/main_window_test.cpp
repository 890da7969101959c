/*
 * Tests MainWindow wired to a real TriggerEngine and ActionExecutor over fake power, message box,
 * clocks and settings. Each test gets a fresh fixture whose members are built in order: executor,
 * settings, clocks, engine, then the window, whose controls ui exposes. Tests drive the window as
 * a person or a screen reader would, through clicks, pointer events and accessible actions, or arm
 * the engine directly as a script would. They then read back the controls, the engine's state, the
 * status bar panels and what the settings object recorded. countdownSecond advances the fake clock
 * by a second before ticking the countdown, the order a real timer gives.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSet>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "settings/settings_table.h"
#include "support/fake_clocks.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::FakeMessageBox;
using testing::FakePower;

// Records the countdown selection at the moment the settings are saved.
class RecordingSettings : public testing::RecordingSettings {
  public:
    // Empty until a TimerStart save; it is reset at each such save, so it names the first checked
    // countdown action of the latest one.
    std::optional<ActionKind> selectionWhenSaved;
    QTime durationWhenSaved;
    int cpuMinutesWhenSaved = 0;
    // Records the call as the base class does, then, only for a TimerStart save, copies the
    // duration, the CPU idle minutes and the first checked countdown action; other save moments
    // leave these fields as they were.
    void save(const settings::Settings& s, settings::SaveMoment moment) override {
        testing::RecordingSettings::save(s, moment);
        if (moment == settings::SaveMoment::TimerStart) {
            durationWhenSaved = s.countdownDuration;
            cpuMinutesWhenSaved = s.cpuIdleMinutes;
            selectionWhenSaved.reset();
            // Stops at the first checked action; with none checked the selection stays empty.
            for (int i = 0; i < settings::kActionCount && !selectionWhenSaved; ++i) {
                if (s.countdownActions[static_cast<std::size_t>(i)]) {
                    selectionWhenSaved = actionAt(i);
                }
            }
        }
    }
};

// Members are built in declaration order, so the engine gets an executor and clocks that already
// exist, and the window an engine and settings.
struct MainWindowFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    RecordingSettings settings;
    FakeClocks clocks;
    TriggerEngine engine{executor, clocks.triggerClocks()};
    MainWindow window{engine, &settings};
    MainWindowControls& ui = window.controls();

    // A second goes by, then the countdown's timer ticks.
    void countdownSecond() {
        // The clock moves before the tick, so the engine sees a whole second gone; a 2-second
        // countdown fires on the second call.
        clocks.pass(1000);
        engine.tick(TriggerKind::Countdown);
    }

    // Looks up a descendant by object name and type; findChild gives null when none matches.
    template <typename T>
    T* child(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }
};

TEST_F(MainWindowFixture, FrameTitleAndTabs) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Halvane"));
    // Equal minimum and maximum sizes, so the window cannot be resized, and it has no maximise
    // button.
    EXPECT_EQ(window.minimumSize(), QSize(741, 463));
    EXPECT_EQ(window.maximumSize(), QSize(741, 463));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QStringList tabs = {"CountDown Timer", "Timer of system time", "CPU Timer", "When done",
                              "Options"};
    ASSERT_EQ(ui.tabs->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) {
        EXPECT_EQ(ui.tabs->tabText(i), tabs[i]);
    }
    // The Options tab is current on start, not the first tab.
    EXPECT_EQ(ui.tabs->currentWidget(), ui.optionsTab);
    // Only the two load calls happen while the window is built, in that order, and nothing is
    // saved.
    EXPECT_EQ(settings.calls, (QStringList{"loadBefore", "loadAfter"}));
}

TEST_F(MainWindowFixture, ControlsStartAtTheSettingsDefaults) {
    settings::Settings expected = settings::defaultSettings();
    // Nothing fills the drive lists here: nothing can be selected in them.
    expected.openDrive = -1;
    expected.closeDrive = -1;
    // Compares whole settings with the struct's ==, so any field that differs from the defaults
    // fails.
    EXPECT_TRUE(window.currentSettings() == expected);
}

TEST_F(MainWindowFixture, ActionGroupsOnEveryTriggerTab) {
    const QStringList captions = {"Power off", "Restart",           "Log off",    "Suspend",
                                  "Hibernate", "Power off monitor", "Alarm clock"};
    // Buttons are found by object name, prefix plus 1 to 7; on each tab the first is checked and
    // only the seventh, Alarm clock, is hidden.
    for (const char* prefix : {"countdownAction", "dateTimerAction", "cpuTimerAction"}) {
        for (int i = 0; i < 7; ++i) {
            const QString name = QString::fromLatin1(prefix) + QString::number(i + 1);
            auto* button = window.findChild<QRadioButton*>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            EXPECT_EQ(button->text(), captions[i]);
            EXPECT_EQ(button->isChecked(), i == 0) << name.toStdString();
            EXPECT_EQ(button->isHidden(), i == 6) << name.toStdString();
        }
    }
    // On screen "Power off monitor" stands above "Hibernate".
    QLayout* column = ui.countdownTab->actions[0]->parentWidget()->layout();
    EXPECT_LT(column->indexOf(ui.countdownTab->actions[5]),
              column->indexOf(ui.countdownTab->actions[4]));
}

TEST_F(MainWindowFixture, ControlDefaults) {
    EXPECT_EQ(ui.countdownTab->duration->time(), QTime(1, 0, 0));
    EXPECT_EQ(ui.dateTimerTab->date->date(), QDate::currentDate());
    // The time field starts an hour after now. -82800 is 3600 minus 86400, the result when that
    // hour crosses midnight and secsTo counts within one day. 5 seconds allow for the time between
    // building the window and this check.
    const int secsAhead = QTime::currentTime().secsTo(ui.dateTimerTab->time->time());
    EXPECT_TRUE(std::abs(secsAhead - 3600) < 5 || std::abs(secsAhead + 82800) < 5) << secsAhead;
    EXPECT_EQ(ui.cpuTimerTab->idleMinutes->value(), 1);
    EXPECT_EQ(ui.cpuTimerTab->idleMinutes->minimum(), 1);
    EXPECT_EQ(ui.cpuTimerTab->loadPercent->value(), 10);
    EXPECT_EQ(ui.cpuTimerTab->loadPercent->minimum(), 1);

    const std::tuple<QCheckBox*, const char*, bool> options[] = {
        {ui.optionsTab->autorunBox, "Automatically load when Windows starts.", true},
        {ui.optionsTab->trayOnlyBox, "Always start in system tray only.", false},
        {ui.optionsTab->timeLeftBox, "Display the left time.", false},
        {ui.optionsTab->forceCloseBox, "Force open programs to close.", true},
        {ui.optionsTab->warningBox, "Show warning window before action.", true},
    };
    for (const auto& [box, caption, checked] : options) {
        EXPECT_EQ(box->text(), QString::fromLatin1(caption));
        EXPECT_EQ(box->isChecked(), checked) << caption;
    }

    // Each row holds the box caption, the stored HotkeyWord and the text the editor shows for it;
    // a value of 0 shows None.
    const std::tuple<const char*, HotkeyWord, const char*> hotkeys[] = {
        {"Power off HotKey", 24656, "Ctrl+Shift+P"},
        {"Rebot HotKey", 24658, "Ctrl+Shift+R"},
        {"Log off HotKey", 24652, "Ctrl+Shift+L"},
        {"Suspend HotKey", 24659, "Ctrl+Shift+S"},
        {"Hibernate HotKey", 24648, "Ctrl+Shift+H"},
        {"Open CDROM", 0, "None"},
        {"Close CDROM", 0, "None"}};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& [caption, word, text] = hotkeys[i];
        EXPECT_EQ(ui.optionsTab->hotkeyBoxes[i]->text(), QString::fromLatin1(caption));
        EXPECT_FALSE(ui.optionsTab->hotkeyBoxes[i]->isChecked());
        EXPECT_EQ(ui.optionsTab->hotkeyEdits[i]->value(), word);
        EXPECT_EQ(ui.optionsTab->hotkeyEdits[i]->text(), QString::fromLatin1(text));
    }
    EXPECT_TRUE(ui.optionsTab->openDriveList->isHidden());
    EXPECT_TRUE(ui.optionsTab->closeDriveList->isHidden());

    // Each tab's Start/Stop pair starts with "Stop" pressed.
    for (auto [start, stop] : {std::pair{ui.countdownTab->start, ui.countdownTab->stop},
                               std::pair{ui.dateTimerTab->start, ui.dateTimerTab->stop},
                               std::pair{ui.cpuTimerTab->start, ui.cpuTimerTab->stop}}) {
        EXPECT_EQ(start->text(), QStringLiteral("Start"));
        EXPECT_EQ(stop->text(), QStringLiteral("Stop"));
        EXPECT_FALSE(start->isChecked());
        EXPECT_TRUE(stop->isChecked());
    }
    EXPECT_EQ(ui.applyButton->text(), QStringLiteral("Apply"));
    EXPECT_EQ(ui.cancelButton->text(), QStringLiteral("Cancel"));
}

TEST_F(MainWindowFixture, StatusBarPanels) {
    // Minimum widths and texts of the eight panels; nullptr skips the text check for panels that
    // show live values.
    const int widths[8] = {30, 75, 30, 63, 60, 60, 110, 50};
    const char* const captions[8] = {"Date",      nullptr, "Time", nullptr,
                                     "CPU Usage", nullptr, "",     ""};
    for (std::size_t i = 0; i < 8; ++i) {
        // At least the given width; wider where the panel's longest text needs it (the time
        // left's "00:00:00" with its frame; a larger font: see look_test).
        EXPECT_GE(ui.statusBar->panels[i]->width(), widths[i]) << i;
        EXPECT_LE(ui.statusBar->panels[i]->width(), widths[i] + 4) << i;
        if (captions[i] != nullptr) {
            EXPECT_EQ(ui.statusBar->panels[i]->text(), QString::fromLatin1(captions[i])) << i;
        }
    }
    // Shown, the status bar is written at once, not a second later.
    window.show();
    EXPECT_EQ(ui.statusBar->panels[1]->text(), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_FALSE(ui.statusBar->panels[3]->text().isEmpty());
    window.hide();
}

// A menu's captions, each with a mnemonic of its own marked in it; a screen reader reads the
// caption without the mark.
void expectMenuCaptions(QWidget* menu, const QStringList& captions) {
    // Each caption must hold exactly one ampersand, and the letter after it, lowercased, must
    // differ from every other item's in that menu. The accessible child at the same index must
    // read the caption without the ampersand: "&Exit" gives key e and name Exit.
    const QList<QAction*> items = menu->actions();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(items.size(), captions.size());
    // One accessible child per action, so children and items line up by index.
    ASSERT_EQ(face->childCount(), captions.size());
    QSet<QChar> keys;
    for (int i = 0; i < captions.size(); ++i) {
        const QString text = items[i]->text();
        EXPECT_EQ(QString(text).remove(u'&'), captions[i]);
        ASSERT_EQ(text.count(u'&'), 1) << text.toStdString();
        const QChar key = text.at(text.indexOf(u'&') + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys.insert(key);
        EXPECT_EQ(face->child(i)->text(QAccessible::Name), captions[i]);
    }
}

TEST_F(MainWindowFixture, MenuAndShortcuts) {
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    expectMenuCaptions(window.menuBar(), {"File", "Help"});
    expectMenuCaptions(menus[0]->menu(), {"Exit"});
    EXPECT_EQ(ui.menuExit->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(ui.menuReference->shortcut(), QKeySequence(Qt::Key_F1));
    expectMenuCaptions(menus[1]->menu(),
                       {"Reference", "Send e-mail to support", "Check for updates", "About..."});

    int exits = 0;
    // Counts emissions: exactly one exitChosen per trigger of Exit.
    QObject::connect(&window, &MainWindow::exitChosen, [&] { ++exits; });
    ui.menuExit->trigger();
    EXPECT_EQ(exits, 1);
}

TEST_F(MainWindowFixture, SideBarSectionsToggleAndLayOut) {
    EXPECT_TRUE(window.helpExpanded());
    EXPECT_TRUE(window.quickStartExpanded());
    EXPECT_EQ(ui.sideBar->quickStartPanel->y(), 112);  // Help body top 32 + height 65 + 15

    window.toggleHelp();
    EXPECT_FALSE(window.helpExpanded());
    EXPECT_TRUE(ui.sideBar->helpCollapsedArrow->isVisibleTo(&window));
    EXPECT_FALSE(ui.sideBar->helpExpandedArrow->isVisibleTo(&window));
    // With help collapsed, the quick start panel moves up from 112 to 47.
    EXPECT_EQ(ui.sideBar->quickStartPanel->y(), 47);

    // Clicking the header and calling toggleQuickStart both flip the section, and collapsing hides
    // all its links.
    ui.sideBar->quickStartHeader->click();
    EXPECT_FALSE(window.quickStartExpanded());
    for (LinkButton* link : ui.sideBar->quickStartLinks) {
        EXPECT_FALSE(link->isVisibleTo(&window));
    }
    EXPECT_TRUE(ui.sideBar->quickStartCollapsedArrow->isVisibleTo(&window));
    EXPECT_FALSE(ui.sideBar->quickStartExpandedArrow->isVisibleTo(&window));
    window.toggleQuickStart();
    EXPECT_TRUE(window.quickStartExpanded());
    EXPECT_TRUE(ui.sideBar->quickStartLinks[5]->isVisibleTo(&window));
}

// A screen reader's "Toggle" (or "Press") on a Start or Stop button does what a click does.
TEST_F(MainWindowFixture, AccessibleToggleOnStartAndStopClicksThem) {
    // Checks the accessible side first, a name equal to the button text and a checkable state,
    // then runs the action through the accessibility interface instead of a click.
    auto act = [](QPushButton* button, const QString& action) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), button->text());
        EXPECT_TRUE(face->state().checkable);
        face->actionInterface()->doAction(action);
    };
    act(ui.countdownTab->start, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_TRUE(ui.countdownTab->start->isChecked());
    // Start through accessibility arms the countdown and saves exactly once.
    EXPECT_EQ(settings.calls.filter(QStringLiteral("saveOnStart")).size(), 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(ui.countdownTab->start)->state().checked);

    // Stop on another tab ends the countdown as well.
    act(ui.dateTimerTab->stop, QAccessibleActionInterface::toggleAction());  // Stop on the date tab
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_TRUE(ui.dateTimerTab->stop->isChecked());

    // Press on the unchecked Start arms the countdown again, as Toggle did.
    act(ui.countdownTab->start, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
}

// Moves the pointer onto `widget` at `pos`: the enter and move events a desktop would send.
void pointAt(QWidget* widget, QPoint pos) {
    // Both events go straight to the widget through sendEvent, so hover handling runs at once,
    // with no event loop and no real pointer.
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QEnterEvent enter(local, local, global);
    QApplication::sendEvent(widget, &enter);
    QMouseEvent move(QEvent::MouseMove, local, local, global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// How many pixels of a grab of `widget` have exactly `color`.
int pixelsOf(QWidget* widget, const QColor& color) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Exact matches only; blended pixels at glyph edges are not counted.
            count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
        }
    }
    return count;
}

// What a person sees: the link drawn in its plain colour, lighter and underlined under the
// pointer (the underline is a solid line of the hover colour as wide as the text).
TEST_F(MainWindowFixture, LinksLightenAndUnderlineUnderThePointer) {
    LinkButton* link = ui.sideBar->quickStartLinks[0];
    EXPECT_EQ(link->text(), QStringLiteral("in 15 minuts"));
    const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
    // Not hovered, no pixel has the hover colour; the plain-colour count is kept to check that
    // leaving restores it.
    EXPECT_EQ(pixelsOf(link, LinkButton::hoverColor()), 0);
    const int plainUnderline = pixelsOf(link, LinkButton::plainColor());

    pointAt(link, QPoint(4, link->height() / 2));
    EXPECT_TRUE(link->isHovered());
    // An underline as wide as the text gives about one hover pixel per text column; 4 columns are
    // allowed for the line's ends.
    EXPECT_GE(pixelsOf(link, LinkButton::hoverColor()), textWidth - 4);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_FALSE(link->isHovered());
    EXPECT_EQ(pixelsOf(link, LinkButton::hoverColor()), 0);
    EXPECT_EQ(pixelsOf(link, LinkButton::plainColor()), plainUnderline);

    // A header lightens without an underline: no row of the hover colour as wide as its text.
    pointAt(ui.sideBar->quickStartHeader, QPoint(20, ui.sideBar->quickStartHeader->height() / 2));
    EXPECT_TRUE(ui.sideBar->quickStartHeader->isHovered());
    const QImage header = ui.sideBar->quickStartHeader->grab().toImage();
    const int headerText = ui.sideBar->quickStartHeader->fontMetrics().horizontalAdvance(
        ui.sideBar->quickStartHeader->text().trimmed());
    EXPECT_GT(pixelsOf(ui.sideBar->quickStartHeader, LinkButton::hoverColor()), 0);
    // Counts runs of hover pixels along each row, reset at any other colour; an underline would
    // give a run near the text width, so any run reaching a third of it fails.
    for (int y = 0; y < header.height(); ++y) {
        int run = 0;
        for (int x = 0; x < header.width(); ++x) {
            const bool hover = header.pixelColor(x, y).rgb() == LinkButton::hoverColor().rgb();
            run = hover ? run + 1 : 0;
            EXPECT_LT(run, headerText / 3) << "an underline in row " << y;
        }
    }
}

// A link takes clicks and the pointer on its text only, not on the blank rest of its row.
TEST_F(MainWindowFixture, PresetLinksReactOnTheirTextOnly) {
    LinkButton* link = ui.sideBar->quickStartLinks[5];  // "in 4 hours"
    // 2 pixels past the measured text; the first click lands 30 pixels beyond that, which must
    // still be inside the link.
    const int textEnd = link->fontMetrics().horizontalAdvance(link->text()) + 2;
    ASSERT_LT(textEnd + 30, link->width());
    pointAt(link, QPoint(textEnd + 30, link->height() / 2));
    EXPECT_FALSE(link->isHovered());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(textEnd + 30, link->height() / 2));
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_TRUE(settings.calls.filter(QStringLiteral("saveOnStart")).isEmpty());

    // 6 pixels before the text end, on the text: this click picks the four-hour preset and arms
    // the countdown.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(textEnd - 6, link->height() / 2));
    EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
    EXPECT_EQ(ui.countdownTab->duration->time(), QTime(4, 0, 0));
}

// The header label, its picture and both arrows toggle the section; only the panel's own
// background recolours it, not a click on its body or links.
TEST_F(MainWindowFixture, QuickStartHeaderPartsToggleAndOnlyTheBackgroundRecolours) {
    const QColor panelColor = ui.sideBar->quickStartPanel->palette().color(QPalette::Window);
    // Clicks on the body and near the right end of the first link must leave the panel's colour
    // and the expanded state alone.
    const QPoint bodySpot(10, 100);
    ASSERT_EQ(ui.sideBar->quickStartPanel->childAt(bodySpot), ui.sideBar->quickStartBody);
    QTest::mouseClick(ui.sideBar->quickStartBody, Qt::LeftButton, {},
                      ui.sideBar->quickStartBody->mapFrom(ui.sideBar->quickStartPanel, bodySpot));
    QTest::mouseClick(ui.sideBar->quickStartLinks[0], Qt::LeftButton, {},
                      QPoint(ui.sideBar->quickStartLinks[0]->width() - 3, 5));
    EXPECT_EQ(ui.sideBar->quickStartPanel->palette().color(QPalette::Window), panelColor);
    EXPECT_TRUE(window.quickStartExpanded());

    // The body's frame leaves a strip of the panel itself at its left edge.
    ASSERT_EQ(ui.sideBar->quickStartPanel->childAt(QPoint(0, 60)), nullptr);
    // x 0 hits the panel itself, not a child, so this click recolours it.
    QTest::mouseClick(ui.sideBar->quickStartPanel, Qt::LeftButton, {}, QPoint(0, 60));
    EXPECT_NE(ui.sideBar->quickStartPanel->palette().color(QPalette::Window), panelColor);

    // Arrow (expanded), arrow (collapsed), header picture, header label: each toggles.
    QWidget* arrowOpen = ui.sideBar->quickStartExpandedArrow;
    QWidget* arrowClosed = ui.sideBar->quickStartCollapsedArrow;
    // Each target must flip the state. The order matters: the expanded arrow's click collapses the
    // section, which makes the collapsed arrow visible for the next click.
    for (QWidget* target :
         {arrowOpen, arrowClosed, static_cast<QWidget*>(ui.sideBar->quickStartHeaderPicture),
          static_cast<QWidget*>(ui.sideBar->quickStartHeader)}) {
        const bool before = window.quickStartExpanded();
        ASSERT_TRUE(target->isVisibleTo(&window)) << target->objectName().toStdString();
        QPoint spot = target->rect().center();
        if (target == ui.sideBar->quickStartHeaderPicture) {
            // The assertion makes sure that spot resolves to the picture, not to the label.
            spot = QPoint(target->width() - 1, target->height() - 1);  // beside the label
            ASSERT_EQ(ui.sideBar->quickStartPanel->childAt(
                          target->mapTo(ui.sideBar->quickStartPanel, spot)),
                      ui.sideBar->quickStartHeaderPicture);
        }
        QTest::mouseClick(target, Qt::LeftButton, {}, spot);
        EXPECT_NE(window.quickStartExpanded(), before) << target->objectName().toStdString();
    }
}

TEST_F(MainWindowFixture, PresetsHibernateAndSaveThePreviousSelection) {
    const char* const times[6] = {"00:15:00", "00:30:00", "01:00:00",
                                  "02:00:00", "03:00:00", "04:00:00"};
    const char* const captions[6] = {"in 15 minuts", "in 30 minuts", "in 1 hour",
                                     "in 2 hours",   "in 3 hours",   "in 4 hours"};
    for (std::size_t i = 0; i < 6; ++i) {
        // Restart checked and Stop pressed before each click, so every preset must save that
        // previous selection and then switch to Hibernate.
        ui.countdownTab->actions[1]->setChecked(true);  // "Restart" before the click
        ui.countdownTab->stop->setChecked(true);
        EXPECT_EQ(ui.sideBar->quickStartLinks[i]->text(), QString::fromLatin1(captions[i]));
        ui.sideBar->quickStartLinks[i]->click();
        EXPECT_EQ(ui.countdownTab->duration->time().toString(QStringLiteral("HH:mm:ss")),
                  QString::fromLatin1(times[i]));
        EXPECT_EQ(settings.selectionWhenSaved, ActionKind::Reboot);
        EXPECT_EQ(ui.countdownTab->selectedAction(), ActionKind::Hibernate);
        EXPECT_EQ(engine.countdown().action(), ActionKind::Hibernate);
        EXPECT_TRUE(ui.countdownTab->start->isChecked());
        EXPECT_FALSE(ui.countdownTab->stop->isChecked());
        EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown));
    }
    // The last preset is four hours, so one second later 03:59:59 is left.
    countdownSecond();
    EXPECT_EQ(ui.statusBar->panels[6]->text(), QStringLiteral("Hibernate in"));
    EXPECT_EQ(ui.statusBar->panels[7]->text(), QStringLiteral("03:59:59"));
}

// The tabs show what the engine holds, whoever armed it: a script's countdown shows on the
// countdown tab, and is saved as the tab's Start would save it.
TEST_F(MainWindowFixture, TheTabsShowWhatTheEngineArmsWhoeverArmsIt) {
    // A script arms 90 seconds with Reboot; the tab shows 00:01:30, and the TimerStart save
    // records that duration and action.
    ASSERT_FALSE(engine.arm(Arming::countdown(90, ActionKind::Reboot, Arming::Origin::Script)));
    EXPECT_EQ(ui.countdownTab->duration->time(), QTime(0, 1, 30));
    EXPECT_EQ(ui.countdownTab->selectedAction(), ActionKind::Reboot);
    EXPECT_TRUE(ui.countdownTab->start->isChecked());
    EXPECT_EQ(settings.durationWhenSaved, QTime(0, 1, 30));
    EXPECT_EQ(settings.selectionWhenSaved, ActionKind::Reboot);
    // One second later the panels show the action and 00:01:29.
    countdownSecond();
    EXPECT_EQ(ui.statusBar->panels[6]->text(), QStringLiteral("Reboot in"));
    EXPECT_EQ(ui.statusBar->panels[7]->text(), QStringLiteral("00:01:29"));

    // Another action chosen on the tab: what is armed follows.
    ui.countdownTab->actions[3]->setChecked(true);
    EXPECT_EQ(engine.countdown().action(), ActionKind::Suspend);

    // Two days, 2 × 86 400 000 ms, after the fake wall clock.
    const qint64 moment = clocks.wall.ms + 2 * 86'400'000;
    ASSERT_FALSE(engine.arm(Arming::at(moment, ActionKind::LogOff, Arming::Origin::Script)));
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment).toLocalTime();
    EXPECT_EQ(ui.dateTimerTab->date->date(), local.date());
    // The expected time drops the milliseconds of the moment.
    EXPECT_EQ(ui.dateTimerTab->time->time(),
              QTime(local.time().hour(), local.time().minute(), local.time().second()));
    EXPECT_EQ(ui.dateTimerTab->selectedAction(), ActionKind::LogOff);
    EXPECT_TRUE(ui.dateTimerTab->start->isChecked());
    EXPECT_TRUE(ui.countdownTab->start->isChecked()) << "the date timer ends nothing";
    // Postponed: the tab shows the new moment; the countdown's tab keeps its duration.
    ASSERT_TRUE(engine.postponeArmed(15 * 60'000));
    const QDateTime later = local.addSecs(15 * 60);
    EXPECT_EQ(ui.dateTimerTab->time->time(),
              QTime(later.time().hour(), later.time().minute(), later.time().second()));
    EXPECT_EQ(ui.dateTimerTab->date->date(), later.date());
    EXPECT_EQ(ui.countdownTab->duration->time(), QTime(0, 1, 30));

    // Seven idle minutes at 15 percent load, as the spin boxes then show.
    ASSERT_FALSE(
        engine.arm(Arming::cpuIdle({7, 15}, ActionKind::Hibernate, Arming::Origin::Script)));
    EXPECT_EQ(ui.cpuTimerTab->idleMinutes->value(), 7);
    EXPECT_EQ(ui.cpuTimerTab->loadPercent->value(), 15);
    EXPECT_EQ(settings.cpuMinutesWhenSaved, 7);
    EXPECT_TRUE(ui.cpuTimerTab->start->isChecked());
    EXPECT_TRUE(ui.countdownTab->stop->isChecked()) << "ended by the CPU timer";
    EXPECT_TRUE(ui.dateTimerTab->stop->isChecked());
    // The engine's condition follows a change in the tab's load box at once.
    ui.cpuTimerTab->loadPercent->setValue(40);  // the tab's condition follows into the engine
    EXPECT_EQ(engine.cpuIdle().condition(), (CpuIdleCondition{7, 40}));

    engine.stopAll();
    EXPECT_TRUE(ui.cpuTimerTab->stop->isChecked());
    EXPECT_TRUE(ui.statusBar->panels[6]->text().isEmpty());
    // Two TimerStart saves, the script countdown and the CPU-idle arming.
    EXPECT_EQ(settings.calls.count(QStringLiteral("saveOnStart")), 2) << "the date saves nothing";
}

// The options the engine reads are the Options tab's, as it shows them now.
TEST_F(MainWindowFixture, TheEngineReadsTheOptionsAsTheTabShowsThem) {
    // The options are read from the boxes as they are at that moment, with no Apply.
    EXPECT_EQ(engine.options(), (TriggerOptions{true, true, false}));
    ui.optionsTab->warningBox->setChecked(false);
    ui.optionsTab->forceCloseBox->setChecked(false);
    ui.optionsTab->timeLeftBox->setChecked(true);
    EXPECT_EQ(engine.options(), (TriggerOptions{false, false, true}));
}

TEST_F(MainWindowFixture, CountdownThroughTheWindowFiresWithTheLiveForceFlag) {
    // Two seconds with the default Power off action; the force-close box is cleared between the
    // two ticks, and the action still fires on the second.
    ui.countdownTab->duration->setTime(QTime(0, 0, 2));
    ui.countdownTab->start->click();
    EXPECT_TRUE(ui.countdownTab->start->isChecked());
    countdownSecond();
    ui.optionsTab->forceCloseBox->setChecked(false);  // no Apply needed
    countdownSecond();
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("PowerOff")});
    EXPECT_TRUE(ui.statusBar->panels[6]->text().isEmpty());
    EXPECT_TRUE(ui.statusBar->panels[7]->text().isEmpty());
    // Start shows pressed only while its trigger runs.
    EXPECT_FALSE(ui.countdownTab->start->isChecked());
    EXPECT_TRUE(ui.countdownTab->stop->isChecked());
}

TEST_F(MainWindowFixture, AStartShowsPressedOnlyWhileItsOwnTriggerRuns) {
    // Starting the countdown ends the CPU timer, starting the CPU timer ends both the countdown
    // and the date timer, and the date timer runs beside the countdown.
    ui.cpuTimerTab->start->click();  // the CPU-idle timer
    ASSERT_TRUE(ui.cpuTimerTab->start->isChecked());
    ui.countdownTab->start->click();  // ends it
    EXPECT_FALSE(ui.cpuTimerTab->start->isChecked());
    EXPECT_TRUE(ui.cpuTimerTab->stop->isChecked());

    // A day after the fake clock, so the date timer's moment lies ahead.
    ui.dateTimerTab->date->setDate(
        QDateTime::fromMSecsSinceEpoch(clocks.wall.ms).date().addDays(1));
    ui.dateTimerTab->start->click();  // the date timer runs beside the countdown
    EXPECT_TRUE(ui.dateTimerTab->start->isChecked());
    EXPECT_TRUE(ui.countdownTab->start->isChecked());
    ui.cpuTimerTab->start->click();  // ends both
    EXPECT_TRUE(ui.countdownTab->stop->isChecked());
    EXPECT_TRUE(ui.dateTimerTab->stop->isChecked());
    // Leaves no trigger armed at the end.
    ui.cpuTimerTab->stop->click();
}

TEST_F(MainWindowFixture, StopOnAnyTabStopsTheCountdown) {
    // Each pass starts a countdown, lets a second go by so the status shows it, then stops from
    // one tab; the status panel must then be empty.
    for (QPushButton* stop : {ui.countdownTab->stop, ui.dateTimerTab->stop, ui.cpuTimerTab->stop}) {
        ui.countdownTab->start->click();
        countdownSecond();
        stop->click();
        EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
        EXPECT_TRUE(ui.statusBar->panels[6]->text().isEmpty());
    }
}

TEST_F(MainWindowFixture, TimersAtCreationAndTheOneShotApply) {
    // A 2-second one-shot timer is running at creation with nothing armed; calling its slot
    // directly stops it and applies once.
    EXPECT_TRUE(ui.applyAfterStartTimer->isActive());
    EXPECT_EQ(ui.applyAfterStartTimer->interval(), 2000);
    EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown));
    window.onApplyAfterStart();
    EXPECT_FALSE(ui.applyAfterStartTimer->isActive());
    EXPECT_EQ(settings.calls.count(QStringLiteral("apply")), 1);
}

TEST_F(MainWindowFixture, CloseAndMinimiseOnlyHide) {
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.close());  // the close box is refused and the window hides
    EXPECT_FALSE(window.isVisible());

    window.show();
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();  // the hide is queued behind the state change
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowFixture, WithoutATrayCloseAndMinimiseKeepTheWindowInTheListAndSaySoOnce) {
    // A tray presence the test switches: with it off, close, minimise and Cancel only minimise,
    // and the note about running on appears.
    struct SwitchedTray : TrayPresence {
        bool shown = false;
        bool trayShown() const override { return shown; }
    } tray;
    window.setTrayPresence(&tray);
    EXPECT_TRUE(ui.keptRunningNote->isHidden());

    EXPECT_FALSE(window.close());  // refused, and minimised instead of hidden
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(ui.keptRunningNote->isHidden());
    EXPECT_FALSE(ui.keptRunningNote->text().isEmpty());

    window.showNormal();
    window.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible()) << "the title bar's minimise button too";
    ui.cancelButton->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isVisible()) << "and Cancel";

    // A tray that appears since brings the hiding back.
    tray.shown = true;
    window.showNormal();
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowFixture, CancelReloadsAndHides) {
    ui.cancelButton->click();
    EXPECT_TRUE(settings.calls.contains(QStringLiteral("reload")));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowFixture, RealCloseSavesTheWindowStateThenSaysTheProgramEnds) {
    QStringList calls;
    // Copies the recorded calls when closedForReal fires, so the list shows what was saved before
    // the signal.
    QObject::connect(&window, &MainWindow::closedForReal, [&] { calls = settings.calls; });
    window.closeForReal();
    // Saved first, then the program is told to end.
    ASSERT_FALSE(calls.isEmpty());
    // The window state is the last thing saved before the signal.
    EXPECT_EQ(calls.last(), QStringLiteral("saveWindowState"));
}

}  // namespace
}  // namespace halvane
