#include "schedulers/alarm_window.h"

#include <limits>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "schedulers/alarm_pictures.h"
#include "widgets/accessible_role.h"
#include "widgets/font_scale.h"

namespace halvane {

namespace {

constexpr int kBlinkIntervalMs = 500;
// The sound starts a second before the window shows.
constexpr int kShowDelayMs = 1000;

QLabel* picture(QWidget* parent, const char* name, const QPixmap& pixmap, QRect geometry,
                bool visible) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setPixmap(pixmap);
    label->setGeometry(geometry);
    label->setVisible(visible);
    label->setAccessibleName(AlarmWindow::tr("Alarm clock", "a picture of an alarm clock"));
    return label;
}

}  // namespace

AlarmWindow::AlarmWindow(platform::SoundOperations* sound, std::function<QString()> storedSoundFile,
                         platform::WindowStacking* stacking, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      sound_(sound, std::move(storedSoundFile)),
      stacking_(stacking) {
    // An alert on the accessibility bus (a plain window is a filler there): screen readers
    // read it out as it rings.
    setAccessibleRole(staticMetaObject, QAccessible::AlertMessage);
    setObjectName(QStringLiteral("alarmWindow"));
    setWindowTitle(tr("Halvane Alarm clock"));
    setFixedSize(223, 96);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    const qreal ratio = devicePixelRatioF();
    const QPixmap quiet = alarmClockPicture(false, ratio);
    const QPixmap ringing = alarmClockPicture(true, ratio);
    setWindowIcon(QIcon(quiet));

    messageLabel = new QLabel(tr("Turn off Alarm clock."), this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->move(64, 16);
    messageLabel->adjustSize();
    leftClockQuiet = picture(this, "leftClockQuiet", quiet, QRect(8, 8, 32, 32), true);
    leftClockRinging = picture(this, "leftClockRinging", ringing, QRect(8, 8, 32, 32), false);
    rightClockQuiet = picture(this, "rightClockQuiet", quiet, QRect(184, 8, 32, 32), true);
    rightClockRinging = picture(this, "rightClockRinging", ringing, QRect(184, 8, 32, 32), false);
    pressedGlyph =
        picture(this, "pressedGlyph", turnOffGlyph(true, ratio), QRect(40, 54, 22, 21), false);
    restingGlyph =
        picture(this, "restingGlyph", turnOffGlyph(false, ratio), QRect(40, 54, 22, 21), false);

    turnOffButton = new QPushButton(tr("Turn off", "stops the alarm"), this);
    turnOffButton->setObjectName(QStringLiteral("turnOffButton"));
    turnOffButton->setGeometry(71, 51, 80, 27);
    turnOffButton->setIconSize(QSize(22, 21));
    turnOffButton->setIcon(QIcon(restingGlyph->pixmap()));
    hiddenTurnOffButton = new QPushButton(tr("Turn off", "stops the alarm"), this);
    hiddenTurnOffButton->setObjectName(QStringLiteral("hiddenTurnOffButton"));
    hiddenTurnOffButton->setGeometry(75, 114, 78, 25);
    // Below the client area it is never seen: neither a stop of the Tab key nor an object on
    // the accessibility bus; "Turn off" above is the one button a person reaches.
    hiddenTurnOffButton->setFocusPolicy(Qt::NoFocus);
    hiddenTurnOffButton->hide();
    connect(turnOffButton, &QPushButton::pressed, this, &AlarmWindow::onTurnOffPressed);
    connect(turnOffButton, &QPushButton::clicked, this, &AlarmWindow::turnOffAlarm);
    connect(hiddenTurnOffButton, &QPushButton::clicked, this, &AlarmWindow::turnOffAlarm);

    blinkTimer = new QTimer(this);
    blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    blinkTimer->setInterval(kBlinkIntervalMs);
    connect(blinkTimer, &QTimer::timeout, this, &AlarmWindow::onBlinkTick);
    showDelayTimer = new QTimer(this);
    showDelayTimer->setObjectName(QStringLiteral("showDelayTimer"));
    showDelayTimer->setInterval(kShowDelayMs);
    showDelayTimer->setSingleShot(true);
    connect(showDelayTimer, &QTimer::timeout, this, &AlarmWindow::onShowDelayTimeout);
    // Laid out above in pixels of the reference font: grown with a larger one.
    fitToFont(*this, size(), 8.25);
}

void AlarmWindow::startAlarmClock() {
    sound_.start();
    // The window, and with it the blinking, follows the sound after a second, without holding
    // up the rest of the program meanwhile.
    showDelayTimer->start();
}

void AlarmWindow::onShowDelayTimeout() {
    showDelayTimer->stop();
    show();
    raise();
    activateWindow();
}

void AlarmWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    turnOffButton->setIcon(QIcon(restingGlyph->pixmap()));
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    // The clocks blink while the window is shown, and only then.
    if (!blinkTimer->isActive()) {
        blinkTimer->start();
    }
    if (stacking_ != nullptr) {
        stacking_->placeOnTop(*this);
    }
}

void AlarmWindow::hideEvent(QHideEvent* event) {
    // Nothing blinks where nobody can see it.
    blinkTimer->stop();
    QWidget::hideEvent(event);
}

void AlarmWindow::onTurnOffPressed() {
    turnOffButton->setIcon(QIcon(pressedGlyph->pixmap()));
}

void AlarmWindow::onBlinkTick() {
    try {
        if (blinkCount == std::numeric_limits<int>::max()) {
            blinkCount = 0;
        }
        ++blinkCount;
        const bool frameB = blinkCount % 2 != 0;
        leftClockRinging->setVisible(frameB);
        rightClockRinging->setVisible(frameB);
        leftClockQuiet->setVisible(!frameB);
        rightClockQuiet->setVisible(!frameB);
    } catch (...) {
        // a failed frame waits for the next tick
    }
}

void AlarmWindow::stopAlarmSound() {
    sound_.stop();
    blinkCount = 0;
}

void AlarmWindow::turnOffAlarm() {
    stopAlarmSound();
    close();
}

void AlarmWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close stops the alarm like "Turn off"; the window only hides.
    stopAlarmSound();
    event->accept();
}

}  // namespace halvane
