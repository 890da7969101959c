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
    connect(ui_.menuReference, &QAction::triggered, this, &MainWindow::Reference1Click);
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
    connect(ui_.menuAbout, &QAction::triggered, this, &MainWindow::About1Click);

    new ClickFilter(ui_.Image2, [this] { Label2Click(); });
    connect(ui_.HelpLinks[0], &QPushButton::clicked, this, &MainWindow::Label4Click);
    connect(ui_.HelpLinks[1], &QPushButton::clicked, this, &MainWindow::Label5Click);
    connect(ui_.HelpLinks[2], &QPushButton::clicked, this, &MainWindow::Label19Click);
    connect(ui_.HelpLinks[3], &QPushButton::clicked, this, &MainWindow::Label1Click);
    connect(ui_.Image10, &QToolButton::clicked, this, &MainWindow::Image10Click);

    const std::pair<QAbstractButton*, int> tabHelp[] = {
        {ui_.BitBtn11, 0}, {ui_.Image9, 0},  {ui_.BitBtn4, 1}, {ui_.Image15, 1},
        {ui_.BitBtn5, 2},  {ui_.Image14, 2}, {ui_.Image17, 3},
    };
    for (const auto& [button, tab] : tabHelp) {
        connect(button, &QAbstractButton::clicked, this, [this, tab = tab] { tabHelpClick(tab); });
    }
}

void MainWindow::openTarget(const QString& target) {
    if (peers_.openTarget && !target.isEmpty()) {
        peers_.openTarget(target);
    }
}

void MainWindow::Reference1Click() {
    openTarget(kReferencePage);
}

void MainWindow::About1Click() {
    if (peers_.showAbout) {
        peers_.showAbout();
    }
}

void MainWindow::Label4Click() {
    openTarget(kReferencePage);
}

void MainWindow::Label5Click() {
    if (peers_.showAboutModal) {
        peers_.showAboutModal();
    }
}

void MainWindow::Label19Click() {
    openTarget(withLinkQuery(MakerSite::builtIn().contact));
}

void MainWindow::Label1Click() {
    openTarget(withLinkQuery(MakerSite::builtIn().home));
}

void MainWindow::Image10Click() {
    openTarget(contextHelpPage(ui_.PageControl1->currentIndex()));
}

void MainWindow::tabHelpClick(int tabIndex) {
    openTarget(tabHelpPage(tabIndex));
}

}  // namespace halvane
