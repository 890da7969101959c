// The main window's controls and the settings: one binding per control, used in both
// directions, and the saves and the reload that go through it.
#include <type_traits>

#include <QButtonGroup>

#include "app/main_window.h"

namespace halvane {

namespace {

enum class Direction { ToSettings, ToControls };

// Unchecks a radio button without checking another one: an exclusive button refuses to be
// unchecked, so exclusivity is lifted for the moment.
void uncheckRadio(QRadioButton& button) {
    if (!button.isChecked()) {
        return;
    }
    QButtonGroup* group = button.group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool autoExclusive = button.autoExclusive();
    if (group != nullptr) {
        group->setExclusive(false);
    }
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(autoExclusive);
    if (group != nullptr) {
        group->setExclusive(groupExclusive);
    }
}

// A control's value through its getter and setter, in the direction asked for.
template <typename Control, typename Owner, typename Value, typename Got, typename Set>
void exchange(Direction d, Control& control, Value& value, Got (Owner::*get)() const,
              void (Owner::*set)(Set)) {
    if (d == Direction::ToSettings) {
        value = static_cast<Value>((control.*get)());
    } else {
        (control.*set)(static_cast<std::decay_t<Set>>(value));
    }
}

void bind(Direction d, QAbstractButton& box, bool& value) {
    exchange(d, box, value, &QAbstractButton::isChecked, &QAbstractButton::setChecked);
}

// A false value unchecks this button only: a set of actions may end up with none selected.
void bind(Direction d, QRadioButton& button, bool& value) {
    if (d == Direction::ToSettings) {
        value = button.isChecked();
    } else if (value) {
        button.setChecked(true);
    } else {
        uncheckRadio(button);
    }
}

void bind(Direction d, ActionButtons& buttons, settings::ActionFlags& values) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        bind(d, *buttons[i], values[i]);
    }
}

void bind(Direction d, QLineEdit& edit, QString& text) {
    exchange(d, edit, text, &QLineEdit::text, &QLineEdit::setText);
}

void bind(Direction d, QSpinBox& spin, int& value) {
    exchange(d, spin, value, &QSpinBox::value, &QSpinBox::setValue);
}

void bind(Direction d, HotkeyEdit& edit, int& word) {
    exchange(d, edit, word, &HotkeyEdit::value, &HotkeyEdit::setValue);
}

void bind(Direction d, QComboBox& list, int& index) {
    exchange(d, list, index, &QComboBox::currentIndex, &QComboBox::setCurrentIndex);
}

// The page is stored by number: the options keep 3, the "when done" tab, fourth on screen, is 4.
int storedPage(int tabIndex) {
    return tabIndex == 3 ? 4 : tabIndex == 4 ? 3 : tabIndex;
}

void bind(Direction d, QTabWidget& tabs, int& page) {
    if (d == Direction::ToSettings) {
        page = storedPage(tabs.currentIndex());
    } else {
        tabs.setCurrentIndex(storedPage(page));  // the same swap, both ways
    }
}

// The stored action of a tab whose actions are stored as one index.
void bind(Direction d, TriggerTab& tab, int& action) {
    if (d == Direction::ToSettings) {
        action =
            static_cast<int>(actionIndex(tab.selectedAction().value_or(kActionTable.front().kind)));
    } else if (action >= 0 && action < settings::kActionCount) {
        tab.selectAction(kActionTable.at(static_cast<std::size_t>(action)).kind);
    }
}

void bind(Direction d, QTimeEdit& edit, QTime& time) {
    exchange(d, edit, time, &QTimeEdit::time, &QTimeEdit::setTime);
}

void bind(Direction d, QDateEdit& edit, QDate& date) {
    exchange(d, edit, date, &QDateEdit::date, &QDateEdit::setDate);
}

// A value that is only ever written: read from its control, never put back.
void read(Direction d, const QAbstractButton& button, bool& value) {
    if (d == Direction::ToSettings) {
        value = button.isChecked();
    }
}

// Every control with its value. The hotkey words go before the rows' check boxes: ticking a
// row takes its combination at once.
void bindControls(Direction d, MainWindowControls& ui, settings::Settings& s) {
    bind(d, *ui.countdownTab->duration, s.countdownDuration);
    bind(d, ui.countdownTab->actions, s.countdownActions);
    read(d, *ui.countdownTab->start, s.countdownStartPressed);
    read(d, *ui.countdownTab->stop, s.countdownStopPressed);
    bind(d, *ui.dateTimerTab->date, s.dateTimerDate);
    bind(d, ui.dateTimerTab->actions, s.dateTimerActions);
    bind(d, *ui.cpuTimerTab->idleMinutes, s.cpuIdleMinutes);
    bind(d, *ui.cpuTimerTab->loadPercent, s.cpuLoadPercent);
    bind(d, *ui.whenDoneTab->networkBox, s.whenNetworkOn);
    bind(d, *ui.whenDoneTab->networkKbps, s.whenNetworkKbps);
    bind(d, *ui.whenDoneTab->diskBox, s.whenDiskOn);
    bind(d, *ui.whenDoneTab->diskMbps, s.whenDiskMbps);
    bind(d, *ui.whenDoneTab->awayBox, s.whenAwayOn);
    bind(d, *ui.whenDoneTab->awayMinutes, s.whenAwayMinutes);
    bind(d, *ui.whenDoneTab->cpuBox, s.whenCpuOn);
    bind(d, *ui.whenDoneTab->cpuPercent, s.whenCpuPercent);
    bind(d, *ui.whenDoneTab->holdMinutes, s.whenHoldMinutes);
    bind(d, *ui.whenDoneTab, s.whenDoneAction);
    for (std::size_t row = 0; row < ui.optionsTab->hotkeyEdits.size(); ++row) {
        bind(d, *ui.optionsTab->hotkeyEdits[row], s.hotkeys[row]);
    }
    for (std::size_t row = 0; row < ui.optionsTab->hotkeyBoxes.size(); ++row) {
        bind(d, *ui.optionsTab->hotkeyBoxes[row], s.hotkeyEnabled[row]);
    }
    bind(d, *ui.optionsTab->autorunBox, s.autorun);
    bind(d, *ui.optionsTab->trayOnlyBox, s.trayOnly);
    bind(d, *ui.optionsTab->timeLeftBox, s.displayTimeLeft);
    bind(d, *ui.optionsTab->forceCloseBox, s.forceClose);
    bind(d, *ui.optionsTab->warningBox, s.warning);
    bind(d, *ui.optionsTab->beforeAction->stayAwakeBox, s.stayAwake);
    bind(d, *ui.optionsTab->beforeAction->noticeLeadsEdit, s.noticeLeads);
    bind(d, *ui.optionsTab->openDriveList, s.openDrive);
    bind(d, *ui.optionsTab->closeDriveList, s.closeDrive);
    bind(d, *ui.tabs, s.page);
}

}  // namespace

settings::Settings MainWindow::currentSettings() const {
    settings::Settings s;
    // The record only points at the controls; reading them changes nothing.
    bindControls(Direction::ToSettings, const_cast<MainWindowControls&>(ui_), s);
    s.helpExpanded = helpExpanded();
    s.quickStartExpanded = quickStartExpanded();
    s.timeLeftTop = timeLeftTop;
    s.timeLeftLeft = timeLeftLeft;
    return s;
}

void MainWindow::showSettings(const settings::Settings& values) {
    settings::Settings s = values;
    bindControls(Direction::ToControls, ui_, s);
    setQuickStartExpanded(s.quickStartExpanded);
    setHelpExpanded(s.helpExpanded);
    timeLeftTop = s.timeLeftTop;
    timeLeftLeft = s.timeLeftLeft;
}

void MainWindow::saveSettings(settings::SaveMoment moment) {
    saveSettings(moment, currentSettings());
}

void MainWindow::saveSettings(settings::SaveMoment moment, settings::Settings s) {
    if (storage_ == nullptr) {
        return;
    }
    const bool withPlace = moment == settings::SaveMoment::WindowState ||
                           moment == settings::SaveMoment::TimeLeftPlace;
    if (withPlace && timeLeft_ != nullptr) {
        // Where the time-left window is now, or where it would open when there is none.
        const QPoint topLeft = timeLeft_->pos();
        s.timeLeftTop = topLeft.y();
        s.timeLeftLeft = topLeft.x();
        // Stored now: a later save of the place alone only writes what moved since.
        timeLeftTop = s.timeLeftTop;
        timeLeftLeft = s.timeLeftLeft;
    }
    storage_->save(s, moment);
}

void MainWindow::reloadSettings() {
    if (storage_ == nullptr) {
        return;
    }
    settings::Settings s = currentSettings();
    storage_->reload(s, ui_.optionsTab->openDriveList->count());
    // The reloaded hotkeys are registered by the next Apply or start.
    showSettings(s);
}

}  // namespace halvane
