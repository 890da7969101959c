#include "app/hotkey_binding.h"

#include "actions/drive_selectors.h"
#include "app/main_window.h"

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
    : hotkeys_(hotkeys), drives_(drives) {}

HotkeyBinding::~HotkeyBinding() {
    for (const QMetaObject::Connection& c : connections_) {
        QObject::disconnect(c);
    }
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
    for (int row = 0; row < kHotkeyRows; ++row) {
        connections_.push_back(QObject::connect(
            window.controls().optionsTab->hotkeyBoxes[static_cast<std::size_t>(row)],
            &QCheckBox::toggled, [this, row] { hotkeys_.rowCheckChanged(row); }));
    }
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
