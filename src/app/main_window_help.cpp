// The main window's help and link commands: the Help menu, the side panel's links and
// context-help icon, and the tabs' "Help" buttons and pictures.
#include <QMouseEvent>

#include "app/main_window.h"
#include "dialogs/help_pages.h"

namespace halvane {

namespace {

// Runs an action on a left click of a widget that has no click of its own (a picture).
class ClickFilter : public QObject {
  public:
    ClickFilter(QWidget* widget, std::function<void()> action)
        : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            action_();
        }
        return false;
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void MainWindow::connectHelpCommands() {
    connect(ui_.menuReference, &QAction::triggered, this, &MainWindow::onReferenceTriggered);
    connect(ui_.menuSupport, &QAction::triggered, this, [this] {
        if (peers_.openSupport) {
            peers_.openSupport();
        }
    });
    connect(ui_.menuUpdates, &QAction::triggered, this, [this] {
        if (peers_.checkUpdates) {
            peers_.checkUpdates();
        }
    });
    connect(ui_.menuAbout, &QAction::triggered, this, &MainWindow::onAboutTriggered);

    new ClickFilter(ui_.helpHeaderPicture, [this] { toggleHelp(); });
    connect(ui_.helpLinks[0], &QPushButton::clicked, this, &MainWindow::onReferenceLinkClicked);
    connect(ui_.helpLinks[1], &QPushButton::clicked, this, &MainWindow::onAboutLinkClicked);
    connect(ui_.helpLinks[2], &QPushButton::clicked, this, &MainWindow::onSupportLinkClicked);
    connect(ui_.helpLinks[3], &QPushButton::clicked, this, &MainWindow::onUpdatesLinkClicked);
    connect(ui_.contextHelpButton, &QToolButton::clicked, this, &MainWindow::onContextHelpClicked);

    const std::pair<QAbstractButton*, int> tabHelp[] = {
        {ui_.countdownHelp, 0},    {ui_.countdownPicture, 0}, {ui_.dateTimerHelp, 1},
        {ui_.dateTimerPicture, 1}, {ui_.cpuTimerHelp, 2},     {ui_.cpuTimerPicture, 2},
        {ui_.optionsPicture, 3},
    };
    for (const auto& [button, tab] : tabHelp) {
        connect(button, &QAbstractButton::clicked, this,
                [this, tab = tab] { onTabHelpClicked(tab); });
    }
}

void MainWindow::openTarget(const QString& target) {
    if (peers_.openTarget && !target.isEmpty()) {
        peers_.openTarget(target);
    }
}

void MainWindow::onReferenceTriggered() {
    openTarget(kReferencePage);
}

void MainWindow::onAboutTriggered() {
    if (peers_.showAbout) {
        peers_.showAbout();
    }
}

void MainWindow::onReferenceLinkClicked() {
    openTarget(kReferencePage);
}

void MainWindow::onAboutLinkClicked() {
    if (peers_.showAboutModal) {
        peers_.showAboutModal();
    }
}

void MainWindow::onSupportLinkClicked() {
    openTarget(withLinkQuery(MakerSite::builtIn().contact));
}

void MainWindow::onUpdatesLinkClicked() {
    openTarget(withLinkQuery(MakerSite::builtIn().home));
}

void MainWindow::onContextHelpClicked() {
    openTarget(contextHelpPage(ui_.tabs->currentIndex()));
}

void MainWindow::onTabHelpClicked(int tabIndex) {
    openTarget(tabHelpPage(tabIndex));
}

}  // namespace halvane
