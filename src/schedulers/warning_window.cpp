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
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Warning!"));
    setFixedSize(360, 145);
    // Modal for the window it belongs to (the main window), not for the whole program: the tray
    // menu must stay usable while the warning is open, so that "Stop timer" and "Exit" work.
    setWindowModality(Qt::WindowModal);
    // It comes up over whatever the user is doing: keys typed into another program stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* group = new QGroupBox(QStringLiteral("Warning!"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 8, 345, 89);
    Label1 = new QLabel(group);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(82, 24);
    ProgressBar1 = new QProgressBar(group);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 56, 329, 17);
    ProgressBar1->setRange(0, 31);
    ProgressBar1->setTextVisible(false);
    showSeconds(30);
    ProgressBar1->setValue(31);
    BitBtn1 = new QPushButton(QStringLiteral("Run now"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 112, 100, 27);
    BitBtn2 = new QPushButton(QStringLiteral("Stop action"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(120, 112, 100, 27);
    // Neither button is a default button: Enter and Escape close nothing.
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &WarningWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &WarningWindow::BitBtn2Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &WarningWindow::Timer1Timer);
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
    BitBtn1->setEnabled(true);
    placeAtScreenCentre();
    // The trigger's ticks keep their own pace; this timer starts with the tick that opened the
    // window, so both count the same seconds.
    Timer1->start();
    exec();
    Timer1->stop();
}

void WarningWindow::closeModal() {
    if (isVisible()) {
        Timer1->stop();
        done(QDialog::Rejected);
    }
}

void WarningWindow::BitBtn1Click() {
    if (runNow_) {
        runNow_();
    }
    BitBtn1->setEnabled(false);  // asked once is enough; the next tick fires and closes
}

void WarningWindow::BitBtn2Click() {
    if (stopAction_) {
        stopAction_();
    }
    closeModal();
}

void WarningWindow::Timer1Timer() {
    if (seconds_ > 0) {
        showSeconds(seconds_ - 1);
    }
}

void WarningWindow::showSeconds(int seconds) {
    seconds_ = seconds;
    Label1->setText(QStringLiteral("Action will be executed in %1 %2")
                        .arg(seconds)
                        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds")));
    Label1->adjustSize();
    ProgressBar1->setValue(std::clamp(seconds, ProgressBar1->minimum(), ProgressBar1->maximum()));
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
