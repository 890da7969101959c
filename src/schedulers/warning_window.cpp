#include "schedulers/warning_window.h"

#include <algorithm>

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace halvane {

WarningWindow::WarningWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("warningWindow"));
    setWindowTitle(QStringLiteral("Warning!"));
    setFixedSize(360, 145);
    // Modal for the window it belongs to (the main window), not for the whole program: the tray
    // menu must stay usable while the warning is open, so that "Stop timer" and "Exit" work.
    setWindowModality(Qt::WindowModal);
    // It comes up over whatever the user is doing: keys typed into another program stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* group = new QGroupBox(QStringLiteral("Warning!"), this);
    group->setObjectName(QStringLiteral("warningGroup"));
    group->setGeometry(8, 8, 345, 89);
    secondsLabel = new QLabel(group);
    secondsLabel->setObjectName(QStringLiteral("secondsLabel"));
    secondsLabel->move(82, 24);
    secondsBar = new QProgressBar(group);
    secondsBar->setObjectName(QStringLiteral("secondsBar"));
    secondsBar->setGeometry(8, 56, 329, 17);
    secondsBar->setRange(0, 31);
    secondsBar->setTextVisible(false);
    showSeconds(30);
    secondsBar->setValue(31);
    runNowButton = new QPushButton(QStringLiteral("Run now"), this);
    runNowButton->setObjectName(QStringLiteral("runNowButton"));
    runNowButton->setGeometry(8, 112, 100, 27);
    stopActionButton = new QPushButton(QStringLiteral("Stop action"), this);
    stopActionButton->setObjectName(QStringLiteral("stopActionButton"));
    stopActionButton->setGeometry(120, 112, 100, 27);
    // Neither button is a default button: Enter and Escape close nothing.
    for (QPushButton* b : {runNowButton, stopActionButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(runNowButton, &QPushButton::clicked, this, &WarningWindow::onRunNowClicked);
    connect(stopActionButton, &QPushButton::clicked, this, &WarningWindow::onStopActionClicked);

    secondTimer = new QTimer(this);
    secondTimer->setObjectName(QStringLiteral("secondTimer"));
    secondTimer->setInterval(1000);
    connect(secondTimer, &QTimer::timeout, this, &WarningWindow::onSecondTick);
}

void WarningWindow::setRunNow(std::function<void()> runNow) {
    runNow_ = std::move(runNow);
}

void WarningWindow::setStopAction(std::function<void()> stopAction) {
    stopAction_ = std::move(stopAction);
}

void WarningWindow::openModal(int seconds) {
    if (isVisible()) {
        return;  // a second trigger reaching 30 while the window is open has nothing to add
    }
    showSeconds(seconds);
    runNowButton->setEnabled(true);
    placeAtScreenCentre();
    // The trigger's ticks keep their own pace; this timer starts with the tick that opened the
    // window, so both count the same seconds.
    secondTimer->start();
    exec();
    secondTimer->stop();
}

void WarningWindow::closeModal() {
    if (isVisible()) {
        secondTimer->stop();
        done(QDialog::Rejected);
    }
}

void WarningWindow::onRunNowClicked() {
    if (runNow_) {
        runNow_();
    }
    runNowButton->setEnabled(false);  // asked once is enough; the next tick fires and closes
}

void WarningWindow::onStopActionClicked() {
    if (stopAction_) {
        stopAction_();
    }
    closeModal();
}

void WarningWindow::onSecondTick() {
    if (seconds_ > 0) {
        showSeconds(seconds_ - 1);
    }
}

void WarningWindow::showSeconds(int seconds) {
    seconds_ = seconds;
    secondsLabel->setText(
        QStringLiteral("Action will be executed in %1 %2")
            .arg(seconds)
            .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds")));
    secondsLabel->adjustSize();
    secondsBar->setValue(std::clamp(seconds, secondsBar->minimum(), secondsBar->maximum()));
}

void WarningWindow::placeAtScreenCentre() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // The client area is centred, so the place is the same whether or not the frame's size is
    // known yet (it is not before the first showing).
    QRect client(QPoint(0, 0), size());
    client.moveCenter(screen->availableGeometry().center());
    setGeometry(client);
}

void WarningWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace halvane
