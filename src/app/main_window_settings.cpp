// The main window's controls and the settings: one binding per control, used in both
// directions, and the saves and the reload that go through it.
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

void bind(Direction d, QAbstractButton& box, bool& value) {
    if (d == Direction::ToSettings) {
        value = box.isChecked();
    } else {
        box.setChecked(value);
    }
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

void bind(Direction d, std::array<QRadioButton*, settings::kActionCount>& buttons,
          settings::ActionFlags& values) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        bind(d, *buttons[i], values[i]);
    }
}

void bind(Direction d, QSpinBox& spin, int& value) {
    if (d == Direction::ToSettings) {
        value = spin.value();
    } else {
        spin.setValue(value);
    }
}

void bind(Direction d, HotkeyEdit& edit, int& value) {
    if (d == Direction::ToSettings) {
        value = edit.value();
    } else {
        edit.setValue(static_cast<HotkeyWord>(value));
    }
}

void bind(Direction d, QComboBox& list, int& index) {
    if (d == Direction::ToSettings) {
        index = list.currentIndex();
    } else {
        list.setCurrentIndex(index);
    }
}

void bind(Direction d, QTabWidget& tabs, int& index) {
    if (d == Direction::ToSettings) {
        index = tabs.currentIndex();
    } else {
        tabs.setCurrentIndex(index);
    }
}

void bind(Direction d, QTimeEdit& edit, QTime& time) {
    if (d == Direction::ToSettings) {
        time = edit.time();
    } else {
        edit.setTime(time);
    }
}

void bind(Direction d, QDateEdit& edit, QDate& date) {
    if (d == Direction::ToSettings) {
        date = edit.date();
    } else {
        edit.setDate(date);
    }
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
    bind(d, *ui.countdownDuration, s.countdownDuration);
    bind(d, ui.countdownActions, s.countdownActions);
    read(d, *ui.countdownStart, s.countdownStartPressed);
    read(d, *ui.countdownStop, s.countdownStopPressed);
    bind(d, *ui.dateTimerDate, s.dateTimerDate);
    bind(d, ui.dateTimerActions, s.dateTimerActions);
    bind(d, *ui.cpuIdleMinutes, s.cpuIdleMinutes);
    bind(d, *ui.cpuLoadPercent, s.cpuLoadPercent);
    for (std::size_t row = 0; row < ui.hotkeyEdits.size(); ++row) {
        bind(d, *ui.hotkeyEdits[row], s.hotkeys[row]);
    }
    for (std::size_t row = 0; row < ui.hotkeyBoxes.size(); ++row) {
        bind(d, *ui.hotkeyBoxes[row], s.hotkeyEnabled[row]);
    }
    bind(d, *ui.autorunBox, s.autorun);
    bind(d, *ui.trayOnlyBox, s.trayOnly);
    bind(d, *ui.timeLeftBox, s.displayTimeLeft);
    bind(d, *ui.forceCloseBox, s.forceClose);
    bind(d, *ui.warningBox, s.warning);
    bind(d, *ui.openDriveList, s.openDrive);
    bind(d, *ui.closeDriveList, s.closeDrive);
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
    if (storage_ == nullptr) {
        return;
    }
    settings::Settings s = currentSettings();
    if (moment == settings::SaveMoment::WindowState && peers_.timeLeftPosition) {
        // Where the time-left window is now, or where it would open when there is none.
        try {
            const QPoint topLeft = peers_.timeLeftPosition();
            s.timeLeftTop = topLeft.y();
            s.timeLeftLeft = topLeft.x();
        } catch (...) {
        }
    }
    storage_->save(s, moment);
}

void MainWindow::reloadSettings() {
    if (storage_ == nullptr) {
        return;
    }
    settings::Settings s = currentSettings();
    storage_->reload(s, ui_.openDriveList->count());
    // The reloaded hotkeys are registered by the next Apply or start.
    showSettings(s);
}

}  // namespace halvane
