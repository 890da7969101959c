#include "schedulers/alarm_window.h"

#include <limits>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "schedulers/alarm_pictures.h"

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
    label->setAccessibleName(QStringLiteral("Alarm clock"));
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
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Halvane Alarm clock"));
    setFixedSize(223, 96);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);

    const qreal ratio = devicePixelRatioF();
    const QPixmap quiet = alarmClockPicture(false, ratio);
    const QPixmap ringing = alarmClockPicture(true, ratio);
    setWindowIcon(QIcon(quiet));

    Label1 = new QLabel(QStringLiteral("Turn off Alarm clock."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(64, 16);
    Label1->adjustSize();
    Image1 = picture(this, "Image1", quiet, QRect(8, 8, 32, 32), true);
    Image2 = picture(this, "Image2", ringing, QRect(8, 8, 32, 32), false);
    Image3 = picture(this, "Image3", quiet, QRect(184, 8, 32, 32), true);
    Image4 = picture(this, "Image4", ringing, QRect(184, 8, 32, 32), false);
    Image5 = picture(this, "Image5", turnOffGlyph(true, ratio), QRect(40, 54, 22, 21), false);
    Image6 = picture(this, "Image6", turnOffGlyph(false, ratio), QRect(40, 54, 22, 21), false);

    BitBtn1 = new QPushButton(QStringLiteral("Turn off"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(71, 51, 80, 27);
    BitBtn1->setIconSize(QSize(22, 21));
    BitBtn1->setIcon(QIcon(Image6->pixmap()));
    Button1 = new QPushButton(QStringLiteral("Turn off"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(75, 114, 78, 25);
    connect(BitBtn1, &QPushButton::pressed, this, &AlarmWindow::BitBtn1MouseDown);
    connect(BitBtn1, &QPushButton::clicked, this, &AlarmWindow::TurnOffAlarm);
    connect(Button1, &QPushButton::clicked, this, &AlarmWindow::TurnOffAlarm);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kBlinkIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &AlarmWindow::Timer1Timer);
    ShowDelay = new QTimer(this);
    ShowDelay->setObjectName(QStringLiteral("ShowDelay"));
    ShowDelay->setInterval(kShowDelayMs);
    ShowDelay->setSingleShot(true);
    connect(ShowDelay, &QTimer::timeout, this, &AlarmWindow::ShowDelayTimer);
}

void AlarmWindow::StartAlarmClock() {
    sound_.start();
    // The window, and with it the blinking, follows the sound after a second, without holding
    // up the rest of the program meanwhile.
    ShowDelay->start();
}

void AlarmWindow::ShowDelayTimer() {
    ShowDelay->stop();
    show();
    raise();
    activateWindow();
}

void AlarmWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    BitBtn1->setIcon(QIcon(Image6->pixmap()));
    if (QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    // The clocks blink while the window is shown, and only then.
    if (!Timer1->isActive()) {
        Timer1->start();
    }
    if (stacking_ != nullptr) {
        stacking_->placeOnTop(*this);
    }
}

void AlarmWindow::hideEvent(QHideEvent* event) {
    // Nothing blinks where nobody can see it.
    Timer1->stop();
    QWidget::hideEvent(event);
}

void AlarmWindow::BitBtn1MouseDown() {
    BitBtn1->setIcon(QIcon(Image5->pixmap()));
}

void AlarmWindow::Timer1Timer() {
    try {
        if (BlinkCount == std::numeric_limits<int>::max()) {
            BlinkCount = 0;
        }
        ++BlinkCount;
        const bool frameB = BlinkCount % 2 != 0;
        Image2->setVisible(frameB);
        Image4->setVisible(frameB);
        Image1->setVisible(!frameB);
        Image3->setVisible(!frameB);
    } catch (...) {
        // a failed frame waits for the next tick
    }
}

void AlarmWindow::stopAlarmSound() {
    sound_.stop();
    BlinkCount = 0;
}

void AlarmWindow::TurnOffAlarm() {
    stopAlarmSound();
    close();
}

void AlarmWindow::closeEvent(QCloseEvent* event) {
    // The title bar's close stops the alarm like "Turn off"; the window only hides.
    stopAlarmSound();
    event->accept();
}

}  // namespace halvane
