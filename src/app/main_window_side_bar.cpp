// The main window's side bar: the help panel and the quick-start panel, each opened and closed
// by its header, and the quick-start panel placed below the help panel.
#include <QMouseEvent>

#include "app/main_window.h"

namespace halvane {

bool MainWindow::helpExpanded() const {
    return !ui_.helpBody->isHidden();
}

void MainWindow::setHelpExpanded(bool expanded) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_.helpBody, ui_.helpBodyFrame, ui_.contextHelpButton}) {
        w->setVisible(expanded);
    }
    for (LinkButton* link : ui_.helpLinks) {
        link->setVisible(expanded);
    }
    if (expanded) {
        ui_.helpBody->resize(ui_.helpBody->width(), 65);
        ui_.helpBodyFrame->resize(ui_.helpBodyFrame->width(), 66);
    }
    ui_.helpExpandedArrow->setVisible(expanded);
    ui_.helpCollapsedArrow->setVisible(!expanded);
}

bool MainWindow::quickStartExpanded() const {
    return !ui_.quickStartBody->isHidden();
}

void MainWindow::setQuickStartExpanded(bool expanded) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.quickStartBody, ui_.quickStartBottomLine,
                                                      ui_.quickStartIcon}) {
        w->setVisible(expanded);
    }
    for (LinkButton* link : ui_.quickStartLinks) {
        link->setVisible(expanded);
    }
    ui_.quickStartExpandedArrow->setVisible(expanded);
    ui_.quickStartCollapsedArrow->setVisible(!expanded);
    ui_.quickStartPanel->setFixedHeight(expanded ? 141 : 22);
}

void MainWindow::layOutSideBar() {
    const int top = ui_.helpBody->y() + 15 + (helpExpanded() ? ui_.helpBody->height() : 0);
    ui_.quickStartPanel->move(ui_.quickStartPanel->x(), top);
}

void MainWindow::toggleQuickStart() {
    setQuickStartExpanded(!quickStartExpanded());
}

void MainWindow::toggleHelp() {
    setHelpExpanded(!helpExpanded());
    layOutSideBar();
}

void MainWindow::onQuickStartPanelClicked() {
    // The panel takes the colour of the side bar's background at its top-left corner.
    QWidget* background = ui_.quickStartPanel->parentWidget();
    const QColor color = background->grab(QRect(0, 0, 1, 1)).toImage().pixelColor(0, 0);
    QPalette p = ui_.quickStartPanel->palette();
    p.setColor(QPalette::Window, color);
    ui_.quickStartPanel->setPalette(p);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() != Qt::LeftButton || !widget->rect().contains(at)) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == ui_.quickStartHeaderPicture || watched == ui_.quickStartExpandedArrow ||
        watched == ui_.quickStartCollapsedArrow) {
        toggleQuickStart();
        return true;
    }
    // A release that a child left unhandled comes up to the panel too: only one on a spot that
    // no child covers is a click on the panel's background.
    if (watched == ui_.quickStartPanel && ui_.quickStartPanel->childAt(at) == nullptr) {
        onQuickStartPanelClicked();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace halvane
