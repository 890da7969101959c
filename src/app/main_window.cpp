#include "app/main_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "app/main_window_tabs.h"

namespace halvane {

namespace {

constexpr int kWidth = 741;
constexpr int kHeight = 463;

std::optional<ActionKind> firstChecked(const std::array<QRadioButton*, 7>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] != nullptr && buttons[i]->isChecked()) {
            return actionAt(static_cast<int>(i));
        }
    }
    return std::nullopt;
}

QTimer* makeTimer(QObject* owner, const char* name, int interval, bool singleShot,
                  Qt::TimerType type = Qt::CoarseTimer) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(singleShot);
    timer->setTimerType(type);
    return timer;
}

}  // namespace

MainWindow::MainWindow(ActionExecutor& executor, FormSettings* settings, HotkeySteps* hotkeySteps,
                       CpuUsageSampler* cpuSampler, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      executor_(executor),
      settings_(settings),
      hotkeySteps_(hotkeySteps) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Halvane"));
    setWindowIcon(appIcon());
    setFixedSize(kWidth, kHeight);
    // Fixed in size, as the other windows: no maximise button, which Windows offers for a
    // fixed-size window unless the buttons are named.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A compact face, so the captions fit the window's fixed size and the panels' widths.
    QFont compact = font();
    compact.setPointSize(9);
    setFont(compact);

    // The trigger timers lead to an action: precise timers, which Qt never moves to align them
    // with other wake-ups, so a count of N seconds fires N seconds after Start, never earlier.
    ui_.CountDownTimer = makeTimer(this, "CountDownTimer", 1000, false, Qt::PreciseTimer);
    ui_.DateBasedTimer = makeTimer(this, "DateBasedTimer", 1000, false, Qt::PreciseTimer);
    ui_.Timer1 = makeTimer(this, "Timer1", 1000, false, Qt::PreciseTimer);
    ui_.Timer4 = makeTimer(this, "Timer4", 1000, false);
    ui_.Timer5 = makeTimer(this, "Timer5", 2000, true);
    ui_.Timer6 = makeTimer(this, "Timer6", 1500, true);
    timers_ = std::make_unique<SchedulerTimers>(
        SchedulerTimers{*ui_.CountDownTimer, *ui_.DateBasedTimer, *ui_.Timer1, *ui_.Timer6});
    countdown_ = std::make_unique<Countdown>(
        *this, *timers_, [this] { return countdownAction(); },
        [this] {
            if (settings_ != nullptr) {
                settings_->SaveOnTimerStart(*this);
            }
        });
    dateTimer_ = std::make_unique<DateTimer>(
        *this, *timers_, [this] { return dateAction(); },
        [this](const QString& text) {
            if (peers_.messageBox != nullptr) {
                peers_.messageBox->show(text, QStringLiteral("Halvane"),
                                        platform::MessageKind::Warning);
            }
        });

    buildWindow();
    statusBarUpdater_ =
        std::make_unique<StatusBarUpdater>(cpuSampler, [this](int panel, const QString& text) {
            ui_.StatusPanel[static_cast<std::size_t>(panel)]->setText(text);
        });
    statusBarUpdater_->setPanelsShown([this] { return isVisible(); });
    cpuIdleTimer_ = std::make_unique<CpuIdleTimer>(
        *this, *timers_, [this] { return cpuAction(); },
        [this] {
            if (settings_ != nullptr) {
                settings_->SaveOnTimerStart(*this);
            }
        },
        CpuIdleTimer::Inputs{[this] { return ui_.ProcessEditMinute->value(); },
                             [this] { return ui_.ProcessEditProcMin->value(); },
                             [this] { return statusBarUpdater_->CurrentCpuLoad(); }});
    connectHandlers();
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::setPeers(MainWindowPeers peers) {
    peers_ = std::move(peers);
}

void MainWindow::buildWindow() {
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 6, 4);
    columns->addWidget(buildSideBar(ui_));

    auto* right = new QVBoxLayout;
    ui_.PageControl1 = new QTabWidget;
    ui_.PageControl1->setObjectName(QStringLiteral("PageControl1"));
    ui_.PageControl1->addTab(buildCountdownTab(ui_), QStringLiteral("CountDown Timer"));
    ui_.PageControl1->addTab(buildDateTab(ui_), QStringLiteral("Timer of system time"));
    ui_.PageControl1->addTab(buildCpuTab(ui_), QStringLiteral("CPU Timer"));
    ui_.PageControl1->addTab(buildOptionsTab(ui_), QStringLiteral("Options"));
    ui_.PageControl1->setCurrentIndex(3);
    right->addWidget(ui_.PageControl1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ui_.BitBtn2 = new QPushButton(QStringLiteral("Apply"));
    ui_.BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    ui_.BitBtn1 = new QPushButton(QStringLiteral("Cancel"));
    ui_.BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(ui_.BitBtn2);
    buttons->addWidget(ui_.BitBtn1);
    right->addLayout(buttons);
    columns->addLayout(right, 1);
    setCentralWidget(central);

    buildMenu();
    buildStatusBar();
    // The section's header picture and arrows toggle it like the header label; the panel
    // itself recolours on a click on its own background.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_.Panel1, ui_.Image20, ui_.vnvn1, ui_.vvv1}) {
        w->installEventFilter(this);
    }
}

void MainWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    ui_.menuExit = file->addAction(QStringLiteral("Exit"));
    ui_.menuExit->setShortcut(QKeySequence(Qt::Key_Escape));
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    ui_.menuReference = help->addAction(QStringLiteral("Reference"));
    ui_.menuReference->setShortcut(QKeySequence(Qt::Key_F1));
    ui_.menuSupport = help->addAction(QStringLiteral("Send e-mail to support"));
    ui_.menuUpdates = help->addAction(QStringLiteral("Check for updates"));
    ui_.menuAbout = help->addAction(QStringLiteral("About..."));
}

void MainWindow::buildStatusBar() {
    static const int widths[8] = {30, 75, 30, 63, 60, 60, 110, 50};
    static const char* const captions[8] = {"Date", "", "Time", "", "CPU Usage", "", "", ""};
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(captions[i]));
        panel->setTextFormat(Qt::PlainText);  // no rich-text guess on every new text
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFixedWidth(widths[i]);
        QFont small = panel->font();
        small.setPixelSize(10);
        panel->setFont(small);
        if (captions[i][0] == '\0') {  // value panels are sunk, captions are plain
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
        }
        // Fixed in both directions: the panels change their text every second, and a label
        // whose size may follow its text asks the whole window to lay itself out again.
        panel->setFixedHeight(QFontMetrics(small).height() + 2 * panel->frameWidth() + 2);
        bar->addWidget(panel);
        ui_.StatusPanel[static_cast<std::size_t>(i)] = panel;
    }
}

void MainWindow::connectHandlers() {
    // First on each trigger tick: the status bar's update goes with it, so the CPU-idle timer's
    // tick reads a load measured just now.
    tickCompanions_.add(*ui_.Timer4, [this] { Timer4Timer(); });
    for (QTimer* trigger : {ui_.CountDownTimer, ui_.DateBasedTimer, ui_.Timer1}) {
        tickCompanions_.ride(*trigger);
    }
    connect(ui_.CountButtonStart, &QPushButton::clicked, this, &MainWindow::CountButtonStartClick);
    for (QPushButton* stop : {ui_.CountButtonStop, ui_.SpeedButton2, ui_.SpeedButton4}) {
        connect(stop, &QPushButton::clicked, this, &MainWindow::CountButtonStopClick);
    }
    // The trigger ticks come through the event queue: Qt never runs a timer's timeout again while
    // its handler is on the stack, and the warning window's modal loop runs inside the tick that
    // opened it, where the following ticks must go on. A tick queued before a Stop is dropped.
    connect(
        ui_.CountDownTimer, &QTimer::timeout, this,
        [this] {
            if (ui_.CountDownTimer->isActive()) {
                CountDownTimerTimer();
            }
        },
        Qt::QueuedConnection);
    connect(ui_.SpeedButton1, &QPushButton::clicked, this, &MainWindow::SpeedButton1Click);
    connect(
        ui_.DateBasedTimer, &QTimer::timeout, this,
        [this] {
            if (ui_.DateBasedTimer->isActive()) {
                DateBasedTimerTimer();
            }
        },
        Qt::QueuedConnection);
    connect(ui_.SpeedButton3, &QPushButton::clicked, this, &MainWindow::SpeedButton3Click);
    connect(ui_.Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    connect(ui_.Timer4, &QTimer::timeout, this, &MainWindow::Timer4Timer);
    connect(ui_.Timer5, &QTimer::timeout, this, &MainWindow::Timer5Timer);
    connect(ui_.Timer6, &QTimer::timeout, this, &MainWindow::Timer6Timer);
    for (int i = 0; i < 6; ++i) {
        connect(ui_.LA[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { LAClick(i); });
    }
    connect(ui_.Label8, &QPushButton::clicked, this, &MainWindow::Label8Click);
    connect(ui_.Label2, &QPushButton::clicked, this, &MainWindow::Label2Click);
    connect(ui_.BitBtn2, &QPushButton::clicked, this, &MainWindow::BitBtn2Click);
    connect(ui_.BitBtn1, &QPushButton::clicked, this, &MainWindow::BitBtn1Click);

    connect(ui_.menuExit, &QAction::triggered, this, [this] {
        if (peers_.exitProgram) {
            peers_.exitProgram();
        }
    });
    connectHelpCommands();
}

void MainWindow::FormCreate() {
    ui_.DateTimePicker1->setDate(QDate::currentDate());
    ui_.DateTimePicker3->setTime(QTime::currentTime().addSecs(3600));

    if (settings_ != nullptr) {
        settings_->loadBeforeDriveLists(*this);
    } else {
        show();  // nothing stored can ask for "tray only"
    }
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->FillDriveSelectors(*this);
    }
    if (settings_ != nullptr) {
        settings_->loadAfterDriveLists(*this);
    }
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->ValidateDriveSelectors(*this);
    }
    setHelpExpanded(helpExpanded());
    setQuickStartExpanded(quickStartExpanded());
    registerHotkeys();
    LayOutSideBar();
    ui_.Timer4->start();  // runs until the program ends, also while the window is hidden
    ui_.Timer5->start();
}

void MainWindow::registerHotkeys() {
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->RegisterAllHotkeys(*this);
    }
}

// --- triggers ---------------------------------------------------------------------------------

std::optional<ActionKind> MainWindow::countdownAction() const {
    return firstChecked(ui_.RBC);
}
std::optional<ActionKind> MainWindow::dateAction() const {
    return firstChecked(ui_.RadioButton);
}
std::optional<ActionKind> MainWindow::cpuAction() const {
    return firstChecked(ui_.CpuRadioButton);
}

void MainWindow::CountButtonStartClick() {
    ui_.CountButtonStart->setChecked(true);
    countdown_->start(ui_.DateTimePicker2->time());
}

void MainWindow::CountDownTimerTimer() {
    countdown_->tick();
}

void MainWindow::CountButtonStopClick() {
    const bool wasRunning =
        ui_.CountDownTimer->isActive() || ui_.DateBasedTimer->isActive() || ui_.Timer1->isActive();
    StopAllTriggers(*this, *timers_);
    emit triggersStopped(wasRunning);
}

void MainWindow::SpeedButton1Click() {
    ui_.SpeedButton1->setChecked(true);
    const bool started =
        dateTimer_->start(ui_.DateTimePicker1->date(), ui_.DateTimePicker3->time());
    if (!started && !ui_.DateBasedTimer->isActive()) {
        ui_.SpeedButton2->setChecked(true);  // nothing runs on this tab
    }
}

void MainWindow::DateBasedTimerTimer() {
    dateTimer_->tick();
}

void MainWindow::SpeedButton3Click() {
    ui_.SpeedButton3->setChecked(true);
    cpuIdleTimer_->start();
}

void MainWindow::Timer1Timer() {
    cpuIdleTimer_->tick();
}

void MainWindow::Timer4Timer() {
    statusBarUpdater_->tick();
    ui_.CpuLoadNote->setVisible(statusBarUpdater_->loadUnreadable());
}

void MainWindow::stopEveryTrigger() {
    CountButtonStopClick();
    closeWarning();  // from the tray while the warning is open: nothing is left to warn of
    for (QPushButton* stop : {ui_.CountButtonStop, ui_.SpeedButton2, ui_.SpeedButton4}) {
        stop->setChecked(true);
    }
}

void MainWindow::endTriggers() {
    timers_->stopTriggers();
    closeWarning();
}

void MainWindow::LAClick(int index) {
    static const char* const presets[6] = {"00:15:00", "00:30:00", "01:00:00",
                                           "02:00:00", "03:00:00", "04:00:00"};
    if (index < 0 || index >= 6) {
        return;
    }
    ui_.DateTimePicker2->setTime(
        QTime::fromString(QString::fromLatin1(presets[index]), QStringLiteral("HH:mm:ss")));
    countdown_->start(ui_.DateTimePicker2->time());
    ui_.RBC[4]->setChecked(true);
    ui_.CountButtonStart->setChecked(true);
}

// --- timers, Apply, Cancel, close ---------------------------------------------------------------

void MainWindow::Timer5Timer() {
    ui_.Timer5->stop();
    try {
        ui_.BitBtn2->click();
    } catch (...) {
        // a failed apply after start leaves the stored values as they were
    }
}

void MainWindow::Timer6Timer() {
    ui_.Timer6->stop();
    if (peers_.timeLeft != nullptr) {
        peers_.timeLeft->closeWindow();
    }
}

void MainWindow::BitBtn2Click() {
    if (settings_ != nullptr) {
        settings_->ApplySettings(*this);
    }
}

void MainWindow::BitBtn1Click() {
    if (settings_ != nullptr) {
        settings_->ReloadSettings(*this);
    }
    hide();
}

void MainWindow::FormClose() {
    try {
        if (settings_ != nullptr) {
            settings_->SaveWindowState(*this);
        }
    } catch (...) {
    }
    realClose_ = true;
    if (peers_.closeTrayHost) {
        peers_.closeTrayHost();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (realClose_) {
        event->accept();
        return;
    }
    // The title bar's close box and Alt+F4 only hide the window; the program lives on.
    event->ignore();
    hide();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        // Minimising hides the window to the notification area instead.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        if (QScreen* s = screen()) {
            const QRect area = s->availableGeometry();
            move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
        }
    }
    // Hidden, the status bar was left as it was: bring it up to date before it is seen.
    if (statusBarUpdater_) {
        statusBarUpdater_->catchUp();
    }
    QMainWindow::showEvent(event);
}

// --- TriggerHost --------------------------------------------------------------------------------

bool MainWindow::forceClose() const {
    return ui_.CheckBox5->isChecked();
}
bool MainWindow::warningEnabled() const {
    return ui_.CheckBox6->isChecked();
}
bool MainWindow::displayTimeLeft() const {
    return ui_.CheckBox3->isChecked();
}

void MainWindow::setTriggerStatus(const QString& action, const QString& timeLeft) {
    ui_.StatusPanel[6]->setText(action);
    ui_.StatusPanel[7]->setText(timeLeft);
}

void MainWindow::showTimeLeftWindow() {
    if (peers_.timeLeft != nullptr) {
        peers_.timeLeft->showWindow();
    }
}

void MainWindow::drawTimeLeft(const QString& text) {
    if (peers_.timeLeft != nullptr) {
        peers_.timeLeft->drawText(text);
    }
}

void MainWindow::openWarning(int seconds, RunNowRequest& requester) {
    if (peers_.warning == nullptr || warningRequester_ != nullptr) {
        return;  // a second trigger reaching 30 while the window is open has nothing to add
    }
    warningRequester_ = &requester;
    peers_.warning->openModal(seconds);
    warningRequester_ = nullptr;
}

void MainWindow::requestRunNow() {
    if (warningRequester_ != nullptr) {
        warningRequester_->requested = true;
    }
}

void MainWindow::closeWarning() {
    if (peers_.warning != nullptr) {
        peers_.warning->closeModal();
    }
}

void MainWindow::executeAction(ActionKind kind, bool force) {
    emit triggerFired(kind);
    executor_.ExecuteAction(kind, force);
}

}  // namespace halvane
