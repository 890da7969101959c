#include "app/hotkey_binding.h"

#include <algorithm>

#include <QGridLayout>
#include <QTimer>

#include "actions/drive_selectors.h"
#include "app/main_window.h"
#include "widgets/hotkey_edit.h"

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
    : hotkeys_(hotkeys), drives_(drives) {
    hotkeys_.setNoticeListener([this](int row) { noticeChanged(row); });
}

HotkeyBinding::~HotkeyBinding() {
    for (const QMetaObject::Connection& c : connections_) {
        QObject::disconnect(c);
    }
    hotkeys_.setNoticeListener({});
    hotkeys_.setRowStates(nullptr);
}

QString HotkeyBinding::rowNotice(int row) const {
    if (window_.isNull()) {
        return {};
    }
    const MainWindowControls& ui = window_->controls();
    const auto r = static_cast<std::size_t>(row);
    if (!ui.hotkeyEdits.at(r)->hint().isEmpty()) {
        return ui.hotkeyEdits.at(r)->hint();
    }
    const HotkeyNotice& notice = hotkeys_.notice(row);
    switch (notice.kind) {
        case HotkeyNotice::Kind::Clear:
            break;
        case HotkeyNotice::Kind::NeedsModifier:
            return HotkeyEdit::needsModifierHint();
        case HotkeyNotice::Kind::InUse:
            return QStringLiteral("In use by another program");
        case HotkeyNotice::Kind::NoKeyboard:
            return QStringLiteral("Hotkeys need an X11 session");
        case HotkeyNotice::Kind::SameKeys: {
            // The other row by its caption, without the word every power row ends in.
            QString other = ui.hotkeyBoxes.at(static_cast<std::size_t>(notice.otherRow))->text();
            other.remove(QStringLiteral(" HotKey"));
            return QStringLiteral("Same keys as %1").arg(other);
        }
    }
    return {};
}

void HotkeyBinding::setRowNoticeListener(
    std::function<void(int row, const QString& notice)> listener) {
    noticeListener_ = std::move(listener);
}

void HotkeyBinding::noticeChanged(int row) {
    const QString notice = rowNotice(row);
    if (QLabel* label = noticeLabels_.at(static_cast<std::size_t>(row))) {
        label->setText(notice);
        label->setVisible(
            !notice.isEmpty() && !window_.isNull() &&
            !window_->controls().hotkeyEdits.at(static_cast<std::size_t>(row))->isHidden());
        // The editor tells it too, to whoever reaches the editor first.
        window_->controls()
            .hotkeyEdits.at(static_cast<std::size_t>(row))
            ->setAccessibleDescription(notice);
    }
    if (noticeListener_) {
        noticeListener_(row, notice);
    }
}

void HotkeyBinding::addNoticeLabels(MainWindowControls& ui) {
    for (int row = 0; row < kHotkeyRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        auto* grid = qobject_cast<QGridLayout*>(ui.hotkeyEdits[r]->parentWidget()->layout());
        const int at = grid != nullptr ? grid->indexOf(ui.hotkeyEdits[r]) : -1;
        if (at < 0) {
            continue;
        }
        int gridRow = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(at, &gridRow, &column, &rowSpan, &columnSpan);
        auto* label = new QLabel(ui.hotkeyEdits[r]->parentWidget());
        label->setObjectName(QStringLiteral("hotkeyNotice%1").arg(row + 1));
        label->setTextFormat(Qt::PlainText);
        QPalette warning = label->palette();
        warning.setColor(QPalette::WindowText, QColor(0xA0, 0x1C, 0x1C));
        label->setPalette(warning);
        label->hide();
        // Beside the editor; the door rows' drive lists there are never shown.
        grid->addWidget(label, gridRow, column + columnSpan);
        noticeLabels_[r] = label;
        noticeChanged(row);
    }
}

void HotkeyBinding::editingEnded() {
    // From one editor to the next, the focus leaves one before it reaches the other: the
    // combinations come back only when no editor has it.
    if (window_.isNull()) {
        return;
    }
    QTimer::singleShot(0, window_.data(), [this] {
        const MainWindowControls& ui = window_->controls();
        const bool editing = std::any_of(ui.hotkeyEdits.begin(), ui.hotkeyEdits.end(),
                                         [](const HotkeyEdit* edit) { return edit->hasFocus(); });
        if (!editing) {
            hotkeys_.setSuspended(false);
        }
    });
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
    MainWindowControls& ui = window.controls();
    addNoticeLabels(ui);
    for (int row = 0; row < kHotkeyRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        connections_.push_back(QObject::connect(ui.hotkeyBoxes[r], &QCheckBox::toggled,
                                                [this, row] { hotkeys_.rowCheckChanged(row); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::editingStarted,
                                                [this] { hotkeys_.setSuspended(true); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::editingEnded,
                                                [this] { editingEnded(); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::hintChanged,
                                                [this, row] { noticeChanged(row); }));
    }
}

bool HotkeyBinding::rowChecked(int row) const {
    if (window_.isNull()) {
        return false;
    }
    // A hidden row (a door row without a drive) takes nothing, even when stored ticked.
    const QCheckBox* box = window_->controls().hotkeyBoxes.at(static_cast<std::size_t>(row));
    return box->isChecked() && !box->isHidden();
}

bool HotkeyBinding::forceClose() const {
    return !window_.isNull() && window_->forceClose();
}

}  // namespace halvane
