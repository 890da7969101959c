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

MainWindow::MainWindow(ActionExecutor& executor, settings::SettingsStorage* storage,
                       HotkeySteps* hotkeySteps, CpuUsageSampler* cpuSampler, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      executor_(executor),
      storage_(storage),
      hotkeySteps_(hotkeySteps) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Halvane"));
    setWindowIcon(appIcon());
    setFixedSize(kWidth, kHeight);
    // A compact face, so the captions fit the window's fixed size and the panels' widths.
    QFont compact = font();
    compact.setPointSize(9);
    setFont(compact);

    // The trigger timers lead to an action: precise timers, which Qt never moves to align them
    // with other wake-ups, so a count of N seconds fires N seconds after Start, never earlier.
    ui_.countdownTicker = makeTimer(this, "countdownTicker", 1000, false, Qt::PreciseTimer);
    ui_.dateTimerTicker = makeTimer(this, "dateTimerTicker", 1000, false, Qt::PreciseTimer);
    ui_.cpuIdleTicker = makeTimer(this, "cpuIdleTicker", 1000, false, Qt::PreciseTimer);
    ui_.statusTimer = makeTimer(this, "statusTimer", 1000, false);
    ui_.applyAfterStartTimer = makeTimer(this, "applyAfterStartTimer", 2000, true);
    ui_.timeLeftCloseTimer = makeTimer(this, "timeLeftCloseTimer", 1500, true);
    timers_ = std::make_unique<SchedulerTimers>(SchedulerTimers{
        *ui_.countdownTicker, *ui_.dateTimerTicker, *ui_.cpuIdleTicker, *ui_.timeLeftCloseTimer});
    countdown_ = std::make_unique<Countdown>(
        *this, *timers_, [this] { return countdownAction(); },
        [this] { saveSettings(settings::SaveMoment::TimerStart); });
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
            ui_.statusPanels[static_cast<std::size_t>(panel)]->setText(text);
        });
    statusBarUpdater_->setPanelsShown([this] { return isVisible(); });
    cpuIdleTimer_ = std::make_unique<CpuIdleTimer>(
        *this, *timers_, [this] { return cpuAction(); },
        [this] { saveSettings(settings::SaveMoment::TimerStart); },
        CpuIdleTimer::Inputs{[this] { return ui_.cpuIdleMinutes->value(); },
                             [this] { return ui_.cpuLoadPercent->value(); },
                             [this] { return statusBarUpdater_->CurrentCpuLoad(); }});
    connectHandlers();
    loadAtStart();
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
    ui_.tabs = new QTabWidget;
    ui_.tabs->setObjectName(QStringLiteral("tabs"));
    ui_.tabs->addTab(buildCountdownTab(ui_), QStringLiteral("CountDown Timer"));
    ui_.tabs->addTab(buildDateTab(ui_), QStringLiteral("Timer of system time"));
    ui_.tabs->addTab(buildCpuTab(ui_), QStringLiteral("CPU Timer"));
    ui_.tabs->addTab(buildOptionsTab(ui_), QStringLiteral("Options"));
    ui_.tabs->setCurrentIndex(3);
    right->addWidget(ui_.tabs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ui_.applyButton = new QPushButton(QStringLiteral("Apply"));
    ui_.applyButton->setObjectName(QStringLiteral("applyButton"));
    ui_.cancelButton = new QPushButton(QStringLiteral("Cancel"));
    ui_.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ui_.applyButton);
    buttons->addWidget(ui_.cancelButton);
    right->addLayout(buttons);
    columns->addLayout(right, 1);
    setCentralWidget(central);

    buildMenu();
    buildStatusBar();
    // The section's header picture and arrows toggle it like the header label; the panel
    // itself recolours on a click on its own background.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui_.quickStartPanel, ui_.quickStartHeaderPicture, ui_.quickStartExpandedArrow,
             ui_.quickStartCollapsedArrow}) {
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
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(captions[i]));
        panel->setTextFormat(Qt::PlainText);  // no rich-text guess on every new text
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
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
        ui_.statusPanels[static_cast<std::size_t>(i)] = panel;
    }
}

void MainWindow::connectHandlers() {
    // First on each trigger tick: the status bar's update goes with it, so the CPU-idle timer's
    // tick reads a load measured just now.
    tickCompanions_.add(*ui_.statusTimer, [this] { onStatusTick(); });
    for (QTimer* trigger : {ui_.countdownTicker, ui_.dateTimerTicker, ui_.cpuIdleTicker}) {
        tickCompanions_.ride(*trigger);
    }
    connect(ui_.countdownStart, &QPushButton::clicked, this, &MainWindow::onCountdownStartClicked);
    for (QPushButton* stop : {ui_.countdownStop, ui_.dateTimerStop, ui_.cpuTimerStop}) {
        connect(stop, &QPushButton::clicked, this, &MainWindow::onStopClicked);
    }
    // The trigger ticks come through the event queue: Qt never runs a timer's timeout again while
    // its handler is on the stack, and the warning window's modal loop runs inside the tick that
    // opened it, where the following ticks must go on. A tick queued before a Stop is dropped.
    connect(
        ui_.countdownTicker, &QTimer::timeout, this,
        [this] {
            if (ui_.countdownTicker->isActive()) {
                onCountdownTick();
            }
        },
        Qt::QueuedConnection);
    connect(ui_.dateTimerStart, &QPushButton::clicked, this, &MainWindow::onDateTimerStartClicked);
    connect(
        ui_.dateTimerTicker, &QTimer::timeout, this,
        [this] {
            if (ui_.dateTimerTicker->isActive()) {
                onDateTimerTick();
            }
        },
        Qt::QueuedConnection);
    connect(ui_.cpuTimerStart, &QPushButton::clicked, this, &MainWindow::onCpuTimerStartClicked);
    connect(ui_.cpuIdleTicker, &QTimer::timeout, this, &MainWindow::onCpuIdleTick);
    connect(ui_.statusTimer, &QTimer::timeout, this, &MainWindow::onStatusTick);
    connect(ui_.applyAfterStartTimer, &QTimer::timeout, this, &MainWindow::onApplyAfterStart);
    connect(ui_.timeLeftCloseTimer, &QTimer::timeout, this, &MainWindow::onTimeLeftCloseTimeout);
    for (int i = 0; i < 6; ++i) {
        connect(ui_.quickStartLinks[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { onQuickStartLinkClicked(i); });
    }
    connect(ui_.quickStartHeader, &QPushButton::clicked, this, &MainWindow::toggleQuickStart);
    connect(ui_.helpHeader, &QPushButton::clicked, this, &MainWindow::toggleHelp);
    connect(ui_.applyButton, &QPushButton::clicked, this, &MainWindow::onApplyClicked);
    connect(ui_.cancelButton, &QPushButton::clicked, this, &MainWindow::onCancelClicked);

    connect(ui_.menuExit, &QAction::triggered, this, [this] {
        if (peers_.exitProgram) {
            peers_.exitProgram();
        }
    });
    connectHelpCommands();
}

void MainWindow::loadAtStart() {
    ui_.dateTimerDate->setDate(QDate::currentDate());
    ui_.dateTimerTime->setTime(QTime::currentTime().addSecs(3600));

    // What is stored goes on top of what the controls hold: a value that cannot be read
    // leaves its control as it is.
    settings::Settings values = currentSettings();
    if (storage_ != nullptr) {
        storage_->loadAtStart(values);
        showSettings(values);
    }
    if (!values.trayOnly) {
        show();
    }
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->fillDriveLists(*this);
    }
    if (storage_ != nullptr) {
        values = currentSettings();
        const bool firstRun = storage_->loadAfterDriveLists(values, ui_.openDriveList->count());
        showSettings(values);
        if (firstRun) {
            show();  // the first run shows the window, "tray only" or not
        }
    }
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->validateDriveLists(*this);
    }
    setHelpExpanded(helpExpanded());
    setQuickStartExpanded(quickStartExpanded());
    registerHotkeys();
    layOutSideBar();
    ui_.statusTimer->start();  // runs until the program ends, also while the window is hidden
    ui_.applyAfterStartTimer->start();
}

void MainWindow::registerHotkeys() {
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->registerAllHotkeys(*this);
    }
}

// --- triggers ---------------------------------------------------------------------------------

std::optional<ActionKind> MainWindow::countdownAction() const {
    return firstChecked(ui_.countdownActions);
}
std::optional<ActionKind> MainWindow::dateAction() const {
    return firstChecked(ui_.dateTimerActions);
}
std::optional<ActionKind> MainWindow::cpuAction() const {
    return firstChecked(ui_.cpuTimerActions);
}

void MainWindow::onCountdownStartClicked() {
    ui_.countdownStart->setChecked(true);
    if (!countdown_->start(ui_.countdownDuration->time()) && !ui_.countdownTicker->isActive()) {
        ui_.countdownStop->setChecked(true);  // refused: nothing runs on this tab
    }
}

void MainWindow::onCountdownTick() {
    countdown_->tick();
}

void MainWindow::onStopClicked() {
    const bool wasRunning = ui_.countdownTicker->isActive() || ui_.dateTimerTicker->isActive() ||
                            ui_.cpuIdleTicker->isActive();
    StopAllTriggers(*this, *timers_);
    emit triggersStopped(wasRunning);
}

void MainWindow::onDateTimerStartClicked() {
    ui_.dateTimerStart->setChecked(true);
    const bool started = dateTimer_->start(ui_.dateTimerDate->date(), ui_.dateTimerTime->time());
    if (!started && !ui_.dateTimerTicker->isActive()) {
        ui_.dateTimerStop->setChecked(true);  // nothing runs on this tab
    }
}

void MainWindow::onDateTimerTick() {
    dateTimer_->tick();
}

void MainWindow::onCpuTimerStartClicked() {
    ui_.cpuTimerStart->setChecked(true);
    if (!cpuIdleTimer_->start() && !ui_.cpuIdleTicker->isActive()) {
        ui_.cpuTimerStop->setChecked(true);  // refused: nothing runs on this tab
    }
}

void MainWindow::onCpuIdleTick() {
    cpuIdleTimer_->tick();
}

void MainWindow::onStatusTick() {
    statusBarUpdater_->tick();
}

void MainWindow::stopEveryTrigger() {
    onStopClicked();
    closeWarning();  // from the tray while the warning is open: nothing is left to warn of
    for (QPushButton* stop : {ui_.countdownStop, ui_.dateTimerStop, ui_.cpuTimerStop}) {
        stop->setChecked(true);
    }
}

void MainWindow::endTriggers() {
    timers_->stopTriggers();
    closeWarning();
}

void MainWindow::onQuickStartLinkClicked(int index) {
    static const char* const presets[6] = {"00:15:00", "00:30:00", "01:00:00",
                                           "02:00:00", "03:00:00", "04:00:00"};
    if (index < 0 || index >= 6) {
        return;
    }
    // The presets hibernate, which many machines cannot: refused, they change nothing.
    if (!confirmStart(ActionKind::Hibernate)) {
        return;
    }
    ui_.countdownDuration->setTime(
        QTime::fromString(QString::fromLatin1(presets[index]), QStringLiteral("HH:mm:ss")));
    countdown_->start(ui_.countdownDuration->time(), ActionKind::Hibernate);
    ui_.countdownActions[4]->setChecked(true);
    ui_.countdownStart->setChecked(true);
}

// --- timers, Apply, Cancel, close ---------------------------------------------------------------

void MainWindow::onApplyAfterStart() {
    ui_.applyAfterStartTimer->stop();
    try {
        ui_.applyButton->click();
    } catch (...) {
        // a failed apply after start leaves the stored values as they were
    }
}

void MainWindow::onTimeLeftCloseTimeout() {
    ui_.timeLeftCloseTimer->stop();
    if (peers_.timeLeft != nullptr) {
        peers_.timeLeft->closeWindow();
    }
}

void MainWindow::onApplyClicked() {
    if (storage_ == nullptr) {
        return;
    }
    saveSettings(settings::SaveMoment::Apply);
    // Whatever the writes did, the hotkeys follow the fields.
    try {
        registerHotkeys();
    } catch (...) {
    }
}

void MainWindow::onCancelClicked() {
    reloadSettings();
    hide();
}

void MainWindow::closeForReal() {
    try {
        saveSettings(settings::SaveMoment::WindowState);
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
    return ui_.forceCloseBox->isChecked();
}
bool MainWindow::warningEnabled() const {
    return ui_.warningBox->isChecked();
}
bool MainWindow::displayTimeLeft() const {
    return ui_.timeLeftBox->isChecked();
}

void MainWindow::setTriggerStatus(const QString& action, const QString& timeLeft) {
    ui_.statusPanels[6]->setText(action);
    ui_.statusPanels[7]->setText(timeLeft);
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

bool MainWindow::confirmStart(ActionKind kind) {
    return executor_.confirmStart(kind);
}

}  // namespace halvane
