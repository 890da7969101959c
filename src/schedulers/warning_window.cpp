#include "schedulers/warning_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "widgets/accessible_role.h"
#include "widgets/cached_group_box.h"
#include "widgets/live_label.h"
#include "widgets/seconds_bar.h"

namespace halvane {

namespace {

// The size the window has with the usual font; a larger font makes it grow.
constexpr QSize kDesignedSize(360, 145);
constexpr int kButtonWidth = 100;
// How long the window is on screen before its buttons answer keys: a key already on its way
// as the window appears never presses one.
constexpr int kKeyDelayMs = 1000;

bool isKeyEvent(const QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return false;
    }
}

}  // namespace

WarningWindow::WarningWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // An alert on the accessibility bus, not a plain dialog: screen readers read it out as it
    // appears.
    setAccessibleRole(staticMetaObject, QAccessible::AlertMessage);
    setObjectName(QStringLiteral("warningWindow"));
    setWindowTitle(tr("Warning!"));
    // Modal for the window it belongs to (the main window), not for the whole program: the tray
    // menu must stay usable while the warning is open, so that "Stop timer" and "Exit" work.
    setWindowModality(Qt::WindowModal);
    // It comes up over whatever the user is doing: keys typed into another program stay there.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* group = new CachedGroupBox(tr("Warning!"), this);
    group->setObjectName(QStringLiteral("warningGroup"));
    secondsLabel = new LiveLabel({}, group);
    secondsLabel->setObjectName(QStringLiteral("secondsLabel"));
    secondsLabel->setAlignment(Qt::AlignCenter);
    secondsBar = new SecondsBar(group);
    secondsBar->setObjectName(QStringLiteral("secondsBar"));
    secondsBar->setRange(0, 31);
    secondsBar->setFixedHeight(17);
    showSecondsLeft(30);
    secondsBar->setValue(31);
    auto* inGroup = new QVBoxLayout(group);
    inGroup->setContentsMargins(8, 8, 8, 8);
    inGroup->addWidget(secondsLabel);
    inGroup->addStretch();
    inGroup->addWidget(secondsBar);

    runNowButton = new QPushButton(tr("Run now", "runs the action at once"), this);
    runNowButton->setObjectName(QStringLiteral("runNowButton"));
    stopActionButton = new QPushButton(tr("Stop action"), this);
    stopActionButton->setObjectName(QStringLiteral("stopActionButton"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Neither button is a default button: Enter and Escape close nothing.
    for (QPushButton* b : {runNowButton, stopActionButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(kButtonWidth);
        b->installEventFilter(this);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 7, 6);
    column->setSpacing(15);
    column->addWidget(group, 1);
    column->addLayout(buttons);
    connect(runNowButton, &QPushButton::clicked, this, &WarningWindow::onRunNowClicked);
    connect(stopActionButton, &QPushButton::clicked, this, &WarningWindow::onStopActionClicked);

    keyDelayTimer = new QTimer(this);
    keyDelayTimer->setObjectName(QStringLiteral("keyDelayTimer"));
    keyDelayTimer->setInterval(kKeyDelayMs);
    keyDelayTimer->setSingleShot(true);
    connect(keyDelayTimer, &QTimer::timeout, this, &WarningWindow::onKeyDelayOver);
    fitToFont();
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
    showSecondsLeft(seconds);
    runNowButton->setEnabled(true);
    fitToFont();
    placeAtScreenCentre();
    // A modal window asks for the keyboard as it shows; one that takes no focus cannot be
    // given it. It may take it again once its buttons answer keys.
    create();
    setTakesFocus(false);
    exec();
}

void WarningWindow::closeModal() {
    if (isVisible()) {
        done(QDialog::Rejected);
    }
}

QString WarningWindow::sentence(int seconds) {
    return seconds == 1 ? tr("Action will be executed in 1 second")
                        : tr("Action will be executed in %n seconds",
                             "the seconds left; 1 has a sentence of its own", seconds);
}

void WarningWindow::showSecondsLeft(int seconds) {
    // A second's change: the sentence and a strip of the bar are repainted with the next
    // paint of the window (update(), not repaint()); nothing asks the layout to run again.
    seconds_ = std::max(seconds, 0);
    secondsLabel->setText(sentence(seconds_));
    secondsBar->setValue(std::clamp(seconds_, secondsBar->minimum(), secondsBar->maximum()));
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

void WarningWindow::onKeyDelayOver() {
    keyDelayTimer->stop();
    keysAnswered_ = true;
    setTakesFocus(true);
}

bool WarningWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!keysAnswered_ && isKeyEvent(event) &&
        (watched == runNowButton || watched == stopActionButton)) {
        return true;  // too early: a key meant for another window presses nothing here
    }
    return QDialog::eventFilter(watched, event);
}

void WarningWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    keysAnswered_ = false;
    keyDelayTimer->start();
}

void WarningWindow::hideEvent(QHideEvent* event) {
    keyDelayTimer->stop();
    keysAnswered_ = false;
    QDialog::hideEvent(event);
}

void WarningWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) &&
        layout() != nullptr) {
        fitToFont();
    }
}

void WarningWindow::fitToFont() {
    // Sized for the longest sentence it shows, so that the window keeps its size while the
    // seconds go down.
    QStringList sentences;
    for (int seconds = 0; seconds <= secondsBar->maximum(); ++seconds) {
        sentences << sentence(seconds);
    }
    secondsLabel->setSizingTexts(sentences);
    layout()->activate();
    setFixedSize(layout()->totalMinimumSize().expandedTo(kDesignedSize));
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

void WarningWindow::setTakesFocus(bool takes) {
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowDoesNotAcceptFocus, !takes);
    }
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
