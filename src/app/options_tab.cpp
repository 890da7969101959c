/*
 * Builds the Options page: a group of preference check boxes, a grid of hotkey rows (each a check
 * box, a key editor and a notice label), a desktop note spanning the grid, two hidden drive lists,
 * the tab's picture and the before-action box. Each notice carries a "warning" property that
 * colourNotices reads to choose its text colour, so showHotkeyNotice and palette changes both end
 * by recolouring every notice. The desktop note holds distinct lines joined by newlines;
 * addDesktopNote and removeDesktopNote keep it shown only while it has a line, emit
 * desktopNoteChanged only on a real change, and desktopNoteHeight reports the room it needs.
 */
#include "app/options_tab.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QVBoxLayout>

#include "actions/hotkeys.h"
#include "app/trigger_tab.h"
#include "widgets/readable_colours.h"

namespace halvane {

namespace {

// Set on a notice that warns (a refused or unheld combination), unset on one that only informs.
constexpr const char* kWarningProperty = "warning";

}  // namespace

OptionsTab::OptionsTab(QWidget* parent) : QWidget(parent) {
    auto* preferences = new QGroupBox(tr("Programm preferences "));
    auto* prefLayout = new QVBoxLayout(preferences);
    // The lambda writes the new box through the reference into its member pointer and adds it to
    // the preferences group, so the boxes appear in the order of the calls below.
    auto check = [&](QCheckBox*& box, const char* name, const QString& caption) {
        box = named(new QCheckBox(caption), name);
        prefLayout->addWidget(box);
    };
    //: The program starts with the user's session, on any system.
    check(autorunBox, "autorunBox", tr("Automatically load when Windows starts."));
    check(trayOnlyBox, "trayOnlyBox", tr("Always start in system tray only."));
    //: Shows the small window with the time left while a timer runs.
    check(timeLeftBox, "timeLeftBox", tr("Display the left time."));
    check(forceCloseBox, "forceCloseBox", tr("Force open programs to close."));
    check(warningBox, "warningBox", tr("Show warning window before action."));

    auto* hotkeys = new QGroupBox(tr("HotKeys"));
    auto* hkLayout = new QGridLayout(hotkeys);
    hkLayout->setVerticalSpacing(2);
    // Object names are numbered from 1, so row 0 gets "hotkeyBox1", "hotkeyEdit1" and
    // "hotkeyNotice1".
    for (int i = 0; i < settings::kHotkeyRows; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const QString caption = hotkeyRowCaption(i);
        hotkeyBoxes[k] = new QCheckBox(caption);
        hotkeyBoxes[k]->setObjectName(QStringLiteral("hotkeyBox%1").arg(i + 1));
        hotkeyEdits[k] = new HotkeyEdit(0);
        hotkeyEdits[k]->setObjectName(QStringLiteral("hotkeyEdit%1").arg(i + 1));
        hotkeyEdits[k]->setAccessibleName(caption);
        hotkeyEdits[k]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        hotkeyNotices[k] = new QLabel;
        hotkeyNotices[k]->setObjectName(QStringLiteral("hotkeyNotice%1").arg(i + 1));
        hotkeyNotices[k]->setTextFormat(Qt::PlainText);
        // Each notice starts hidden and marked as a warning until showHotkeyNotice sets its text
        // and kind.
        hotkeyNotices[k]->setProperty(kWarningProperty, true);
        hotkeyNotices[k]->hide();
        hkLayout->addWidget(hotkeyBoxes[k], i, 0);
        hkLayout->addWidget(hotkeyEdits[k], i, 1);
        hkLayout->addWidget(hotkeyNotices[k], i, 2);
    }
    // An empty last column takes the room that is left, so that the fields keep their width
    // whether a notice shows beside them or not.
    hkLayout->setColumnStretch(4, 1);
    desktopNote = named(new QLabel, "desktopNote");
    desktopNote->setTextFormat(Qt::PlainText);
    desktopNote->setWordWrap(true);
    desktopNote->hide();
    // The note takes the grid row after the last hotkey row and spans all five columns (0 to 4),
    // so its wrapped lines use the group's full width.
    hkLayout->addWidget(desktopNote, settings::kHotkeyRows, 0, 1, 5);
    // Only under a Wayland platform plugin does the note start with a line; addDesktopNote also
    // shows it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        addDesktopNote(
            tr("On Wayland the desktop places every window: the time-left window does not open "
               "at its stored place, and the warning and the alarm clock may open behind other "
               "windows."));
    }
    openDriveList = named(new QComboBox, "openDriveList");
    closeDriveList = named(new QComboBox, "closeDriveList");
    openDriveList->setAccessibleName(tr("Drive to open", "the CD drive whose door a hotkey opens"));
    closeDriveList->setAccessibleName(
        tr("Drive to close", "the CD drive whose door a hotkey closes"));
    // The drive lists sit in column 3 of grid rows 5 and 6 but stay hidden: they hold a selection
    // and take no visible room.
    hkLayout->addWidget(openDriveList, 5, 3);
    hkLayout->addWidget(closeDriveList, 6, 3);
    openDriveList->setVisible(false);
    closeDriveList->setVisible(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(preferences, 0, 0);
    // The picture and the before-action box share cell (0, 1), one aligned to its top and the
    // other to its bottom, both beside the preferences group.
    picture =
        named(new PictureButton(QIcon(QStringLiteral(":/halvane.png")), QSize(64, 64),
                                tr("Help: Options", "the tab's picture that opens its help page")),
              "optionsPicture");
    grid->addWidget(picture, 0, 1, Qt::AlignTop | Qt::AlignRight);
    beforeAction = new BeforeActionBox;
    grid->addWidget(beforeAction, 0, 1, Qt::AlignBottom | Qt::AlignRight);
    grid->addWidget(hotkeys, 1, 0, 1, 2);
    // The empty row 2 takes the spare height, keeping the groups packed at the top.
    grid->setRowStretch(2, 1);
    // Gives every notice its first colour from the tab's palette.
    colourNotices();
}

void OptionsTab::showHotkeyNotice(int row, const QString& text, bool warning) {
    // at() throws std::out_of_range for a row outside 0 to kHotkeyRows - 1.
    QLabel* notice = hotkeyNotices.at(static_cast<std::size_t>(row));
    notice->setText(text);
    notice->setProperty(kWarningProperty, warning);
    // A notice shows only with text and while its row's editor is not hidden; an empty text hides
    // it.
    notice->setVisible(!text.isEmpty() &&
                       !hotkeyEdits.at(static_cast<std::size_t>(row))->isHidden());
    colourNotices();
}

void OptionsTab::colourNotices() {
    const QPalette& own = palette();
    const QColor warning = warningTextColour(own);
    // Warning notices get warningTextColour of the tab's palette, the others the tab's own window
    // text colour; each label's own palette is changed, not the tab's.
    for (QLabel* notice : hotkeyNotices) {
        QPalette p = notice->palette();
        p.setColor(QPalette::WindowText, notice->property(kWarningProperty).toBool()
                                             ? warning
                                             : own.color(QPalette::WindowText));
        notice->setPalette(p);
    }
}

void OptionsTab::changeEvent(QEvent* event) {
    // A new palette would leave the derived colours stale, so they are recomputed before the base
    // class handles the event.
    if (event->type() == QEvent::PaletteChange) {
        colourNotices();
    }
    QWidget::changeEvent(event);
}

void OptionsTab::addDesktopNote(const QString& line) {
    const QString text = desktopNote->text();
    // Lines are compared whole: with the text "A", adding "B" gives "A\nB", while adding "A" again
    // changes nothing and emits no signal.
    if (text.split(u'\n').contains(line)) {
        return;
    }
    desktopNote->setText(text.isEmpty() ? line : text + u'\n' + line);
    desktopNote->show();
    emit desktopNoteChanged();
}

void OptionsTab::removeDesktopNote(const QString& line) {
    QStringList lines = desktopNote->text().split(u'\n', Qt::SkipEmptyParts);
    // removeAll drops every copy of the line; a count of 0 means nothing changed, so no signal is
    // emitted.
    if (lines.removeAll(line) == 0) {
        return;
    }
    desktopNote->setText(lines.join(u'\n'));
    // Empty parts are skipped, so removing the last line leaves an empty list, an empty text and a
    // hidden note.
    desktopNote->setVisible(!lines.isEmpty());
    emit desktopNoteChanged();
}

int OptionsTab::desktopNoteHeight() const {
    if (desktopNote->isHidden()) {
        return 0;
    }
    // Before the first layout the label has no width yet: the group's inner width in the
    // window's fixed size stands in.
    constexpr int kLaidOutWidth = 520;
    // A width of 100 or less is taken as not laid out yet: before the first layout the result is
    // heightForWidth(520) + 4.
    const int labelWidth = desktopNote->width() > 100 ? desktopNote->width() : kLaidOutWidth;
    return desktopNote->heightForWidth(labelWidth) + 4;
}

}  // namespace halvane
