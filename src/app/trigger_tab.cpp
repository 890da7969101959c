/*
 * Builds the widgets every trigger tab shares and places them. The Actions group gets one radio
 * button per action: each is stored in `actions` by action index but stacked in the column by its
 * screen place, so the two orders can differ. Start and Stop are paired latch buttons, with Stop
 * pressed at first, and Help and the emblem picture complete the set. A subclass constructs
 * through the protected constructor, builds its own settings group, then calls layOut or
 * layOutBeside once: each creates the QGridLayout on this widget.
 */
#include "app/trigger_tab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "actions/action_kind.h"
#include "widgets/latch_button.h"

namespace halvane {

TriggerTab::TriggerTab(const char* name, const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    const QString prefix = QLatin1String(name);
    auto* group = new QGroupBox(tr("Actions"));
    group->setObjectName(prefix + QStringLiteral("Actions"));
    // Indexed by screen place, unlike `actions`; it only sets the order in which the buttons are
    // added to the column layout below.
    std::array<QRadioButton*, settings::kActionCount> column{};
    for (const ActionInfo& info : kActionTable) {
        auto* button = new QRadioButton(radioCaption(info.kind), group);
        const std::size_t index = actionIndex(info.kind);
        button->setObjectName(prefix + QStringLiteral("Action") + QString::number(index + 1));
        // A hidden action still keeps its slot in `actions` and in the column, so indexes stay the
        // same whether or not it is shown.
        if (!info.shownOnTabs) {
            button->setVisible(false);
        }
        // at() throws if an index reaches settings::kActionCount, rather than writing past the
        // array.
        actions.at(index) = button;
        column.at(static_cast<std::size_t>(info.screenPlace)) = button;
    }
    auto* columnLayout = new QVBoxLayout(group);
    for (QRadioButton* button : column) {
        columnLayout->addWidget(button);
    }
    columnLayout->addStretch();
    // Radio buttons with the same parent are exclusive, so checking the table's first action
    // leaves exactly one checked and selectedAction has a value on a fresh tab.
    actions.at(actionIndex(kActionTable.front().kind))->setChecked(true);
    // Kept so that layOut and layOutBeside can place the group after the subclass has built its
    // settings.
    actionGroup_ = group;

    auto* startLatch = new LatchButton(tr("Start", "starts the tab's timer"));
    auto* stopLatch = new LatchButton(tr("Stop", "stops every timer"));
    start = startLatch;
    start->setObjectName(prefix + QStringLiteral("Start"));
    stop = stopLatch;
    stop->setObjectName(prefix + QStringLiteral("Stop"));
    help = new QPushButton(tr("Help", "a button that opens the tab's help page"));
    help->setObjectName(prefix + QStringLiteral("Help"));
    for (QPushButton* b : {start, stop}) {
        b->setMinimumWidth(80);
    }
    // Not a button group: a group's arrow-key navigation would press the button it reaches.
    LatchButton::makePair(*startLatch, *stopLatch);
    // Pressed from the start, since no trigger is armed when the tab is built.
    stop->setChecked(true);

    // The third argument names the tab by its caption, for example "Help: When done".
    picture = new PictureButton(QIcon(QStringLiteral(":/halvane.png")), QSize(64, 64),
                                tr("Help: %1",
                                   "the picture that opens the help page of a tab, "
                                   "by its caption")
                                    .arg(caption));
    picture->setObjectName(prefix + QStringLiteral("Picture"));
}

// Walks the table in action order, so if more than one button were checked, the first one in that
// order wins. Nothing is returned when no button is checked.
std::optional<ActionKind> TriggerTab::selectedAction() const {
    for (const ActionInfo& info : kActionTable) {
        const QRadioButton* button = actions.at(actionIndex(info.kind));
        if (button != nullptr && button->isChecked()) {
            return info.kind;
        }
    }
    return std::nullopt;
}

// For a value, the radio group's exclusivity unchecks the previous button. at() throws on an index
// outside the array.
void TriggerTab::selectAction(std::optional<ActionKind> action) {
    if (action) {
        actions.at(actionIndex(*action))->setChecked(true);
    }
}

// A new layout on each call, with no parent until the caller adds it to the grid.
QHBoxLayout* TriggerTab::buttonRow() {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start);
    buttons->addWidget(stop);
    buttons->addStretch();
    buttons->addWidget(help);
    return buttons;
}

// Row 0 holds the settings and, at the top right, the picture; row 1 holds the actions across both
// columns; row 2 holds the buttons. Row 1 takes any extra height.
void TriggerTab::layOut(QWidget* settingsGroup) {
    QHBoxLayout* buttons = buttonRow();
    auto* grid = new QGridLayout(this);
    grid->addWidget(settingsGroup, 0, 0);
    grid->addWidget(picture, 0, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(actionGroup_, 1, 0, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
}

// The settings span rows 0 and 1 of column 0 and take the extra width. The picture sits above the
// actions in column 1, and the buttons still span the bottom row.
void TriggerTab::layOutBeside(QWidget* settingsGroup) {
    QHBoxLayout* buttons = buttonRow();
    auto* grid = new QGridLayout(this);
    grid->addWidget(settingsGroup, 0, 0, 2, 1);
    grid->addWidget(picture, 0, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(actionGroup_, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);
}

}  // namespace halvane
