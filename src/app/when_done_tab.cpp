/*
 * Builds the "when done" tab: its conditions group sits beside the actions through layOutBeside.
 * The group holds a program row (check box, reading, editable picker), one row per measured
 * condition (check box, spin box, reading), the hold, and a note that stays hidden until it is
 * needed. conditions() reads the controls into WhenDoneConditions and showConditions() writes them
 * back. showReadings() fills the reading labels from measurements, and setAwayUnavailable()
 * switches the idle row off. ProgramPicker signals just before its list opens, so that the list
 * can be refilled through listPrograms first.
 */
#include "app/when_done_tab.h"

#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "schedulers/time_left_text.h"
#include "settings/trigger_limits.h"

namespace halvane {

namespace {

// The range is set before the value: QSpinBox's default range stops at 99, so a larger starting
// value set first would be clamped.
QSpinBox* spin(const char* name, int minimum, int maximum, int value) {
    auto* box = named(new QSpinBox, name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

QLabel* reading(const char* name) {
    auto* label = named(new QLabel, name);
    return label;
}

// The item's text: the name, the process id, and the window title where there is one.
QString programText(const platform::RunningProgram& program) {
    // "make (4242)" without a window title, "make (4242) - Terminal" with one.
    if (program.windowTitle.isEmpty()) {
        return QStringLiteral("%1 (%2)").arg(program.name).arg(program.pid);
    }
    return QStringLiteral("%1 (%2) - %3")
        .arg(program.name)
        .arg(program.pid)
        .arg(program.windowTitle);
}

}  // namespace

ProgramPicker::ProgramPicker(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Typed text never becomes an item, so the list holds only what listPrograms put there.
    setInsertPolicy(QComboBox::NoInsert);
    // What is typed filters the list: any part of the name, the id or the title.
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

// Emitted before the base class opens the popup, so a handler that refills the list is seen in
// this same opening.
void ProgramPicker::showPopup() {
    emit aboutToOpen();
    QComboBox::showPopup();
}

WhenDoneTab::WhenDoneTab(QWidget* parent)
    //: the tab of the triggers that wait for work to end (a program, downloads, the user)
    : TriggerTab("whenDone", tr("When done"), parent) {
    auto* group = new QGroupBox(tr("Run the action when"));
    auto* form = new QGridLayout(group);

    programBox = named(new QCheckBox(tr("A program ends:")), "whenProgramBox");
    program = named(new ProgramPicker, "whenProgram");
    program->lineEdit()->setPlaceholderText(tr("a program's name or process id, or pick one"));
    program->setAccessibleName(tr("Program"));
    program->lineEdit()->setAccessibleName(tr("Program"));
    programReading = named(new QLabel, "whenProgramReading");
    form->addWidget(programBox, 0, 0);
    form->addWidget(programReading, 0, 1, 1, 2);
    form->addWidget(program, 1, 0, 1, 3);

    networkBox = named(new QCheckBox(tr("Network below (KB/s):")), "whenNetworkBox");
    networkKbps = spin("whenNetworkKbps", 1, kMaxNetworkKbps, 10);
    networkReading = reading("whenNetworkReading");
    diskBox = named(new QCheckBox(tr("Disks below (MB/s):")), "whenDiskBox");
    diskMbps = spin("whenDiskMbps", 1, kMaxDiskMbps, 1);
    diskReading = reading("whenDiskReading");
    awayBox = named(new QCheckBox(tr("No input for (min):")), "whenAwayBox");
    awayMinutes = spin("whenAwayMinutes", 1, kMaxAwayMinutes, 10);
    awayReading = reading("whenAwayReading");
    cpuBox = named(new QCheckBox(tr("CPU at or below (%):")), "whenCpuBox");
    cpuPercent = spin("whenCpuPercent", 1, 100, 10);
    cpuReading = reading("whenCpuReading");
    const std::tuple<QCheckBox*, QSpinBox*, QLabel*> rows[] = {
        {networkBox, networkKbps, networkReading},
        {diskBox, diskMbps, diskReading},
        {awayBox, awayMinutes, awayReading},
        {cpuBox, cpuPercent, cpuReading},
    };
    // The program rows take rows 0 and 1, so the measured rows start at 2 and `row` then continues
    // to the hold and the note.
    int row = 2;
    for (const auto& [box, value, shown] : rows) {
        // A spin box has no buddy label here, so it takes the check box's text as its accessible
        // name.
        value->setAccessibleName(box->text());
        form->addWidget(box, row, 0);
        form->addWidget(value, row, 1);
        form->addWidget(shown, row, 2);
        ++row;
    }
    auto* holdLabel = new QLabel(tr("Hold all for (min):"));
    holdMinutes = spin("whenHoldMinutes", kMinHoldMinutes, kMaxHoldMinutes, 1);
    holdLabel->setBuddy(holdMinutes);
    heldReading = reading("whenHeldReading");
    form->addWidget(holdLabel, row, 0);
    form->addWidget(holdMinutes, row, 1);
    form->addWidget(heldReading, row, 2);
    ++row;
    unavailableNote = named(new QLabel, "whenUnavailableNote");
    unavailableNote->setWordWrap(true);
    unavailableNote->hide();
    form->addWidget(unavailableNote, row, 0, 1, 3);
    form->setColumnStretch(0, 1);
    form->setRowStretch(row + 1, 1);  // the rows stay together at the top
    layOutBeside(group);
}

// Refilling clears the edit text too, so the typed text is saved first. With no item current, the
// text is restored and nothing is picked by accident.
void WhenDoneTab::listPrograms(const std::vector<platform::RunningProgram>& programs) {
    const QString typed = program->currentText();
    program->clear();
    for (const platform::RunningProgram& p : programs) {
        program->addItem(programText(p), QVariant::fromValue(p.pid));
    }
    program->setCurrentIndex(-1);
    program->setEditText(typed);
}

WhenDoneConditions WhenDoneTab::conditions() const {
    WhenDoneConditions c;
    if (programBox->isChecked()) {
        // A listed process when the text is one of the list's; else every process of the name.
        const QString text = program->currentText().trimmed();
        // findText matches exactly, so only a listed item's full text yields that item's pid.
        // "make (4242)" picked from the list gives pid 4242 from its data, "4242" typed gives pid
        // 4242, and "make" gives every process of that name.
        const int index = program->findText(text);
        bool isNumber = false;
        const qint64 typedPid = text.toLongLong(&isNumber);
        if (index >= 0) {
            c.pid = program->itemData(index).toLongLong();
        } else if (isNumber) {
            c.pid = typedPid;  // a process id typed
        } else {
            c.program = text;
        }
    }
    const std::pair<QCheckBox*, std::optional<int>*> boxes[] = {
        {networkBox, &c.networkKbps},
        {diskBox, &c.diskMbps},
        {awayBox, &c.awayMinutes},
        {cpuBox, &c.cpuPercent},
    };
    const QSpinBox* values[] = {networkKbps, diskMbps, awayMinutes, cpuPercent};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        // A checked box that is disabled, such as the idle row when input cannot be read, adds no
        // condition.
        if (boxes[i].first->isChecked() && boxes[i].first->isEnabled()) {
            *boxes[i].second = values[i]->value();
        }
    }
    // The hold is always copied, even when no measured condition is set.
    c.holdMinutes = holdMinutes->value();
    return c;
}

// With neither a pid nor a program, the picker's text is left as it is. A pid that is still listed
// shows its item's text, so conditions() maps it back to the same pid.
void WhenDoneTab::showConditions(const WhenDoneConditions& c) {
    programBox->setChecked(c.watchesProgram());
    if (c.pid) {
        const int index = program->findData(QVariant::fromValue(*c.pid));
        program->setEditText(index >= 0 ? program->itemText(index) : QString::number(*c.pid));
    } else if (!c.program.isEmpty()) {
        program->setEditText(c.program);
    }
    const std::tuple<QCheckBox*, QSpinBox*, std::optional<int>> rows[] = {
        {networkBox, networkKbps, c.networkKbps},
        {diskBox, diskMbps, c.diskMbps},
        {awayBox, awayMinutes, c.awayMinutes},
        {cpuBox, cpuPercent, c.cpuPercent},
    };
    // An unchecked row keeps its spin box value, so ticking it again brings back the last number.
    for (const auto& [box, value, wanted] : rows) {
        box->setChecked(wanted.has_value());
        if (wanted) {
            value->setValue(*wanted);
        }
    }
    holdMinutes->setValue(c.holdMinutes);
}

// The readings are matched against the conditions the controls show now, not against what was
// armed.
void WhenDoneTab::showReadings(const WhenDoneReadings& r, bool armed) {
    const WhenDoneConditions c = conditions();
    //: a reading not taken yet (the first second of a rate), or not readable
    const QString unknown = tr("...");
    // While armed, a wanted condition with no reading yet shows "..."; otherwise the label stays
    // empty.
    auto none = [armed, &unknown](bool set) { return armed && set ? unknown : QString(); };
    if (!armed || !programBox->isChecked()) {
        programReading->clear();
    } else if (r.programEnded) {
        programReading->setText(tr("It has ended."));
    } else {
        //: how many processes of the program waited for still run
        programReading->setText(tr("%n process(es) still running", nullptr, r.processesLeft));
    }
    // Network readings take one decimal, for example 12.3 KB/s, and disk readings two.
    networkReading->setText(r.networkKbps ? tr("%1 KB/s").arg(*r.networkKbps, 0, 'f', 1)
                                          : none(c.networkKbps.has_value()));
    diskReading->setText(r.diskMbps ? tr("%1 MB/s").arg(*r.diskMbps, 0, 'f', 2)
                                    : none(c.diskMbps.has_value()));
    // Capped at 359 999 seconds, which is 99:59:59, so the time keeps two hour digits.
    awayReading->setText(r.idleSeconds ? tr("idle %1").arg(formatTimeLeft(static_cast<int>(
                                             std::min<qint64>(*r.idleSeconds, 359'999))))
                                       : none(c.awayMinutes.has_value()));
    cpuReading->setText(r.cpuPercent ? tr("%1 %").arg(*r.cpuPercent)
                                     : none(c.cpuPercent.has_value()));
    //: how long the measured conditions have held together, as 00:01:30
    heldReading->setText(armed && c.measures() ? tr("held %1").arg(formatTimeLeft(static_cast<int>(
                                                     std::min<qint64>(r.heldSeconds, 359'999))))
                                               : QString());
}

// An empty reason enables the idle row again and hides the note. Any other reason disables the row
// and shows the reason.
void WhenDoneTab::setAwayUnavailable(const QString& reason) {
    awayBox->setEnabled(reason.isEmpty());
    awayMinutes->setEnabled(reason.isEmpty());
    unavailableNote->setText(reason);
    unavailableNote->setVisible(!reason.isEmpty());
}

}  // namespace halvane
