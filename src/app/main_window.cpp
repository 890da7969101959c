#include "app/main_window.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "app/trigger_doors.h"
#include "settings/settings_table.h"
#include "widgets/font_scale.h"

namespace halvane {

namespace {

constexpr int kWidth = 741;
constexpr int kHeight = 463;

QTimer* makeTimer(QObject* owner, const char* name, int interval, bool singleShot,
                  Qt::TimerType type = Qt::CoarseTimer) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(interval);
    timer->setSingleShot(singleShot);
    timer->setTimerType(type);
    return timer;
}

// The load the CPU-idle trigger reads: the status bar's latest measurement. Hidden, the status
// bar's timer rests: the trigger's tick measures then.
class StatusBarLoad final : public CpuLoadSource {
  public:
    StatusBarLoad(StatusBarUpdater& updater, const QTimer& statusTimer)
        : updater_(updater), statusTimer_(statusTimer) {}
    std::optional<int> cpuLoad() override {
        if (!statusTimer_.isActive()) {
            updater_.tick();
        }
        return updater_.currentCpuLoad();
    }

  private:
    StatusBarUpdater& updater_;
    const QTimer& statusTimer_;
};

}  // namespace

MainWindow::MainWindow(TriggerEngine& engine, settings::SettingsStorage* storage,
                       HotkeySteps* hotkeySteps, CpuUsageSampler* cpuSampler, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      engine_(engine),
      storage_(storage),
      hotkeySteps_(hotkeySteps) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Halvane"));
    setWindowIcon(appIcon());
    setFixedSize(kWidth, kHeight);
    // Fixed in size, as the other windows: no maximise button, which Windows offers for a
    // fixed-size window unless the buttons are named.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    ui_.statusTimer = makeTimer(this, "statusTimer", 1000, false);
    ui_.applyAfterStartTimer = makeTimer(this, "applyAfterStartTimer", 2000, true);

    buildWindow();
    statusBarUpdater_ =
        std::make_unique<StatusBarUpdater>(cpuSampler, [this](int panel, const QString& text) {
            ui_.statusBar->panels[static_cast<std::size_t>(panel)]->setText(text);
        });
    statusBarUpdater_->setPanelsShown([this] { return isVisible(); });
    measuredLoad_ = std::make_unique<StatusBarLoad>(*statusBarUpdater_, *ui_.statusTimer);
    engine_.cpuIdle().setLoadSource(measuredLoad_.get());
    WhenDoneSources sources = engine_.whenDone().sources();
    sources.cpu = measuredLoad_.get();
    engine_.whenDone().setSources(sources);
    doors_ = new TriggerDoors(*this, engine_);
    connectHandlers();
    loadAtStart();
}

MainWindow::~MainWindow() {
    engine_.cpuIdle().setLoadSource(nullptr);
    WhenDoneSources sources = engine_.whenDone().sources();
    sources.cpu = nullptr;
    engine_.whenDone().setSources(sources);
}

void MainWindow::buildWindow() {
    auto* central = new QWidget;
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(0, 0, 6, 4);
    ui_.sideBar = new SideBar;
    columns->addWidget(ui_.sideBar);

    auto* right = new QVBoxLayout;
    ui_.tabs = new QTabWidget;
    ui_.tabs->setObjectName(QStringLiteral("tabs"));
    // The tab bar takes the focus; the frame around it is no stop of its own (on the
    // accessibility bus it was a focusable object without a name).
    ui_.tabs->setFocusPolicy(Qt::NoFocus);
    // Every tab's caption shows whole: with a larger font the window grows instead.
    ui_.tabs->setElideMode(Qt::ElideNone);
    ui_.tabs->setUsesScrollButtons(false);
    ui_.countdownTab = new CountdownTab;
    ui_.dateTimerTab = new DateTimerTab;
    ui_.cpuTimerTab = new CpuTimerTab;
    ui_.whenDoneTab = new WhenDoneTab;
    ui_.optionsTab = new OptionsTab;
    ui_.tabs->addTab(ui_.countdownTab, ui_.countdownTab->caption());
    ui_.tabs->addTab(ui_.dateTimerTab, ui_.dateTimerTab->caption());
    ui_.tabs->addTab(ui_.cpuTimerTab, ui_.cpuTimerTab->caption());
    ui_.tabs->addTab(ui_.whenDoneTab, ui_.whenDoneTab->caption());
    ui_.tabs->addTab(ui_.optionsTab, tr("Options", "the tab of the program's settings"));
    connect(ui_.optionsTab, &OptionsTab::desktopNoteChanged, this, &MainWindow::fitToContent);
    right->addWidget(ui_.tabs);

    auto* buttons = new QHBoxLayout;
    ui_.buttonRow = buttons;
    ui_.keptRunningNote = new QLabel(
        tr("Halvane goes on running: this desktop has no notification area, so the window waits "
           "in the window list. Starting Halvane again also brings it back, as does a tray."));
    ui_.keptRunningNote->setObjectName(QStringLiteral("keptRunningNote"));
    ui_.keptRunningNote->setWordWrap(true);
    ui_.keptRunningNote->hide();
    buttons->addWidget(ui_.keptRunningNote, 1);
    buttons->addStretch();
    ui_.applyButton = new QPushButton(tr("Apply"));
    ui_.applyButton->setObjectName(QStringLiteral("applyButton"));
    ui_.applyButton->setAutoDefault(true);  // Enter presses it while it has the focus
    ui_.cancelButton = new QPushButton(tr("Cancel", "forgets the changes since the last Apply"));
    ui_.cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ui_.applyButton);
    buttons->addWidget(ui_.cancelButton);
    right->addLayout(buttons);
    columns->addLayout(right, 1);
    setCentralWidget(central);

    buildMenu();
    ui_.statusBar = new MainStatusBar;
    setStatusBar(ui_.statusBar);
    // Every control starts at its default; what is stored comes on top at the end of creation.
    showSettings(settings::defaultSettings());
    fitToContent();
}

void MainWindow::fitToContent() {
    // The window keeps its size at the reference font, but grows by what the desktop's note
    // needs, and with a larger font as far as the controls need.
    fitPending_ = false;
    layout()->invalidate();  // what the controls need now, not what they needed before
    // The side bar widens for a translation's longer links; the tabs keep their room.
    const QSize size(kWidth + ui_.sideBar->widenedBy(),
                     kHeight + ui_.optionsTab->desktopNoteHeight());
    const bool largerFont = fontScale(font()) > 1.0;
    setFixedSize(largerFont ? size.expandedTo(layout()->totalMinimumSize()) : size);
    // Tabs whose captions (a translation's) need more than the tabs' width widen the window:
    // no caption is cut or hidden behind scroll arrows. (The columns' geometry of a hidden
    // window is not laid out yet: the tabs' width is what the side bar leaves.)
    const QLayout* columns = centralWidget()->layout();
    const QMargins margins = columns->contentsMargins();
    const int tabsWidth =
        width() - ui_.sideBar->width() - margins.left() - margins.right() - columns->spacing();
    const int tabsShort = ui_.tabs->tabBar()->sizeHint().width() - tabsWidth;
    if (tabsShort > 0) {
        setFixedSize(width() + tabsShort, height());
    }
}

void MainWindow::buildMenu() {
    // Each caption marks its mnemonic: Alt and the letter open a menu, the letter picks an item.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    ui_.menuExit = file->addAction(tr("E&xit"));
    ui_.menuExit->setShortcut(QKeySequence(Qt::Key_Escape));
    QMenu* help = menuBar()->addMenu(tr("&Help", "the menu"));
    ui_.menuReference = help->addAction(tr("&Reference", "the help pages"));
    ui_.menuReference->setShortcut(QKeySequence(Qt::Key_F1));
    ui_.menuSupport = help->addAction(tr("&Send e-mail to support"));
    ui_.menuUpdates = help->addAction(tr("&Check for updates"));
    ui_.menuAbout = help->addAction(tr("&About..."));
}

void MainWindow::connectHandlers() {
    // First on each trigger tick: the status bar's update goes with it, so the CPU-idle timer's
    // tick reads a load measured just now.
    tickCompanions_.add(*ui_.statusTimer, [this] { onStatusTick(); });
    for (TriggerKind kind : kAllTriggers) {
        tickCompanions_.ride(engine_.trigger(kind).timer());
    }
    connect(ui_.statusTimer, &QTimer::timeout, this, &MainWindow::onStatusTick);
    connect(ui_.applyAfterStartTimer, &QTimer::timeout, this, &MainWindow::onApplyAfterStart);
    connect(ui_.applyButton, &QPushButton::clicked, this, &MainWindow::onApplyClicked);
    connect(ui_.cancelButton, &QPushButton::clicked, this, &MainWindow::onCancelClicked);

    connect(ui_.menuExit, &QAction::triggered, this, &MainWindow::exitChosen);
    connectHelpCommands();
}

void MainWindow::loadAtStart() {
    // An hour from now, tomorrow's date included when that hour passes midnight: today's date
    // with the time an hour ahead would lie in the past after 23:00.
    const QDateTime inAnHour = QDateTime::currentDateTime().addSecs(3600);
    ui_.dateTimerTab->date->setDate(inAnHour.date());
    ui_.dateTimerTab->time->setTime(inAnHour.time());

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
        const bool firstRun =
            storage_->loadAfterDriveLists(values, ui_.optionsTab->openDriveList->count());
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
    if (isVisible()) {
        ui_.statusTimer->start();  // runs while the window shows; hidden, nothing wakes the program
    }
    ui_.applyAfterStartTimer->start();
}

void MainWindow::registerHotkeys() {
    if (hotkeySteps_ != nullptr) {
        hotkeySteps_->registerAllHotkeys(*this);
    }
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
    putAway();
}

void MainWindow::closeForReal() {
    try {
        saveSettings(settings::SaveMoment::WindowState);
    } catch (...) {
    }
    realClose_ = true;
    emit closedForReal();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (realClose_) {
        event->accept();
        return;
    }
    // The title bar's close box and Alt+F4 only hide the window; the program lives on.
    event->ignore();
    putAway();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) &&
        !fitPending_) {
        // Once every control has taken the new font.
        fitPending_ = true;
        QTimer::singleShot(0, this, &MainWindow::fitToContent);
    }
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
        if (!trayShown()) {
            tellKeptRunning();  // minimised it stays, in the window list
            return;
        }
        // Minimising hides the window to the notification area instead.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        QTimer::singleShot(0, this, &QWidget::hide);
    }
}

void MainWindow::putAway() {
    if (trayShown()) {
        hide();
        return;
    }
    // Hidden, nothing could bring the window back: no icon, no entry in the window list.
    tellKeptRunning();
    showMinimized();
}

void MainWindow::tellKeptRunning() {
    if (!keptRunningTold_) {
        keptRunningTold_ = true;
        ui_.keptRunningNote->show();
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
    // Hidden, the status bar's timer rested: measure and write at once, then once a second.
    if (statusBarUpdater_ && !ui_.statusTimer->isActive()) {
        statusBarUpdater_->tick();
        ui_.statusTimer->start();
    }
    QMainWindow::showEvent(event);
}

void MainWindow::onStatusTick() {
    statusBarUpdater_->tick();
    ui_.cpuTimerTab->loadUnreadableNote->setVisible(statusBarUpdater_->loadUnreadable());
    ui_.whenDoneTab->showReadings(engine_.whenDone().readings(),
                                  engine_.isArmed(TriggerKind::WhenDone));
}

void MainWindow::hideEvent(QHideEvent* event) {
    ui_.statusTimer->stop();
    QMainWindow::hideEvent(event);
}

}  // namespace halvane
