// The main window's side bar: the help panel and the quick-start panel, each opened and closed
// by its header, and the quick-start panel placed below the help panel.
#include <QMouseEvent>

#include "app/main_window.h"

namespace halvane {

bool MainWindow::helpExpanded() const {
    return !ui_.Image4->isHidden();
}

void MainWindow::setHelpExpanded(bool expanded) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.Image4, ui_.Image7, ui_.Image10}) {
        w->setVisible(expanded);
    }
    for (LinkButton* link : ui_.HelpLinks) {
        link->setVisible(expanded);
    }
    if (expanded) {
        ui_.Image4->resize(ui_.Image4->width(), 65);
        ui_.Image7->resize(ui_.Image7->width(), 66);
    }
    ui_.vv1->setVisible(expanded);
    ui_.vn1->setVisible(!expanded);
}

bool MainWindow::quickStartExpanded() const {
    return !ui_.Image16->isHidden();
}

void MainWindow::setQuickStartExpanded(bool expanded) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.Image16, ui_.Image22, ui_.qer}) {
        w->setVisible(expanded);
    }
    for (LinkButton* link : ui_.LA) {
        link->setVisible(expanded);
    }
    ui_.vnvn1->setVisible(expanded);
    ui_.vvv1->setVisible(!expanded);
    ui_.Panel1->setFixedHeight(expanded ? 141 : 22);
}

void MainWindow::LayOutSideBar() {
    const int top = ui_.Image4->y() + 15 + (helpExpanded() ? ui_.Image4->height() : 0);
    ui_.Panel1->move(ui_.Panel1->x(), top);
}

void MainWindow::Label8Click() {
    setQuickStartExpanded(!quickStartExpanded());
}

void MainWindow::Label2Click() {
    setHelpExpanded(!helpExpanded());
    LayOutSideBar();
}

void MainWindow::Panel1Click() {
    // The panel takes the colour of the side bar's background at its top-left corner.
    QWidget* background = ui_.Panel1->parentWidget();
    const QColor color = background->grab(QRect(0, 0, 1, 1)).toImage().pixelColor(0, 0);
    QPalette p = ui_.Panel1->palette();
    p.setColor(QPalette::Window, color);
    ui_.Panel1->setPalette(p);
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
    if (watched == ui_.Image20 || watched == ui_.vnvn1 || watched == ui_.vvv1) {
        Label8Click();
        return true;
    }
    // A release that a child left unhandled comes up to the panel too: only one on a spot that
    // no child covers is a click on the panel's background.
    if (watched == ui_.Panel1 && ui_.Panel1->childAt(at) == nullptr) {
        Panel1Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace halvane
