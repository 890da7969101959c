#include "app/hotkey_binding.h"

#include "actions/drive_selectors.h"
#include "app/main_window.h"

namespace halvane {

namespace {

constexpr int kOpenDoorRow = 5;
constexpr int kCloseDoorRow = 6;

void showRow(MainWindowControls& ui, int row, QComboBox* selector, bool shown) {
    const auto r = static_cast<std::size_t>(row);
    ui.hotkeyBoxes[r]->setVisible(shown);
    ui.hotkeyEdits[r]->setVisible(shown);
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
    ui.openDriveList->addItems(drives);
    ui.closeDriveList->addItems(drives);
}

void HotkeyBinding::validateDriveLists(MainWindow& window) {
    MainWindowControls& ui = window.controls();
    const DriveSelection s =
        halvane::ValidateDriveSelectors(ui.openDriveList->count(), ui.openDriveList->currentIndex(),
                                        ui.closeDriveList->currentIndex());
    ui.openDriveList->setCurrentIndex(s.open);
    ui.closeDriveList->setCurrentIndex(s.close);
    showRow(ui, kOpenDoorRow, ui.openDriveList, s.openRowShown);
    showRow(ui, kCloseDoorRow, ui.closeDriveList, s.closeRowShown);
}

void HotkeyBinding::registerAllHotkeys(MainWindow& window) {
    bind(window);
    HotkeyWords words{};
    for (int row = 0; row < kHotkeyRows; ++row) {
        words[static_cast<std::size_t>(row)] =
            window.controls().hotkeyEdits[static_cast<std::size_t>(row)]->value();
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
        connections_.push_back(
            QObject::connect(window.controls().hotkeyBoxes[static_cast<std::size_t>(row)],
                             &QCheckBox::toggled, [this, row] { hotkeys_.rowCheckChanged(row); }));
    }
}

bool HotkeyBinding::rowChecked(int row) const {
    return !window_.isNull() &&
           window_->controls().hotkeyBoxes.at(static_cast<std::size_t>(row))->isChecked();
}

bool HotkeyBinding::forceClose() const {
    return !window_.isNull() && window_->forceClose();
}

}  // namespace halvane
