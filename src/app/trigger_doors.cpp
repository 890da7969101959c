/*
 * Wires the main window's trigger tabs, side-bar presets, option boxes and status bar to the
 * TriggerEngine, in both directions. A Start click builds an Arming from its tab and passes it to
 * engine_.arm. A refusal is shown in a message box and, when nothing stays armed, resets that tab
 * to Stop. The engine's signals then save settings for the arming and write the armed values back
 * into the tab. They also keep every Start button in step with what is armed and fill the status
 * bar's time-left panels. Option boxes and, while armed, the CPU spin boxes are pushed into the
 * engine whenever they change.
 */
#include "app/trigger_doors.h"

#include <QTime>
#include <tuple>

#include "app/main_window.h"
#include "schedulers/time_left_text.h"

namespace halvane {

namespace {

// The constructor connects this many quick-start links and passes each its index into
// kPresetSeconds.
constexpr int kPresetCount = 6;
// The presets' durations in seconds: 15 and 30 minutes, 1 to 4 hours. They hibernate.
constexpr int kPresetSeconds[kPresetCount] = {15 * 60, 30 * 60, 3600, 2 * 3600, 3 * 3600, 4 * 3600};

// An invalid time counts as zero. Otherwise the result is the whole seconds since midnight, so
// 01:30:45 gives 5445.
int secondsOf(const QTime& time) {
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

// A script's conditions in the values the tab stores.
void storeConditions(settings::Settings& values, const WhenDoneConditions& c) {
    // Each row pairs a condition's on flag and value field in the settings with the script's
    // optional value for it.
    const std::tuple<bool*, int*, std::optional<int>> rows[] = {
        {&values.whenNetworkOn, &values.whenNetworkKbps, c.networkKbps},
        {&values.whenDiskOn, &values.whenDiskMbps, c.diskMbps},
        {&values.whenAwayOn, &values.whenAwayMinutes, c.awayMinutes},
        {&values.whenCpuOn, &values.whenCpuPercent, c.cpuPercent},
    };
    for (const auto& [on, value, wanted] : rows) {
        *on = wanted.has_value();
        // An absent condition is switched off but keeps its stored number. A present one is
        // switched on with the script's value.
        if (wanted) {
            *value = *wanted;
        }
    }
    // The hold time is copied whether or not any condition is present.
    values.whenHoldMinutes = c.holdMinutes;
}

settings::ActionFlags flagsOf(ActionKind action) {
    settings::ActionFlags flags{};
    // The flags start value-initialised, and only the given action's index is set to true, in the
    // form the countdown's stored actions take.
    flags.at(actionIndex(action)) = true;
    return flags;
}

}  // namespace

TriggerDoors::TriggerDoors(MainWindow& window, TriggerEngine& engine)
    : QObject(&window), window_(window), engine_(engine) {
    MainWindowControls& ui = window_.controls();
    connect(ui.countdownTab->start, &QPushButton::clicked, this,
            &TriggerDoors::onCountdownStartClicked);
    connect(ui.dateTimerTab->start, &QPushButton::clicked, this,
            &TriggerDoors::onDateTimerStartClicked);
    connect(ui.cpuTimerTab->start, &QPushButton::clicked, this,
            &TriggerDoors::onCpuTimerStartClicked);
    connect(ui.whenDoneTab->start, &QPushButton::clicked, this,
            &TriggerDoors::onWhenDoneStartClicked);
    for (QPushButton* stop : {ui.countdownTab->stop, ui.dateTimerTab->stop, ui.cpuTimerTab->stop,
                              ui.whenDoneTab->stop}) {
        connect(stop, &QPushButton::clicked, this, &TriggerDoors::onStopClicked);
    }
    for (int i = 0; i < kPresetCount; ++i) {
        // Each link carries its own index into the handler.
        connect(ui.sideBar->quickStartLinks[static_cast<std::size_t>(i)], &QPushButton::clicked,
                this, [this, i] { onQuickStartLinkClicked(i); });
    }
    // Another action chosen on a tab whose trigger is armed: what is armed follows.
    for (TriggerKind kind : kAllTriggers) {
        for (QRadioButton* button : tabOf(kind).actions) {
            // toggled fires for both the button leaving the selection and the one entering it.
            // Each call sends the tab's current selection, so both send the same action.
            connect(button, &QRadioButton::toggled, this,
                    [this, kind] { engine_.setAction(kind, tabOf(kind).selectedAction()); });
        }
    }
    for (QSpinBox* spin : {ui.cpuTimerTab->idleMinutes, ui.cpuTimerTab->loadPercent}) {
        // Spin changes reach the engine only while the CPU trigger is armed.
        connect(spin, &QSpinBox::valueChanged, this, &TriggerDoors::followCpuCondition);
    }
    for (QCheckBox* box :
         {ui.optionsTab->warningBox, ui.optionsTab->forceCloseBox, ui.optionsTab->timeLeftBox}) {
        connect(box, &QCheckBox::toggled, this, &TriggerDoors::pushOptions);
    }
    // Sends the boxes' current state once, so the engine's options match the tab before any box is
    // toggled.
    pushOptions();
    connect(ui.whenDoneTab->program, &ProgramPicker::aboutToOpen, this,
            &TriggerDoors::listPrograms);
    // The When-done tab's note on the away condition is refreshed each time that tab becomes
    // current.
    connect(ui.tabs, &QTabWidget::currentChanged, this, [this] {
        MainWindowControls& controls = window_.controls();
        if (controls.tabs->currentWidget() == controls.whenDoneTab) {
            showWhenDoneSources();
        }
    });

    // Settings are saved from the arming request. After an arming or a move, the tab is rewritten
    // from the engine's values.
    connect(&engine_, &TriggerEngine::triggerArming, this, &TriggerDoors::saveForArming);
    connect(&engine_, &TriggerEngine::triggerArmed, this, &TriggerDoors::showArmed);
    connect(&engine_, &TriggerEngine::triggerMoved, this, &TriggerDoors::showArmed);
    connect(&engine_, &TriggerEngine::triggersChanged, this, &TriggerDoors::syncStartButtons);
    connect(&engine_, &TriggerEngine::timeLeftShown, this, &TriggerDoors::showTimeLeft);
    connect(&engine_, &TriggerEngine::timeLeftCleared, this, &TriggerDoors::clearStatus);
}

// None and Countdown both fall through to the countdown tab, so every kind maps to some tab.
TriggerTab& TriggerDoors::tabOf(TriggerKind kind) const {
    const MainWindowControls& ui = window_.controls();
    switch (kind) {
        case TriggerKind::Date:
            return *ui.dateTimerTab;
        case TriggerKind::CpuIdle:
            return *ui.cpuTimerTab;
        case TriggerKind::WhenDone:
            return *ui.whenDoneTab;
        case TriggerKind::None:
        case TriggerKind::Countdown:
            break;
    }
    return *ui.countdownTab;
}

void TriggerDoors::onCountdownStartClicked() {
    CountdownTab& tab = *window_.controls().countdownTab;
    // Start is checked first so the tab shows it pressed. If the engine refuses and nothing is
    // armed on this tab, started() switches it back to Stop.
    tab.start->setChecked(true);
    started(TriggerKind::Countdown,
            engine_.arm(Arming::countdown(secondsOf(tab.duration->time()), tab.selectedAction())));
}

void TriggerDoors::onDateTimerStartClicked() {
    DateTimerTab& tab = *window_.controls().dateTimerTab;
    tab.start->setChecked(true);
    const std::optional<qint64> moment = DateTrigger::momentOf(tab.date->date(), tab.time->time());
    // A date and time that momentOf cannot turn into a moment is refused here with MomentSkipped,
    // without asking the engine.
    if (!moment) {
        started(TriggerKind::Date,
                ArmRefusal{ArmRefusal::Reason::MomentSkipped, ActionKind::PowerOff, {}, {}});
        return;
    }
    started(TriggerKind::Date, engine_.arm(Arming::at(*moment, tab.selectedAction())));
}

void TriggerDoors::onCpuTimerStartClicked() {
    CpuTimerTab& tab = *window_.controls().cpuTimerTab;
    tab.start->setChecked(true);
    const CpuIdleCondition condition{tab.idleMinutes->value(), tab.loadPercent->value()};
    started(TriggerKind::CpuIdle, engine_.arm(Arming::cpuIdle(condition, tab.selectedAction())));
}

void TriggerDoors::onWhenDoneStartClicked() {
    WhenDoneTab& tab = *window_.controls().whenDoneTab;
    tab.start->setChecked(true);
    started(TriggerKind::WhenDone,
            engine_.arm(Arming::whenDoneOf(tab.conditions(), tab.selectedAction())));
}

void TriggerDoors::listPrograms() {
    // Programs are listed only when the engine has a process source. Otherwise the picker's list
    // is left untouched.
    if (platform::ProcessWatcher* processes = engine_.whenDone().sources().processes) {
        window_.controls().whenDoneTab->listPrograms(processes->runningPrograms());
    }
}

void TriggerDoors::showWhenDoneSources() {
    platform::InputIdleness* input = engine_.whenDone().sources().input;
    // Without an input source, a fixed sentence explains why the away condition cannot be used.
    // Otherwise the source's own reason is shown.
    window_.controls().whenDoneTab->setAwayUnavailable(
        input != nullptr ? input->unavailableReason()
                         : tr("This system does not tell when the keyboard and mouse were last "
                              "used."));
}

void TriggerDoors::started(TriggerKind kind, const std::optional<ArmRefusal>& refusal) {
    // No refusal means the arm went through, and the engine's signals update the tab.
    if (!refusal) {
        return;
    }
    // If a trigger of this kind is still armed despite the refusal, Start stays pressed. The
    // message is shown either way.
    if (!engine_.isArmed(kind)) {
        tabOf(kind).stop->setChecked(true);  // refused: nothing runs on this tab
    }
    refuse(*refusal);
}

void TriggerDoors::onStopClicked() {
    // Stop on any tab stops every trigger, not only that tab's.
    engine_.stopAll();
}

void TriggerDoors::onQuickStartLinkClicked(int index) {
    // Indexes outside the presets are ignored.
    if (index < 0 || index >= kPresetCount) {
        return;
    }
    // The presets hibernate, which many machines cannot: refused, they change nothing.
    if (const auto refusal = engine_.arm(Arming::countdown(
            kPresetSeconds[index], ActionKind::Hibernate, Arming::Origin::Preset))) {
        // No tab button is touched here: presets do not press any Start.
        refuse(*refusal);
    }
}

void TriggerDoors::refuse(const ArmRefusal& refusal) {
    // With messages_ null, a refusal is dropped without a message.
    if (messages_ != nullptr) {
        messages_->show(refusal.message(), QStringLiteral("Halvane"),
                        platform::MessageKind::Warning);
    }
}

void TriggerDoors::saveForArming(const Arming& arming) {
    // The date timer's Start saves nothing; the countdown's and the CPU timer's save what the
    // tab shows, with a preset's duration or a script's values in place of the tab's. A preset
    // stores the action the tab showed before it.
    if (arming.kind == TriggerKind::Date || arming.kind == TriggerKind::None) {
        return;
    }
    // Starts from what the window shows now, so only the arming's own values replace fields. For
    // example, a 15-minute preset stores a countdownDuration of 00:15:00, while its Hibernate is
    // not stored.
    settings::Settings values = window_.currentSettings();
    const bool fromTab = arming.origin == Arming::Origin::Tab;
    const bool fromScript = arming.origin == Arming::Origin::Script;
    if (arming.kind == TriggerKind::Countdown && !fromTab) {
        values.countdownDuration = QTime(0, 0).addSecs(arming.seconds);
        // Only a script's action replaces the countdown's stored flags.
        if (fromScript && arming.action) {
            values.countdownActions = flagsOf(*arming.action);
        }
    }
    if (arming.kind == TriggerKind::WhenDone && fromScript) {
        storeConditions(values, arming.whenDone);
    }
    if (arming.kind == TriggerKind::CpuIdle && fromScript) {
        values.cpuIdleMinutes = arming.condition.minutes;
        values.cpuLoadPercent = arming.condition.percent;
    }
    // Saved with the TimerStart moment, for every arming that got past the early return.
    window_.saveSettings(settings::SaveMoment::TimerStart, values);
}

void TriggerDoors::showArmed(TriggerKind kind) {
    MainWindowControls& ui = window_.controls();
    TriggerTab& tab = tabOf(kind);
    // Each case fills its tab from the engine rather than from the tab. This way a preset, a
    // script or a move shows the values actually armed.
    switch (kind) {
        case TriggerKind::Countdown:
            ui.countdownTab->duration->setTime(
                QTime(0, 0).addSecs(engine_.countdown().durationSeconds()));
            break;
        case TriggerKind::Date: {
            const QDateTime local =
                QDateTime::fromMSecsSinceEpoch(engine_.date().wallDeadlineMs()).toLocalTime();
            ui.dateTimerTab->date->setDate(local.date());
            ui.dateTimerTab->time->setTime(local.time());
            break;
        }
        case TriggerKind::CpuIdle: {
            const CpuIdleCondition condition = engine_.cpuIdle().condition();
            ui.cpuTimerTab->idleMinutes->setValue(condition.minutes);
            ui.cpuTimerTab->loadPercent->setValue(condition.percent);
            break;
        }
        case TriggerKind::WhenDone:
            ui.whenDoneTab->showConditions(engine_.whenDone().conditions());
            break;
        case TriggerKind::None:
            // None has no tab, so no action is selected and no Start is pressed.
            return;
    }
    // Selects the armed action on the tab and marks its Start as pressed.
    tab.selectAction(engine_.trigger(kind).action());
    tab.start->setChecked(true);
}

void TriggerDoors::syncStartButtons() {
    // A tab's Start shows pressed only while its own trigger is armed: another tab's Start, a
    // script or the firing may have ended it.
    for (TriggerKind kind : kAllTriggers) {
        // Only tabs without an armed trigger are set to Stop. Armed ones keep the state showArmed
        // gave them.
        if (!engine_.isArmed(kind)) {
            tabOf(kind).stop->setChecked(true);
        }
    }
}

void TriggerDoors::showTimeLeft(TriggerKind kind, int seconds) {
    // The trigger's action may be absent. Panel 6 is then emptied, while panel 7 still shows the
    // time left.
    const std::optional<ActionKind> action = engine_.trigger(kind).action();
    MainStatusBar& bar = *window_.controls().statusBar;
    bar.panels[6]->setText(action ? MainStatusBar::countingTowards(*action) : QString());
    bar.panels[7]->setText(formatTimeLeft(seconds));
}

void TriggerDoors::clearStatus() {
    MainStatusBar& bar = *window_.controls().statusBar;
    // Panels 6 and 7 are the ones showTimeLeft writes, so both are emptied together.
    bar.panels[6]->setText(QString());
    bar.panels[7]->setText(QString());
}

void TriggerDoors::pushOptions() {
    const OptionsTab& options = *window_.controls().optionsTab;
    // All three boxes are read on every change and passed in the order warning, force close, time
    // left.
    engine_.setOptions({options.warningBox->isChecked(), options.forceCloseBox->isChecked(),
                        options.timeLeftBox->isChecked()});
}

void TriggerDoors::followCpuCondition() {
    // While the CPU trigger is not armed, the spin values only stay on the tab until the next
    // Start reads them.
    if (engine_.isArmed(TriggerKind::CpuIdle)) {
        const CpuTimerTab& tab = *window_.controls().cpuTimerTab;
        engine_.setCpuIdleCondition({tab.idleMinutes->value(), tab.loadPercent->value()});
    }
}

}  // namespace halvane
