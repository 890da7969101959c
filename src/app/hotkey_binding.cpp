#include "app/hotkey_binding.h"

#include "actions/drive_selectors.h"
#include "app/main_window.h"

namespace halvane {

namespace {

constexpr int kOpenDoorRow = 5;
constexpr int kCloseDoorRow = 6;

void showRow(MainFormControls& ui, int row, QComboBox* selector, bool shown) {
    const auto r = static_cast<std::size_t>(row);
    ui.CB[r]->setVisible(shown);
    ui.HK[r]->setVisible(shown);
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

void HotkeyBinding::FillDriveSelectors(MainWindow& window) {
    if (drives_ == nullptr) {
        return;
    }
    QStringList drives;
    try {
        drives = drives_->cdromDrives();
    } catch (...) {
        return;  // no drive list: no drives
    }
    MainFormControls& ui = window.controls();
    ui.ComboBox1->addItems(drives);
    ui.ComboBox2->addItems(drives);
}

void HotkeyBinding::ValidateDriveSelectors(MainWindow& window) {
    MainFormControls& ui = window.controls();
    const DriveSelection s = halvane::ValidateDriveSelectors(
        ui.ComboBox1->count(), ui.ComboBox1->currentIndex(), ui.ComboBox2->currentIndex());
    ui.ComboBox1->setCurrentIndex(s.open);
    ui.ComboBox2->setCurrentIndex(s.close);
    showRow(ui, kOpenDoorRow, ui.ComboBox1, s.openRowShown);
    showRow(ui, kCloseDoorRow, ui.ComboBox2, s.closeRowShown);
}

void HotkeyBinding::RegisterAllHotkeys(MainWindow& window) {
    bind(window);
    HotkeyWords words{};
    for (int row = 0; row < kHotkeyRows; ++row) {
        words[static_cast<std::size_t>(row)] =
            window.controls().HK[static_cast<std::size_t>(row)]->value();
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
        connections_.push_back(QObject::connect(window.controls().CB[static_cast<std::size_t>(row)],
                                                &QCheckBox::toggled,
                                                [this, row] { hotkeys_.rowCheckChanged(row); }));
    }
}

bool HotkeyBinding::rowChecked(int row) const {
    return !window_.isNull() &&
           window_->controls().CB.at(static_cast<std::size_t>(row))->isChecked();
}

bool HotkeyBinding::forceClose() const {
    return !window_.isNull() && window_->forceClose();
}

}  // namespace halvane
