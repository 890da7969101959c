#include "app/hotkey_binding.h"

#include "actions/drive_selectors.h"
#include "app/main_window.h"
#include "app/options_tab.h"

namespace halvane {

namespace {

constexpr int kOpenDoorRow = 5;
constexpr int kCloseDoorRow = 6;

void showRow(MainWindowControls& ui, int row, QComboBox* selector, bool shown) {
    const auto r = static_cast<std::size_t>(row);
    ui.optionsTab->hotkeyBoxes[r]->setVisible(shown);
    ui.optionsTab->hotkeyEdits[r]->setVisible(shown);
    // The selector only holds a selection: it is never shown, only hidden with its row.
    if (!shown) {
        selector->setVisible(false);
    }
}

}  // namespace

HotkeyBinding::HotkeyBinding(Hotkeys& hotkeys, platform::CdDriveOperations* drives)
    : hotkeys_(hotkeys), drives_(drives) {
    hotkeys_.setAssignmentListener([this](int row) { showDesktopKeys(row); });
}

HotkeyBinding::~HotkeyBinding() {
    for (const QMetaObject::Connection& c : connections_) {
        QObject::disconnect(c);
    }
    hotkeys_.setAssignmentListener({});
    hotkeys_.setRowStates(nullptr);
}

void HotkeyBinding::fillDriveLists(MainWindow& window) {
    if (drives_ == nullptr) {
        return;
    }
    QStringList drives;
    try {
        drives = drives_->cdromDrives();
    } catch (...) {
        return;  // no drive list: no drives
    }
    MainWindowControls& ui = window.controls();
    ui.optionsTab->openDriveList->addItems(drives);
    ui.optionsTab->closeDriveList->addItems(drives);
}

void HotkeyBinding::validateDriveLists(MainWindow& window) {
    MainWindowControls& ui = window.controls();
    const DriveSelection s = halvane::ValidateDriveSelectors(
        ui.optionsTab->openDriveList->count(), ui.optionsTab->openDriveList->currentIndex(),
        ui.optionsTab->closeDriveList->currentIndex());
    ui.optionsTab->openDriveList->setCurrentIndex(s.open);
    ui.optionsTab->closeDriveList->setCurrentIndex(s.close);
    showRow(ui, kOpenDoorRow, ui.optionsTab->openDriveList, s.openRowShown);
    showRow(ui, kCloseDoorRow, ui.optionsTab->closeDriveList, s.closeRowShown);
}

void HotkeyBinding::registerAllHotkeys(MainWindow& window) {
    bind(window);
    HotkeyWords words{};
    for (int row = 0; row < kHotkeyRows; ++row) {
        words[static_cast<std::size_t>(row)] =
            window.controls().optionsTab->hotkeyEdits[static_cast<std::size_t>(row)]->value();
    }
    hotkeys_.RegisterAllHotkeys(words);
}

void HotkeyBinding::bind(MainWindow& window) {
    if (window_ == &window) {
        return;
    }
    window_ = &window;
    hotkeys_.setRowStates(this);
    showDesktopNote(*window.controls().optionsTab);
    for (int row = 0; row < kHotkeyRows; ++row) {
        connections_.push_back(QObject::connect(
            window.controls().optionsTab->hotkeyBoxes[static_cast<std::size_t>(row)],
            &QCheckBox::toggled, [this, row] { hotkeys_.rowCheckChanged(row); }));
    }
}

void HotkeyBinding::showDesktopNote(OptionsTab& ui) {
    const QString note = hotkeys_.desktopNote();
    if (note.isEmpty()) {
        return;
    }
    ui.addDesktopNote(note);
    if (!hotkeys_.keysAvailable()) {
        // Nothing a row could do here: the note says why.
        for (int row = 0; row < kHotkeyRows; ++row) {
            const auto r = static_cast<std::size_t>(row);
            ui.hotkeyBoxes[r]->setEnabled(false);
            ui.hotkeyEdits[r]->setEnabled(false);
        }
    }
}

void HotkeyBinding::showDesktopKeys(int row) {
    if (window_.isNull()) {
        return;
    }
    QLabel* label =
        window_->controls().optionsTab->hotkeyDesktopKeys.at(static_cast<std::size_t>(row));
    const QString keys = hotkeys_.assignedKeys(row);
    label->setText(keys.isEmpty() ? QString() : QStringLiteral("Desktop keys: %1").arg(keys));
    label->setVisible(!keys.isEmpty());
}

bool HotkeyBinding::rowChecked(int row) const {
    return !window_.isNull() && window_->controls()
                                    .optionsTab->hotkeyBoxes.at(static_cast<std::size_t>(row))
                                    ->isChecked();
}

bool HotkeyBinding::forceClose() const {
    return !window_.isNull() && window_->forceClose();
}

}  // namespace halvane
