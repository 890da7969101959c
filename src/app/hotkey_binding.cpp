/*
 * Binds the Options page's hotkey rows to the Hotkeys object: it fills and checks the CD drive
 * lists, registers the editors' words and keeps each row's notice in step. Hotkeys calls back
 * through the notice, assignment and way listeners, and asks rowChecked through the row-state link
 * that bind sets. The editors' signals, connected in bind, feed noticeChanged, suspension and
 * rowCheckChanged. shownNotices_ and shownNote_ remember what is displayed, so only changes reach
 * the page and the listener. Notices only mean something once registerAllHotkeys has bound the
 * window and recorded liveWords_.
 */
#include "app/hotkey_binding.h"

#include <algorithm>

#include <QCoreApplication>
#include <QTimer>

#include "actions/drive_selectors.h"
#include "app/main_window.h"
#include "app/options_tab.h"
#include "widgets/hotkey_edit.h"

namespace halvane {

namespace {

// Shows or hides a row's check box and editor together; row indexes both arrays.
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
    // Each listener only reaches noticeChanged, which changes nothing on the page until a window
    // is bound.
    hotkeys_.setNoticeListener([this](int row) { noticeChanged(row); });
    // The keys a desktop gave are said beside the row, where its notice goes.
    hotkeys_.setAssignmentListener([this](int row) { noticeChanged(row); });
    hotkeys_.setWayListener([this] { wayChanged(); });
}

// Disconnects the editor signals and clears every listener and the row-state link, so Hotkeys
// keeps no call into this object once it is gone.
HotkeyBinding::~HotkeyBinding() {
    for (const QMetaObject::Connection& c : connections_) {
        QObject::disconnect(c);
    }
    hotkeys_.setNoticeListener({});
    hotkeys_.setAssignmentListener({});
    hotkeys_.setWayListener({});
    hotkeys_.setRowStates(nullptr);
}

// Takes the first notice that applies: the editor's own hint, then the not-applied notice when the
// editor differs from liveWords_, then what Hotkeys says of the live combination. Empty with no
// window.
QString HotkeyBinding::rowNotice(int row) const {
    if (window_.isNull()) {
        return {};
    }
    const OptionsTab& ui = *window_->controls().optionsTab;
    const auto r = static_cast<std::size_t>(row);
    if (!ui.hotkeyEdits.at(r)->hint().isEmpty()) {
        return ui.hotkeyEdits.at(r)->hint();
    }
    // What the live combination meets says nothing of an edited one.
    if (ui.hotkeyEdits.at(r)->value() != liveWords_.at(r)) {
        return notAppliedNotice();
    }
    const HotkeyNotice& notice = hotkeys_.notice(row);
    // Desktops that hand out keys themselves say so below the rows; beside a row they tell
    // what they gave, or that they took nothing.
    const bool desktopDecides = !hotkeys_.desktopNote().isEmpty();
    // Clear names the keys a desktop gave when it reports any, and is otherwise empty.
    switch (notice.kind) {
        case HotkeyNotice::Kind::Clear:
            if (const QString keys = hotkeys_.assignedKeys(row); !keys.isEmpty()) {
                return QCoreApplication::translate("HotkeyBinding", "Desktop keys: %1",
                                                   "the keys the desktop gave a hotkey row")
                    .arg(keys);
            }
            break;
        case HotkeyNotice::Kind::NeedsModifier:
            return HotkeyEdit::needsModifierHint();
        case HotkeyNotice::Kind::InUse:
            return desktopDecides
                       ? QCoreApplication::translate("HotkeyBinding", "Not taken by this desktop")
                       : QCoreApplication::translate("HotkeyBinding", "In use by another program");
        case HotkeyNotice::Kind::NoKeyboard:
            if (desktopDecides) {
                return {};  // the note below the rows says why
            }
            return QCoreApplication::translate("HotkeyBinding", "Hotkeys need an X11 session");
        case HotkeyNotice::Kind::SameKeys: {
            // The other row by its caption, without the word every power row ends in.
            QString other = ui.hotkeyBoxes.at(static_cast<std::size_t>(notice.otherRow))->text();
            // The suffix is removed in its translated form, so captions in the current language
            // lose it wherever it occurs.
            other.remove(QCoreApplication::translate(
                "HotkeyRows", " HotKey",
                "the words the power rows' captions end in, left out where another row names "
                "one: Same keys as Power off"));
            return QCoreApplication::translate("HotkeyBinding", "Same keys as %1",
                                               "another hotkey row: Same keys as Power off")
                .arg(other);
        }
    }
    return {};
}

QString HotkeyBinding::notAppliedNotice() {
    return QCoreApplication::translate("HotkeyBinding", "Not applied yet",
                                       "beside a hotkey field changed since the last Apply");
}

void HotkeyBinding::setRowNoticeListener(
    std::function<void(int row, const QString& notice)> listener) {
    noticeListener_ = std::move(listener);
}

// Compares with the last shown notice, so the page, the accessible description and the listener
// hear only real changes. The listener is told even when no window is bound.
void HotkeyBinding::noticeChanged(int row) {
    const QString notice = rowNotice(row);
    QString& shown = shownNotices_.at(static_cast<std::size_t>(row));
    if (notice == shown) {
        return;
    }
    shown = notice;
    if (!window_.isNull()) {
        const auto r = static_cast<std::size_t>(row);
        OptionsTab& ui = *window_->controls().optionsTab;
        // The third argument is false only for the not-applied notice.
        ui.showHotkeyNotice(row, notice, notice != notAppliedNotice());
        // The editor tells it too, to whoever reaches the editor first.
        ui.hotkeyEdits.at(r)->setAccessibleDescription(notice);
    }
    if (noticeListener_) {
        noticeListener_(row, notice);
    }
}

void HotkeyBinding::editingEnded() {
    // From one editor to the next, the focus leaves one before it reaches the other: the
    // combinations come back only when no editor has it.
    if (window_.isNull()) {
        return;
    }
    // With the window as context, the deferred check is dropped if the window is destroyed before
    // it runs. Suspension starts through editingStarted in bind and ends only here.
    QTimer::singleShot(0, window_.data(), [this] {
        const OptionsTab& ui = *window_->controls().optionsTab;
        const bool editing = std::any_of(ui.hotkeyEdits.begin(), ui.hotkeyEdits.end(),
                                         [](const HotkeyEdit* edit) { return edit->hasFocus(); });
        if (!editing) {
            hotkeys_.setSuspended(false);
        }
    });
}

// Adds the same drive names to both lists. A null drives_ or a throwing cdromDrives leaves both
// lists as they were.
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

// Only the open list's count is passed, since fillDriveLists gives both lists the same entries.
// The returned indexes are set before the rows are shown or hidden.
void HotkeyBinding::validateDriveLists(MainWindow& window) {
    MainWindowControls& ui = window.controls();
    const DriveSelection s = halvane::validateDriveSelectors(
        ui.optionsTab->openDriveList->count(), ui.optionsTab->openDriveList->currentIndex(),
        ui.optionsTab->closeDriveList->currentIndex());
    ui.optionsTab->openDriveList->setCurrentIndex(s.open);
    ui.optionsTab->closeDriveList->setCurrentIndex(s.close);
    showRow(ui, kOpenDoorRow, ui.optionsTab->openDriveList, s.openRowShown);
    showRow(ui, kCloseDoorRow, ui.optionsTab->closeDriveList, s.closeRowShown);
}

// bind comes first, so rowChecked and the notices see this window during registration. liveWords_
// is set before registering, so the notices computed meanwhile compare the editors with the new
// live words.
void HotkeyBinding::registerAllHotkeys(MainWindow& window) {
    bind(window);
    HotkeyWords words{};
    for (int row = 0; row < kHotkeyRows; ++row) {
        words[static_cast<std::size_t>(row)] =
            window.controls().optionsTab->hotkeyEdits[static_cast<std::size_t>(row)]->value();
    }
    liveWords_ = words;
    hotkeys_.registerAllHotkeys(words);
    // The rows whose editors were ahead of the live words are not any more.
    for (int row = 0; row < kHotkeyRows; ++row) {
        noticeChanged(row);
    }
}

// A repeat call with the same window returns at once, so the signals are not connected twice.
void HotkeyBinding::bind(MainWindow& window) {
    if (window_ == &window) {
        return;
    }
    window_ = &window;
    // From here on, Hotkeys asks rowChecked of this object.
    hotkeys_.setRowStates(this);
    OptionsTab& ui = *window.controls().optionsTab;
    showDesktopNote(*window.controls().optionsTab);
    for (int row = 0; row < kHotkeyRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        // Ticking a row goes to Hotkeys at once. Starting an edit suspends the combinations, and
        // hint or value changes recompute that row's notice.
        connections_.push_back(QObject::connect(ui.hotkeyBoxes[r], &QCheckBox::toggled,
                                                [this, row] { hotkeys_.rowCheckChanged(row); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::editingStarted,
                                                [this] { hotkeys_.setSuspended(true); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::editingEnded,
                                                [this] { editingEnded(); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::hintChanged,
                                                [this, row] { noticeChanged(row); }));
        connections_.push_back(QObject::connect(ui.hotkeyEdits[r], &HotkeyEdit::valueChanged,
                                                [this, row] { noticeChanged(row); }));
    }
}

// A new way can change both the note below the rows and every row's notice, so all of them are
// recomputed.
void HotkeyBinding::wayChanged() {
    if (window_.isNull()) {
        return;
    }
    showDesktopNote(*window_->controls().optionsTab);
    for (int row = 0; row < kHotkeyRows; ++row) {
        noticeChanged(row);
    }
}

// The page's note is swapped only when its text changed, and the old one is removed by the text it
// was shown with.
void HotkeyBinding::showDesktopNote(OptionsTab& ui) {
    const QString note = hotkeys_.desktopNote();
    if (note != shownNote_) {
        if (!shownNote_.isEmpty()) {
            ui.removeDesktopNote(shownNote_);
        }
        if (!note.isEmpty()) {
            ui.addDesktopNote(note);
        }
        shownNote_ = note;
    }
    if (!note.isEmpty() && !hotkeys_.keysAvailable()) {
        // Nothing a row could do here: the note says why.
        for (int row = 0; row < kHotkeyRows; ++row) {
            const auto r = static_cast<std::size_t>(row);
            ui.hotkeyBoxes[r]->setEnabled(false);
            ui.hotkeyEdits[r]->setEnabled(false);
        }
    }
}

bool HotkeyBinding::rowChecked(int row) const {
    if (window_.isNull()) {
        return false;
    }
    // A hidden row (a door row without a drive) takes nothing, even when stored ticked.
    const QCheckBox* box =
        window_->controls().optionsTab->hotkeyBoxes.at(static_cast<std::size_t>(row));
    // isHidden rather than isVisible, so a row on a page that is not on screen still counts unless
    // it was hidden itself.
    return box->isChecked() && !box->isHidden();
}

}  // namespace halvane
