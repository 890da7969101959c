// The help and link commands as the windows wire them: the main window's menu, side panel, tab
// buttons and pictures; the tray items; the About and tip windows shown from the tray.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>

#include "actions/action_executor.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/tray_host.h"
#include "dialogs/about_window.h"
#include "dialogs/help_pages.h"
#include "dialogs/tip_window.h"
#include "dialogs/wrapped_link.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"
#include "support/recording_shell.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

using testing::FakeMessageBox;
using testing::FakePower;
using testing::RecordingShell;

// A bare MainWindow with no Application around it. What each command asks for comes out only
// through signals, which SetUp writes into log as strings.
struct MainWindowHelpTest : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    testing::RecordingSettings settings;  // the window shows: nothing asks for "tray only"
    MainWindow window{engine, &settings};
    MainWindowControls& ui = window.controls();
    QStringList log;

    void SetUp() override {
        // targetChosen carries the page or link to open; the other four signals are logged under
        // fixed names.
        QObject::connect(&window, &MainWindow::targetChosen,
                         [this](const QString& target) { log << target; });
        QObject::connect(&window, &MainWindow::supportChosen,
                         [this] { log << "tray: Send email to support"; });
        QObject::connect(&window, &MainWindow::updatesChosen,
                         [this] { log << "tray: Check updates"; });
        QObject::connect(&window, &MainWindow::aboutChosen, [this] { log << "About, not modal"; });
        QObject::connect(&window, &MainWindow::aboutModalChosen, [this] { log << "About, modal"; });
    }
    // Hides the window so it is not left shown after the test.
    void TearDown() override { window.hide(); }
};

TEST_F(MainWindowHelpTest, MenuAndSidePanelCommands) {
    // The maker's home and contact addresses that the links are checked against.
    const MakerSite site = MakerSite::builtIn();
    const std::pair<std::function<void()>, QString> cases[] = {
        {[this] { ui.menuReference->trigger(); }, QStringLiteral("data\\help.html")},
        {[this] { ui.menuSupport->trigger(); }, QStringLiteral("tray: Send email to support")},
        {[this] { ui.menuUpdates->trigger(); }, QStringLiteral("tray: Check updates")},
        {[this] { ui.menuAbout->trigger(); }, QStringLiteral("About, not modal")},
        {[this] { ui.sideBar->helpLinks[0]->click(); }, QStringLiteral("data\\help.html")},
        {[this] { ui.sideBar->helpLinks[1]->click(); }, QStringLiteral("About, modal")},
        {[this] { ui.sideBar->helpLinks[2]->click(); }, site.contact + QStringLiteral("?ID=L")},
        {[this] { ui.sideBar->helpLinks[3]->click(); }, site.home + QStringLiteral("?ID=L")},
    };
    // Each command must add exactly one entry. The menu's Reference and the first side link name
    // the same help page, and the menu's About is not modal while the side panel's is. The side
    // panel's support and home links carry "?ID=L".
    for (const auto& [command, expected] : cases) {
        log.clear();
        command();
        EXPECT_EQ(log, QStringList{expected}) << expected.toStdString();
    }
    // The four side links in order, with their captions, object names and places: all at x 60, one
    // under the other at y 36, 50, 64 and 77.
    const QStringList captions = {"Reference", "About programm...", "Support", "Check Updates"};
    const QStringList names = {"referenceLink", "aboutLink", "supportLink", "updatesLink"};
    const int tops[] = {36, 50, 64, 77};
    for (int i = 0; i < 4; ++i) {
        LinkButton* link = ui.sideBar->helpLinks[static_cast<std::size_t>(i)];
        EXPECT_EQ(link->text(), captions[i]);
        EXPECT_EQ(link->objectName(), names[i]);
        EXPECT_EQ(link->pos(), QPoint(60, tops[i]));
    }
}

// On each tab, the tab's Help and its picture name the tab's page, and the context icon names
// another; e.g. on tab 0, data\1.html twice, then data\2.html.
TEST_F(MainWindowHelpTest, TabButtonsAndPicturesVersusTheContextIcon) {
    const struct {
        int tab;
        QAbstractButton* button;  // the tab's "Help" (none on "Options")
        QAbstractButton* picture;
        // Page for the tab's Help and picture.
        const char* tabPage;
        // Page the context icon gives while this tab is current.
        const char* iconPage;
    } cases[] = {
        {0, ui.countdownTab->help, ui.countdownTab->picture, "data\\1.html", "data\\2.html"},
        {1, ui.dateTimerTab->help, ui.dateTimerTab->picture, "data\\2.html", "data\\4.html"},
        {2, ui.cpuTimerTab->help, ui.cpuTimerTab->picture, "data\\3.html", "data\\5.html"},
        {4, nullptr, ui.optionsTab->picture, "data\\4.html", "data\\6.html"},  // after "When done"
    };
    for (const auto& c : cases) {
        // The context icon's page depends on the current tab, so the tab is chosen first.
        ui.tabs->setCurrentIndex(c.tab);
        log.clear();
        if (c.button != nullptr) {
            EXPECT_EQ(c.button->text(), QStringLiteral("Help"));
            c.button->click();
        }
        c.picture->click();
        ui.sideBar->contextHelpButton->click();
        // The Help button's page is expected only where the tab has one.
        QStringList expected;
        if (c.button != nullptr) {
            expected << QString::fromLatin1(c.tabPage);
        }
        expected << QString::fromLatin1(c.tabPage) << QString::fromLatin1(c.iconPage);
        EXPECT_EQ(log, expected) << c.tab;
        // Pictures can be clicked, so they show a pointing hand.
        EXPECT_EQ(c.picture->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(MainWindowHelpTest, TogglingThePanelHidesItsBodyAndMovesQuickStart) {
    QList<QWidget*> body = {ui.sideBar->helpBody, ui.sideBar->helpBodyFrame,
                            ui.sideBar->contextHelpButton};
    for (LinkButton* link : ui.sideBar->helpLinks) {
        body << link;
    }
    // The frame sits one pixel left of the body and is one pixel wider and taller: 66 against 65.
    EXPECT_EQ(ui.sideBar->helpBody->geometry(), QRect(7, 32, ui.sideBar->helpBody->width(), 65));
    EXPECT_EQ(ui.sideBar->helpBodyFrame->geometry(),
              QRect(6, 32, ui.sideBar->helpBody->width() + 1, 66));
    EXPECT_EQ(ui.sideBar->contextHelpButton->geometry(), QRect(13, 39, 44, 48));

    // Collapsing hides the body, its frame, the context icon and the four links, and quick start
    // moves up to y 47.
    window.toggleHelp();
    EXPECT_FALSE(window.helpExpanded());
    for (QWidget* w : body) {
        // isVisibleTo checks against the window, so it holds whether or not the window is on
        // screen.
        EXPECT_FALSE(w->isVisibleTo(&window)) << w->objectName().toStdString();
    }
    EXPECT_EQ(ui.sideBar->quickStartPanel->y(), 47);

    // The header's picture toggles as the header does.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // A release on the header's picture expands the panel again.
    QApplication::sendEvent(ui.sideBar->helpHeaderPicture, &release);
    EXPECT_TRUE(window.helpExpanded());
    for (QWidget* w : body) {
        EXPECT_TRUE(w->isVisibleTo(&window)) << w->objectName().toStdString();
    }
    EXPECT_EQ(ui.sideBar->helpBody->height(), 65);
    EXPECT_EQ(ui.sideBar->helpBodyFrame->height(), 66);
    // Expanded, quick start sits lower by the body's height of 65: 47 + 65 = 112.
    EXPECT_EQ(ui.sideBar->quickStartPanel->y(), 112);

    ui.sideBar->helpHeader->click();
    EXPECT_FALSE(window.helpExpanded());
}

// Hovering a link colours and underlines it, and leaving restores the plain colour. The header
// only takes the hover colour and stays bold.
TEST_F(MainWindowHelpTest, LinksLightUpUnderlinedAndTheHeaderOnlyLightsUp) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QEvent leave(QEvent::Leave);
    for (LinkButton* link : ui.sideBar->helpLinks) {
        QApplication::sendEvent(link, &enter);
        EXPECT_TRUE(link->styleSheet().contains(LinkButton::hoverColor().name()));
        EXPECT_TRUE(link->styleSheet().contains(QStringLiteral("underline")));
        QApplication::sendEvent(link, &leave);
        EXPECT_TRUE(link->styleSheet().contains(LinkButton::plainColor().name()));
        EXPECT_FALSE(link->styleSheet().contains(QStringLiteral("underline")));
    }
    QApplication::sendEvent(ui.sideBar->helpHeader, &enter);
    EXPECT_TRUE(ui.sideBar->helpHeader->styleSheet().contains(LinkButton::hoverColor().name()));
    EXPECT_FALSE(ui.sideBar->helpHeader->styleSheet().contains(QStringLiteral("underline")));
    EXPECT_TRUE(ui.sideBar->helpHeader->font().bold());
}

// The whole program's windows with a recording shell and a registry file.
struct ApplicationHelpTest : ::testing::Test {
    // Registry file that the platform's registry handle points to.
    testing::ScratchRegistry scratch;
    // Built by a lambda called at once, so the platform is whole before app, declared below, is
    // constructed from it.
    platform::Platform platform = [this] {
        platform::Platform p;
        p.power = std::make_unique<FakePower>();
        p.messageBox = std::make_unique<FakeMessageBox>();
        p.registry = scratch.handle();
        p.shell = std::make_unique<RecordingShell>();
        return p;
    }();
    // References into the fakes the platform owns, usable as long as the fixture lives.
    RecordingShell& shell = static_cast<RecordingShell&>(*platform.shell);
    FakeMessageBox& messages = static_cast<FakeMessageBox&>(*platform.messageBox);
    Application app{platform, std::make_unique<testing::RecordingSettings>()};
    TrayHost& tray = app.trayHost();
    MainWindowControls& ui = app.mainWindow().controls();

    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
};

// From the tray, Reference opens an absolute path to a help.html that exists as a file, rather
// than the relative page name the bare window emits.
TEST_F(ApplicationHelpTest, TrayItemsAndTheirMainMenuTwins) {
    const MakerSite site = MakerSite::builtIn();
    tray.menuAction(TrayItem::Reference)->trigger();
    ASSERT_EQ(shell.opened.size(), 1);
    const QFileInfo page(shell.opened[0]);
    EXPECT_TRUE(page.isAbsolute()) << shell.opened[0].toStdString();
    EXPECT_TRUE(page.isFile()) << "the built help page is found: " << shell.opened[0].toStdString();
    EXPECT_EQ(page.fileName(), QStringLiteral("help.html"));

    shell.opened.clear();
    tray.menuAction(TrayItem::CheckUpdates)->trigger();
    tray.menuAction(TrayItem::SendEmail)->trigger();
    ui.menuUpdates->trigger();
    ui.menuSupport->trigger();
    // Tray items and their menu twins open the same pages without "?ID=L"; only the side panel's
    // support link adds it.
    EXPECT_EQ(shell.opened, (QStringList{site.home, site.contact, site.home, site.contact}));

    shell.opened.clear();
    ui.sideBar->helpLinks[2]->click();
    EXPECT_EQ(shell.opened, QStringList{site.contact + QStringLiteral("?ID=L")});
}

TEST_F(ApplicationHelpTest, AboutFromTheTrayIsModalAndFromTheMenuNot) {
    AboutWindow& about = app.aboutWindow();
    ASSERT_FALSE(about.isVisible());
    bool wasModal = false;
    // The tray's About runs modally and returns only when closed, so this zero-delay callback runs
    // inside its loop: it records what it sees, then clicks OK.
    QTimer::singleShot(0, &about, [&] {
        // Visible, modal and with its scroll timer running.
        wasModal = about.isVisible() && about.isModal() && about.scrollTimer()->isActive();
        about.okButton()->click();
    });
    tray.menuAction(TrayItem::About)->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(about.isVisible());

    // From the menu the same window opens without a modal loop, so it is still visible after the
    // call.
    ui.menuAbout->trigger();
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    // Asked for modally meanwhile (tray and side panel): to the front, without an error box.
    tray.menuAction(TrayItem::About)->trigger();
    ui.sideBar->helpLinks[1]->click();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(messages.shown.isEmpty());

    // Its icon and link open the maker's pages without query.
    shell.opened.clear();
    // The icon and the contact link open the home and contact pages with no query.
    about.iconButton()->click();
    about.contactLink()->click();
    EXPECT_EQ(shell.opened, (QStringList{MakerSite::builtIn().home, MakerSite::builtIn().contact}));
}

TEST_F(ApplicationHelpTest, TipFromTheTrayIsModal) {
    TipWindow& tip = app.tipWindow();
    // A fresh registry leaves the tip option off, so the tip is not shown at start.
    EXPECT_FALSE(tip.isVisible()) << "the option is off on a fresh registry";
    bool wasModal = false;
    // As with About, the callback runs inside the tip's modal loop and closes it.
    QTimer::singleShot(0, &tip, [&] {
        wasModal = tip.isVisible() && tip.isModal();
        tip.closeButton()->click();
    });
    tray.menuAction(TrayItem::TipOfDay)->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace halvane
