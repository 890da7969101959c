// The main window's help and link commands: the Help menu, the side panel's links and
// context-help icon, and the tabs' "Help" buttons and pictures.
#include "app/main_window.h"
#include "dialogs/help_pages.h"

namespace halvane {

// Connects every help entry point to the window's handlers. It reads the side bar's and the tabs'
// button pointers, so it has to run after those buttons are created.
void MainWindow::connectHelpCommands() {
    connect(ui_.menuReference, &QAction::triggered, this, &MainWindow::onReferenceTriggered);
    connect(ui_.menuSupport, &QAction::triggered, this, &MainWindow::supportChosen);
    connect(ui_.menuUpdates, &QAction::triggered, this, &MainWindow::updatesChosen);
    connect(ui_.menuAbout, &QAction::triggered, this, &MainWindow::onAboutTriggered);

    // The side bar's four links are used by position: Reference, About, Support, Updates.
    connect(ui_.sideBar->helpLinks[0], &QPushButton::clicked, this,
            &MainWindow::onReferenceLinkClicked);
    connect(ui_.sideBar->helpLinks[1], &QPushButton::clicked, this,
            &MainWindow::onAboutLinkClicked);
    connect(ui_.sideBar->helpLinks[2], &QPushButton::clicked, this,
            &MainWindow::onSupportLinkClicked);
    connect(ui_.sideBar->helpLinks[3], &QPushButton::clicked, this,
            &MainWindow::onUpdatesLinkClicked);
    connect(ui_.sideBar->contextHelpButton, &QToolButton::clicked, this,
            &MainWindow::onContextHelpClicked);

    // Each button is paired with the help-page number it asks for. The three timer tabs use their
    // own index, and the options picture asks for 3, the same number the context-help icon uses
    // for the options.
    const std::pair<QAbstractButton*, int> tabHelp[] = {
        {ui_.countdownTab->help, 0},  {ui_.countdownTab->picture, 0},
        {ui_.dateTimerTab->help, 1},  {ui_.dateTimerTab->picture, 1},
        {ui_.cpuTimerTab->help, 2},   {ui_.cpuTimerTab->picture, 2},
        {ui_.optionsTab->picture, 3},
    };
    for (const auto& [button, tab] : tabHelp) {
        // The tab number is copied into the lambda, so each button keeps its own page after the
        // loop ends.
        connect(button, &QAbstractButton::clicked, this,
                [this, tab = tab] { onTabHelpClicked(tab); });
    }
    // The "when done" tab has no page of its own yet: the reference.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui_.whenDoneTab->help),
                                    static_cast<QAbstractButton*>(ui_.whenDoneTab->picture)}) {
        connect(button, &QAbstractButton::clicked, this, &MainWindow::onReferenceTriggered);
    }
}

// Every route that names a page ends here. An empty target emits nothing, so a lookup that yields
// no text makes the click do nothing.
void MainWindow::openTarget(const QString& target) {
    if (!target.isEmpty()) {
        emit targetChosen(target);
    }
}

void MainWindow::onReferenceTriggered() {
    openTarget(kReferencePage);
}

void MainWindow::onAboutTriggered() {
    emit aboutChosen();
}

void MainWindow::onReferenceLinkClicked() {
    openTarget(kReferencePage);
}

void MainWindow::onAboutLinkClicked() {
    emit aboutModalChosen();
}

void MainWindow::onSupportLinkClicked() {
    // Unlike the menu's Support and Updates entries, which only emit their signals, these links
    // build the site address themselves and open it as a target.
    openTarget(withLinkQuery(MakerSite::builtIn().contact));
}

void MainWindow::onUpdatesLinkClicked() {
    openTarget(withLinkQuery(MakerSite::builtIn().home));
}

void MainWindow::onContextHelpClicked() {
    // The options keep their help page; the "when done" tab, fourth on screen, has none yet.
    const int tab = ui_.tabs->currentIndex();
    // For example, with the options on screen currentIndex is 4 and page 3 is asked for; with tab
    // 0, 1 or 2 the index itself is the page.
    if (ui_.tabs->widget(tab) == ui_.optionsTab) {
        openTarget(contextHelpPage(3));
    } else if (ui_.tabs->widget(tab) != ui_.whenDoneTab) {
        openTarget(contextHelpPage(tab));
    }
}

void MainWindow::onTabHelpClicked(int tabIndex) {
    openTarget(tabHelpPage(tabIndex));
}

}  // namespace halvane
