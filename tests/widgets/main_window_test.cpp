#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "app/main_window.h"
#include "support/fake_clocks.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::FakeMessageBox;
using testing::FakePower;

// Records the countdown selection at the moment the settings are saved.
class RecordingSettings : public FormSettings {
  public:
    QStringList calls;
    std::optional<ActionKind> selectionWhenSaved;
    void loadBeforeDriveLists(MainWindow& w) override {
        calls << "loadBefore";
        w.show();
    }
    void loadAfterDriveLists(MainWindow&) override { calls << "loadAfter"; }
    void ApplySettings(MainWindow&) override { calls << "apply"; }
    void SaveOnTimerStart(MainWindow& w) override {
        calls << "saveOnStart";
        selectionWhenSaved = w.countdownAction();
    }
    void ReloadSettings(MainWindow&) override { calls << "reload"; }
    void SaveWindowState(MainWindow&) override { calls << "saveWindowState"; }
};

struct MainWindowFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    RecordingSettings settings;
    FakeClocks clocks;
    MainWindow window{executor, &settings, nullptr, nullptr, nullptr, {&clocks.wall, &clocks.boot}};
    MainFormControls& ui = window.controls();

    // A second goes by, then the countdown's timer ticks.
    void countdownSecond() {
        clocks.pass(1000);
        window.CountDownTimerTimer();
    }

    template <typename T>
    T* child(const char* name) {
        return window.findChild<T*>(QLatin1String(name));
    }
};

TEST_F(MainWindowFixture, FrameTitleAndTabs) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Halvane"));
    EXPECT_EQ(window.minimumSize(), QSize(741, 463));
    EXPECT_EQ(window.maximumSize(), QSize(741, 463));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    const QStringList tabs = {"CountDown Timer", "Timer of system time", "CPU Timer", "Options"};
    ASSERT_EQ(ui.PageControl1->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ui.PageControl1->tabText(i), tabs[i]);
    }
    EXPECT_EQ(ui.PageControl1->currentIndex(), 3);
    EXPECT_EQ(settings.calls, (QStringList{"loadBefore", "loadAfter"}));
}

TEST_F(MainWindowFixture, ActionGroupsOnEveryTriggerTab) {
    const QStringList captions = {"Power off", "Restart",           "Log off",    "Suspend",
                                  "Hibernate", "Power off monitor", "Alarm clock"};
    const std::pair<const char*, int> tabs[] = {{"RBC", 1}, {"RadioButton", 1}, {"RadioButton", 8}};
    for (const auto& [prefix, first] : tabs) {
        for (int i = 0; i < 7; ++i) {
            const QString name = QString::fromLatin1(prefix) + QString::number(first + i);
            auto* button = window.findChild<QRadioButton*>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            EXPECT_EQ(button->text(), captions[i]);
            EXPECT_EQ(button->isChecked(), i == 0) << name.toStdString();
            EXPECT_EQ(button->isHidden(), i == 6) << name.toStdString();
        }
    }
    // On screen "Power off monitor" stands above "Hibernate".
    QLayout* column = ui.RBC[0]->parentWidget()->layout();
    EXPECT_LT(column->indexOf(ui.RBC[5]), column->indexOf(ui.RBC[4]));
}

TEST_F(MainWindowFixture, ControlDefaults) {
    EXPECT_EQ(ui.DateTimePicker2->time(), QTime(1, 0, 0));
    EXPECT_EQ(ui.DateTimePicker1->date(), QDate::currentDate());
    const int secsAhead = QTime::currentTime().secsTo(ui.DateTimePicker3->time());
    EXPECT_TRUE(std::abs(secsAhead - 3600) < 5 || std::abs(secsAhead + 82800) < 5) << secsAhead;
    EXPECT_EQ(ui.ProcessEditMinute->value(), 1);
    EXPECT_EQ(ui.ProcessEditMinute->minimum(), 1);
    EXPECT_EQ(ui.ProcessEditProcMin->value(), 10);
    EXPECT_EQ(ui.ProcessEditProcMin->minimum(), 1);

    const std::tuple<QCheckBox*, const char*, bool> options[] = {
        {ui.CheckBox1, "Automatically load when Windows starts.", true},
        {ui.CheckBox2, "Always start in system tray only.", false},
        {ui.CheckBox3, "Display the left time.", false},
        {ui.CheckBox5, "Force open programs to close.", true},
        {ui.CheckBox6, "Show warning window before action.", true},
    };
    for (const auto& [box, caption, checked] : options) {
        EXPECT_EQ(box->text(), QString::fromLatin1(caption));
        EXPECT_EQ(box->isChecked(), checked) << caption;
    }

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
        EXPECT_EQ(ui.CB[i]->text(), QString::fromLatin1(caption));
        EXPECT_FALSE(ui.CB[i]->isChecked());
        EXPECT_EQ(ui.HK[i]->value(), word);
        EXPECT_EQ(ui.HK[i]->text(), QString::fromLatin1(text));
    }
    EXPECT_TRUE(ui.ComboBox1->isHidden());
    EXPECT_TRUE(ui.ComboBox2->isHidden());

    // Each tab's Start/Stop pair starts with "Stop" pressed.
    for (auto [start, stop] : {std::pair{ui.CountButtonStart, ui.CountButtonStop},
                               std::pair{ui.SpeedButton1, ui.SpeedButton2},
                               std::pair{ui.SpeedButton3, ui.SpeedButton4}}) {
        EXPECT_EQ(start->text(), QStringLiteral("Start"));
        EXPECT_EQ(stop->text(), QStringLiteral("Stop"));
        EXPECT_FALSE(start->isChecked());
        EXPECT_TRUE(stop->isChecked());
    }
    EXPECT_EQ(ui.BitBtn2->text(), QStringLiteral("Apply"));
    EXPECT_EQ(ui.BitBtn1->text(), QStringLiteral("Cancel"));
}

TEST_F(MainWindowFixture, StatusBarPanels) {
    const int widths[8] = {30, 75, 30, 63, 60, 60, 110, 50};
    const char* const captions[8] = {"Date",      nullptr, "Time", nullptr,
                                     "CPU Usage", nullptr, "",     ""};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(ui.StatusPanel[i]->width(), widths[i]) << i;
        if (captions[i] != nullptr) {
            EXPECT_EQ(ui.StatusPanel[i]->text(), QString::fromLatin1(captions[i])) << i;
        }
    }
    // Shown, the status bar is written at once, not a second later.
    window.show();
    EXPECT_EQ(ui.StatusPanel[1]->text(), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_FALSE(ui.StatusPanel[3]->text().isEmpty());
    window.hide();
}

TEST_F(MainWindowFixture, MenuAndShortcuts) {
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("Help"));
    EXPECT_EQ(ui.menuExit->text(), QStringLiteral("Exit"));
    EXPECT_EQ(ui.menuExit->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(ui.menuReference->shortcut(), QKeySequence(Qt::Key_F1));
    const QStringList help = {"Reference", "Send e-mail to support", "Check for updates",
                              "About..."};
    const QList<QAction*> items = menus[1]->menu()->actions();
    ASSERT_EQ(items.size(), help.size());
    for (int i = 0; i < help.size(); ++i) {
        EXPECT_EQ(items[i]->text(), help[i]);
    }

    int exits = 0;
    MainWindowPeers peers;
    peers.exitProgram = [&] { ++exits; };
    window.setPeers(peers);
    ui.menuExit->trigger();
    EXPECT_EQ(exits, 1);
}

TEST_F(MainWindowFixture, SideBarSectionsToggleAndLayOut) {
    EXPECT_TRUE(window.helpExpanded());
    EXPECT_TRUE(window.quickStartExpanded());
    EXPECT_EQ(ui.Panel1->y(), 112);  // Help body top 32 + height 65 + 15

    window.Label2Click();
    EXPECT_FALSE(window.helpExpanded());
    EXPECT_TRUE(ui.vn1->isVisibleTo(&window));
    EXPECT_FALSE(ui.vv1->isVisibleTo(&window));
    EXPECT_EQ(ui.Panel1->y(), 47);

    ui.Label8->click();
    EXPECT_FALSE(window.quickStartExpanded());
    for (LinkButton* link : ui.LA) {
        EXPECT_FALSE(link->isVisibleTo(&window));
    }
    EXPECT_TRUE(ui.vvv1->isVisibleTo(&window));
    EXPECT_FALSE(ui.vnvn1->isVisibleTo(&window));
    window.Label8Click();
    EXPECT_TRUE(window.quickStartExpanded());
    EXPECT_TRUE(ui.LA[5]->isVisibleTo(&window));
}

// A screen reader's "Toggle" (or "Press") on a Start or Stop button does what a click does.
TEST_F(MainWindowFixture, AccessibleToggleOnStartAndStopClicksThem) {
    auto act = [](QPushButton* button, const QString& action) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), button->text());
        EXPECT_TRUE(face->state().checkable);
        face->actionInterface()->doAction(action);
    };
    act(ui.CountButtonStart, QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(ui.CountDownTimer->isActive());
    EXPECT_TRUE(ui.CountButtonStart->isChecked());
    EXPECT_EQ(settings.calls.filter(QStringLiteral("saveOnStart")).size(), 1);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(ui.CountButtonStart)->state().checked);

    act(ui.SpeedButton2, QAccessibleActionInterface::toggleAction());  // Stop on the date tab
    EXPECT_FALSE(ui.CountDownTimer->isActive());
    EXPECT_TRUE(ui.SpeedButton2->isChecked());

    act(ui.CountButtonStart, QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(ui.CountDownTimer->isActive());
}

// Moves the pointer onto `widget` at `pos`: the enter and move events a desktop would send.
void pointAt(QWidget* widget, QPoint pos) {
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
            count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
        }
    }
    return count;
}

// What a person sees: the link drawn in its plain colour, lighter and underlined under the
// pointer (the underline is a solid line of the hover colour as wide as the text).
TEST_F(MainWindowFixture, LinksLightenAndUnderlineUnderThePointer) {
    LinkButton* link = ui.LA[0];
    EXPECT_EQ(link->text(), QStringLiteral("in 15 minuts"));
    const int textWidth = link->fontMetrics().horizontalAdvance(link->text());
    EXPECT_EQ(pixelsOf(link, LinkButton::hoverColor()), 0);
    const int plainUnderline = pixelsOf(link, LinkButton::plainColor());

    pointAt(link, QPoint(4, link->height() / 2));
    EXPECT_TRUE(link->isHovered());
    EXPECT_GE(pixelsOf(link, LinkButton::hoverColor()), textWidth - 4);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_FALSE(link->isHovered());
    EXPECT_EQ(pixelsOf(link, LinkButton::hoverColor()), 0);
    EXPECT_EQ(pixelsOf(link, LinkButton::plainColor()), plainUnderline);

    // A header lightens without an underline: no row of the hover colour as wide as its text.
    pointAt(ui.Label8, QPoint(20, ui.Label8->height() / 2));
    EXPECT_TRUE(ui.Label8->isHovered());
    const QImage header = ui.Label8->grab().toImage();
    const int headerText = ui.Label8->fontMetrics().horizontalAdvance(ui.Label8->text().trimmed());
    EXPECT_GT(pixelsOf(ui.Label8, LinkButton::hoverColor()), 0);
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
    LinkButton* link = ui.LA[5];  // "in 4 hours"
    const int textEnd = link->fontMetrics().horizontalAdvance(link->text()) + 2;
    ASSERT_LT(textEnd + 30, link->width());
    pointAt(link, QPoint(textEnd + 30, link->height() / 2));
    EXPECT_FALSE(link->isHovered());
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(textEnd + 30, link->height() / 2));
    EXPECT_FALSE(ui.CountDownTimer->isActive());
    EXPECT_TRUE(settings.calls.filter(QStringLiteral("saveOnStart")).isEmpty());

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(textEnd - 6, link->height() / 2));
    EXPECT_TRUE(ui.CountDownTimer->isActive());
    EXPECT_EQ(ui.DateTimePicker2->time(), QTime(4, 0, 0));
}

// The header label, its picture and both arrows toggle the section; only the panel's own
// background recolours it, not a click on its body or links.
TEST_F(MainWindowFixture, QuickStartHeaderPartsToggleAndOnlyTheBackgroundRecolours) {
    const QColor panelColor = ui.Panel1->palette().color(QPalette::Window);
    const QPoint bodySpot(10, 100);
    ASSERT_EQ(ui.Panel1->childAt(bodySpot), ui.Image16);
    QTest::mouseClick(ui.Image16, Qt::LeftButton, {}, ui.Image16->mapFrom(ui.Panel1, bodySpot));
    QTest::mouseClick(ui.LA[0], Qt::LeftButton, {}, QPoint(ui.LA[0]->width() - 3, 5));
    EXPECT_EQ(ui.Panel1->palette().color(QPalette::Window), panelColor);
    EXPECT_TRUE(window.quickStartExpanded());

    // The body's frame leaves a strip of the panel itself at its left edge.
    ASSERT_EQ(ui.Panel1->childAt(QPoint(0, 60)), nullptr);
    QTest::mouseClick(ui.Panel1, Qt::LeftButton, {}, QPoint(0, 60));
    EXPECT_NE(ui.Panel1->palette().color(QPalette::Window), panelColor);

    // Arrow (expanded), arrow (collapsed), header picture, header label: each toggles.
    QWidget* arrowOpen = ui.vnvn1;
    QWidget* arrowClosed = ui.vvv1;
    for (QWidget* target : {arrowOpen, arrowClosed, static_cast<QWidget*>(ui.Image20),
                            static_cast<QWidget*>(ui.Label8)}) {
        const bool before = window.quickStartExpanded();
        ASSERT_TRUE(target->isVisibleTo(&window)) << target->objectName().toStdString();
        QPoint spot = target->rect().center();
        if (target == ui.Image20) {
            spot = QPoint(target->width() - 1, target->height() - 1);  // beside the label
            ASSERT_EQ(ui.Panel1->childAt(target->mapTo(ui.Panel1, spot)), ui.Image20);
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
        ui.RBC[1]->setChecked(true);  // "Restart" before the click
        ui.CountButtonStop->setChecked(true);
        EXPECT_EQ(ui.LA[i]->text(), QString::fromLatin1(captions[i]));
        ui.LA[i]->click();
        EXPECT_EQ(ui.DateTimePicker2->time().toString(QStringLiteral("HH:mm:ss")),
                  QString::fromLatin1(times[i]));
        EXPECT_EQ(settings.selectionWhenSaved, ActionKind::Reboot);
        EXPECT_EQ(window.countdownAction(), ActionKind::Hibernate);
        EXPECT_TRUE(ui.CountButtonStart->isChecked());
        EXPECT_FALSE(ui.CountButtonStop->isChecked());
        EXPECT_TRUE(ui.CountDownTimer->isActive());
    }
    countdownSecond();
    EXPECT_EQ(ui.StatusPanel[6]->text(), QStringLiteral("Hibernate in"));
    EXPECT_EQ(ui.StatusPanel[7]->text(), QStringLiteral("03:59:59"));
}

TEST_F(MainWindowFixture, CountdownThroughTheWindowFiresWithTheLiveForceFlag) {
    ui.DateTimePicker2->setTime(QTime(0, 0, 2));
    ui.CountButtonStart->click();
    EXPECT_TRUE(ui.CountButtonStart->isChecked());
    countdownSecond();
    ui.CheckBox5->setChecked(false);  // no Apply needed
    countdownSecond();
    EXPECT_EQ(power.effects(), QStringList{QStringLiteral("ExitWindowsEx(8,0)")});
    EXPECT_TRUE(ui.StatusPanel[6]->text().isEmpty());
    EXPECT_TRUE(ui.StatusPanel[7]->text().isEmpty());
    // Start shows pressed only while its trigger runs.
    EXPECT_FALSE(ui.CountButtonStart->isChecked());
    EXPECT_TRUE(ui.CountButtonStop->isChecked());
}

TEST_F(MainWindowFixture, AStartShowsPressedOnlyWhileItsOwnTriggerRuns) {
    ui.SpeedButton3->click();  // the CPU-idle timer
    ASSERT_TRUE(ui.SpeedButton3->isChecked());
    ui.CountButtonStart->click();  // ends it
    EXPECT_FALSE(ui.SpeedButton3->isChecked());
    EXPECT_TRUE(ui.SpeedButton4->isChecked());

    ui.DateTimePicker1->setDate(QDateTime::fromMSecsSinceEpoch(clocks.wall.ms).date().addDays(1));
    ui.SpeedButton1->click();  // the date timer runs beside the countdown
    EXPECT_TRUE(ui.SpeedButton1->isChecked());
    EXPECT_TRUE(ui.CountButtonStart->isChecked());
    ui.SpeedButton3->click();  // ends both
    EXPECT_TRUE(ui.CountButtonStop->isChecked());
    EXPECT_TRUE(ui.SpeedButton2->isChecked());
    ui.SpeedButton4->click();
    ui.Timer6->stop();
}

TEST_F(MainWindowFixture, StopOnAnyTabStopsTheCountdown) {
    for (QPushButton* stop : {ui.CountButtonStop, ui.SpeedButton2, ui.SpeedButton4}) {
        ui.CountButtonStart->click();
        countdownSecond();
        stop->click();
        EXPECT_FALSE(ui.CountDownTimer->isActive());
        EXPECT_TRUE(ui.StatusPanel[6]->text().isEmpty());
        EXPECT_TRUE(ui.Timer6->isActive());
        ui.Timer6->stop();
    }
}

TEST_F(MainWindowFixture, TimersAtCreationAndTheOneShotApply) {
    EXPECT_TRUE(ui.Timer5->isActive());
    EXPECT_EQ(ui.Timer5->interval(), 2000);
    EXPECT_FALSE(ui.Timer6->isActive());
    EXPECT_EQ(ui.Timer6->interval(), 1500);
    EXPECT_FALSE(ui.CountDownTimer->isActive());
    window.Timer5Timer();
    EXPECT_FALSE(ui.Timer5->isActive());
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

TEST_F(MainWindowFixture, CancelReloadsAndHides) {
    ui.BitBtn1->click();
    EXPECT_TRUE(settings.calls.contains(QStringLiteral("reload")));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowFixture, RealCloseSavesTheWindowStateAndClosesTheTrayHost) {
    int trayClosed = 0;
    MainWindowPeers peers;
    peers.closeTrayHost = [&] { ++trayClosed; };
    window.setPeers(peers);
    window.FormClose();
    EXPECT_EQ(settings.calls.last(), QStringLiteral("saveWindowState"));
    EXPECT_EQ(trayClosed, 1);
}

}  // namespace
}  // namespace halvane
