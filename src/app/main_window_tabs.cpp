/*
 * Builds the widgets for the main window's three timer pages, the options page and the side bar.
 * Each control's pointer is stored in the MainFormControls record passed in, and each control is
 * given an object name. The three timer pages share one shape, assembled by pageWith: a settings
 * group, the emblem picture that opens help, a group of seven action buttons, and a
 * Start/Stop/Help row. The side bar is not built with layouts; its parts are placed by absolute
 * geometry on a background label. Each builder returns a widget with no parent, which the caller
 * must place to give it an owner.
 */
#include "app/main_window_tabs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include "actions/action_kind.h"
#include "app/latch_button.h"
#include "schedulers/trigger_limits.h"

namespace halvane {

namespace {

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The picture at the top right of a page, the program's emblem: it opens the page's help.
PictureButton* pagePicture(PictureButton*& slot, const char* name, const char* tab) {
    // The slot is a reference to a record field, so the record receives the pointer and the same
    // widget can also be passed straight into a layout.
    slot = named(new PictureButton(QIcon(QStringLiteral(":/halvane.png")), QSize(64, 64),
                                   QStringLiteral("Help: %1").arg(QLatin1String(tab))),
                 name);
    return slot;
}

// The group "Actions": seven buttons created in action order (which is also the keyboard order),
// shown with "Power off monitor" above "Hibernate" and "Alarm clock" hidden.
QGroupBox* actionsGroup(std::array<QRadioButton*, 7>& buttons, const QString& namePrefix,
                        int firstNumber) {
    auto* group = new QGroupBox(QStringLiteral("Actions"));
    group->setObjectName(namePrefix + QStringLiteral("Actions"));
    for (int i = 0; i < 7; ++i) {
        // The array stays in action order: index i holds the button for actionAt(i), even though
        // the buttons are shown in another order.
        const ActionKind kind = *actionAt(i);
        buttons[static_cast<std::size_t>(i)] = new QRadioButton(radioCaption(kind), group);
        // Names count up from firstNumber. The CPU page passes 8 with the same prefix as the date
        // page, which gives RadioButton8 to RadioButton14 next to the date page's RadioButton1 to
        // RadioButton7.
        buttons[static_cast<std::size_t>(i)]->setObjectName(namePrefix +
                                                            QString::number(firstNumber + i));
    }
    auto* layout = new QVBoxLayout(group);
    // Only the on-screen order swaps positions 4 and 5; the array keeps the order it was built in.
    for (int i : {0, 1, 2, 3, 5, 4, 6}) {
        layout->addWidget(buttons[static_cast<std::size_t>(i)]);
    }
    layout->addStretch();
    // A fresh page starts with the first action selected.
    buttons[0]->setChecked(true);
    // The hidden button stays in the array and in the group, so it keeps index 6 and can still be
    // checked in code.
    buttons[6]->setVisible(false);
    return group;
}

// "Start" and "Stop" stay pressed in turn: pressing one releases the other.
QHBoxLayout* startStopPair(QPushButton*& start, QPushButton*& stop, const char* startName,
                           const char* stopName, QPushButton*& help, const char* helpName) {
    start = named(new LatchButton(QStringLiteral("Start")), startName);
    stop = named(new LatchButton(QStringLiteral("Stop")), stopName);
    help = named(new QPushButton(QStringLiteral("Help")), helpName);
    for (QPushButton* b : {start, stop}) {
        b->setCheckable(true);
        b->setMinimumWidth(80);
    }
    // With exclusivity on, checking one button of the pair unchecks the other, so once Stop is
    // checked below, exactly one of the two is pressed.
    auto* pair = new QButtonGroup(start);  // lives as long as its buttons
    pair->setExclusive(true);
    pair->addButton(start);
    pair->addButton(stop);
    // Stop starts checked, so a new page shows its timer as stopped.
    stop->setChecked(true);
    auto* row = new QHBoxLayout;
    row->addWidget(start);
    row->addWidget(stop);
    row->addStretch();
    // The stretch pushes Help to the right end of the row.
    row->addWidget(help);
    return row;
}

// Lays a page out on a grid: the settings group at top left, the picture at top right, the actions
// across both columns, then the button row. Row 1 takes the spare height, so the actions group is
// what grows with the page. The page has no parent until the caller inserts it.
QWidget* pageWith(QWidget* settingsGroup, QGroupBox* actions, QLayout* buttons, QWidget* picture) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(settingsGroup, 0, 0);
    grid->addWidget(picture, 0, 1, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(actions, 1, 0, 1, 2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    return page;
}

}  // namespace

QWidget* buildCountdownTab(MainFormControls& ui) {
    auto* group = new QGroupBox(QStringLiteral("CountDown timer"));
    // The countdown starts at one hour and is shown in 24-hour HH:mm:ss form.
    ui.DateTimePicker2 = named(new QTimeEdit(QTime(1, 0, 0)), "DateTimePicker2");
    ui.DateTimePicker2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* label = new QLabel(QStringLiteral("Time"));
    // Ties the label to the field for focus and accessibility.
    label->setBuddy(ui.DateTimePicker2);
    auto* row = new QHBoxLayout(group);
    row->addWidget(label);
    row->addWidget(ui.DateTimePicker2);
    row->addStretch();
    // Creates the buttons RBC1 to RBC7.
    auto* actions = actionsGroup(ui.RBC, QStringLiteral("RBC"), 1);
    auto* buttons = startStopPair(ui.CountButtonStart, ui.CountButtonStop, "CountButtonStart",
                                  "CountButtonStop", ui.BitBtn11, "BitBtn11");
    return pageWith(group, actions, buttons, pagePicture(ui.Image9, "Image9", "CountDown Timer"));
}

QWidget* buildDateTab(MainFormControls& ui) {
    auto* group = new QGroupBox(QStringLiteral("Timer of system time"));
    ui.DateTimePicker3 = named(new QTimeEdit, "DateTimePicker3");
    ui.DateTimePicker3->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // The date field starts at the day the page is built and opens a calendar popup.
    ui.DateTimePicker1 = named(new QDateEdit(QDate::currentDate()), "DateTimePicker1");
    ui.DateTimePicker1->setCalendarPopup(true);
    auto* timeLabel = new QLabel(QStringLiteral("Time"));
    timeLabel->setBuddy(ui.DateTimePicker3);
    auto* dateLabel = new QLabel(QStringLiteral("Date"));
    dateLabel->setBuddy(ui.DateTimePicker1);
    auto* row = new QHBoxLayout(group);
    row->addWidget(timeLabel);
    row->addWidget(ui.DateTimePicker3);
    row->addSpacing(12);
    row->addWidget(dateLabel);
    row->addWidget(ui.DateTimePicker1);
    row->addStretch();
    auto* actions = actionsGroup(ui.RadioButton, QStringLiteral("RadioButton"), 1);
    auto* buttons = startStopPair(ui.SpeedButton1, ui.SpeedButton2, "SpeedButton1", "SpeedButton2",
                                  ui.BitBtn4, "BitBtn4");
    return pageWith(group, actions, buttons,
                    pagePicture(ui.Image15, "Image15", "Timer of system time"));
}

QWidget* buildCpuTab(MainFormControls& ui) {
    auto* group = new QGroupBox(QStringLiteral("CPU timer"));
    ui.ProcessEditMinute = named(new QSpinBox, "ProcessEditMinute");
    ui.ProcessEditMinute->setRange(kMinCpuMinutes, kMaxCpuMinutes);
    // The value is set after the range, so QSpinBox clamps it into the limits if 1 falls outside
    // them; the same holds for 10 below.
    ui.ProcessEditMinute->setValue(1);
    ui.ProcessEditProcMin = named(new QSpinBox, "ProcessEditProcMin");
    ui.ProcessEditProcMin->setRange(kMinCpuPercent, kMaxCpuPercent);
    ui.ProcessEditProcMin->setValue(10);
    auto* minutesLabel = new QLabel(QStringLiteral("Time of minimal CPU using (minutes)"));
    minutesLabel->setBuddy(ui.ProcessEditMinute);
    auto* percentLabel = new QLabel(QStringLiteral("Maximal use of CPU (%)"));
    percentLabel->setBuddy(ui.ProcessEditProcMin);
    auto* form = new QGridLayout(group);
    form->addWidget(ui.ProcessEditMinute, 0, 0);
    form->addWidget(minutesLabel, 0, 1);
    form->addWidget(ui.ProcessEditProcMin, 1, 0);
    form->addWidget(percentLabel, 1, 1);
    // Spans both columns under the two fields and starts hidden.
    ui.CpuLoadNote = named(new QLabel(QStringLiteral("The processor load cannot be read on this "
                                                     "system: the CPU timer cannot fire.")),
                           "CpuLoadNote");
    ui.CpuLoadNote->setWordWrap(true);
    ui.CpuLoadNote->hide();
    form->addWidget(ui.CpuLoadNote, 2, 0, 1, 2);
    // Column 1 holds the labels and takes the spare width, so the spin boxes stay narrow.
    form->setColumnStretch(1, 1);
    auto* actions = actionsGroup(ui.CpuRadioButton, QStringLiteral("RadioButton"), 8);
    auto* buttons = startStopPair(ui.SpeedButton3, ui.SpeedButton4, "SpeedButton3", "SpeedButton4",
                                  ui.BitBtn5, "BitBtn5");
    return pageWith(group, actions, buttons, pagePicture(ui.Image14, "Image14", "CPU Timer"));
}

QWidget* buildOptionsTab(MainFormControls& ui) {
    auto* page = new QWidget;
    auto* preferences = new QGroupBox(QStringLiteral("Programm preferences "));
    auto* prefLayout = new QVBoxLayout(preferences);
    // Each call creates one check box, sets its start state and appends it to the preferences
    // column, so the boxes appear in call order.
    auto check = [&](QCheckBox*& box, const char* name, const char* caption, bool checked) {
        box = named(new QCheckBox(QString::fromUtf8(caption)), name);
        box->setChecked(checked);
        prefLayout->addWidget(box);
    };
    check(ui.CheckBox1, "CheckBox1", "Automatically load when Windows starts.", true);
    check(ui.CheckBox2, "CheckBox2", "Always start in system tray only.", false);
    check(ui.CheckBox3, "CheckBox3", "Display the left time.", false);
    check(ui.CheckBox5, "CheckBox5", "Force open programs to close.", true);
    check(ui.CheckBox6, "CheckBox6", "Show warning window before action.", true);

    auto* hotkeys = new QGroupBox(QStringLiteral("HotKeys"));
    auto* hkLayout = new QGridLayout(hotkeys);
    hkLayout->setVerticalSpacing(2);
    static const char* const captions[7] = {
        "Power off HotKey", "Rebot HotKey", "Log off HotKey", "Suspend HotKey",
        "Hibernate HotKey", "Open CDROM",   "Close CDROM"};
    // Start values of the seven hotkey fields, by row in caption order; the two drive rows start
    // at 0.
    static const HotkeyWord defaults[7] = {24656, 24658, 24652, 24659, 24648, 0, 0};
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui.CB[k] = new QCheckBox(QString::fromLatin1(captions[i]));
        // Object names count from 1, so row 0 becomes CB1 and HK1.
        ui.CB[k]->setObjectName(QStringLiteral("CB%1").arg(i + 1));
        // Only the log-off field accepts every combination.
        ui.HK[k] = new HotkeyEdit(defaults[i],
                                  i == 2 ? HotkeyRule::AnyCombination : HotkeyRule::NeedsModifier);
        ui.HK[k]->setObjectName(QStringLiteral("HK%1").arg(i + 1));
        ui.HK[k]->setAccessibleName(QString::fromLatin1(captions[i]));
        hkLayout->addWidget(ui.CB[k], i, 0);
        hkLayout->addWidget(ui.HK[k], i, 1);
    }
    ui.ComboBox1 = named(new QComboBox, "ComboBox1");
    ui.ComboBox2 = named(new QComboBox, "ComboBox2");
    // The two lists sit in column 2 of rows 5 and 6, next to the two drive hotkeys.
    hkLayout->addWidget(ui.ComboBox1, 5, 2);
    hkLayout->addWidget(ui.ComboBox2, 6, 2);
    // The drive lists only hold a selection; they are never shown.
    ui.ComboBox1->setVisible(false);
    ui.ComboBox2->setVisible(false);

    auto* grid = new QGridLayout(page);
    grid->addWidget(preferences, 0, 0);
    grid->addWidget(pagePicture(ui.Image17, "Image17", "Options"), 0, 1,
                    Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(hotkeys, 1, 0, 1, 2);
    // Row 2 is empty and takes the spare height, which keeps both groups at the top.
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* buildSideBar(MainFormControls& ui) {
    // The bar is a fixed-width label filled with a flat colour. Every section below is a child
    // placed by absolute geometry, so nothing moves when the window resizes.
    auto* bar = new QLabel;  // Image1: the side bar's background picture
    bar->setObjectName(QStringLiteral("Image1"));
    bar->setFixedWidth(175);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xFB));
    bar->setPalette(barPalette);

    // Both helpers create children of the bar at a fixed geometry; body also fills its rectangle
    // with the given colour.
    auto arrow = [bar](const char* name, const QString& glyph, int x, int y) {
        auto* label = named(new QLabel(glyph, bar), name);
        label->setGeometry(x, y, 16, 18);
        label->setAccessibleName(QStringLiteral("arrow"));
        return label;
    };
    auto body = [bar](const char* name, QRect geometry, QColor color) {
        auto* label = named(new QLabel(bar), name);
        label->setGeometry(geometry);
        label->setAutoFillBackground(true);
        QPalette p = label->palette();
        p.setColor(QPalette::Window, color);
        label->setPalette(p);
        return label;
    };

    // Help section: header, body picture in its frame, the context-help icon and four links.
    ui.Image2 = body("Image2", QRect(7, 8, 161, 22), QColor(0xD6, 0xE4, 0xF7));
    // Lowered beneath the bar's other children, so the header text and arrows drawn over it stay
    // visible.
    ui.Image2->lower();
    ui.Label2 =
        named(new LinkButton(QStringLiteral(" Help"), LinkButton::Style::Header, bar), "Label2");
    ui.Label2->setGeometry(8, 9, 140, 20);
    // The two arrows share one spot; whichever one is visible shows there.
    ui.vv1 = arrow("vv1", QStringLiteral("\u25B4"), 150, 10);
    ui.vn1 = arrow("vn1", QStringLiteral("\u25BE"), 150, 10);
    for (QLabel* header : {ui.vv1, ui.vn1}) {
        header->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach Image2 below
    }
    // Image7 starts one pixel further left than Image4 and is one pixel taller. Its darker colour
    // therefore shows as a line on the left edge (x 6) and along the bottom (y 97).
    ui.Image7 = body("Image7", QRect(6, 32, 162, 66), QColor(0xB4, 0xC8, 0xE8));
    ui.Image4 = body("Image4", QRect(7, 32, 161, 65), QColor(0xF7, 0xFA, 0xFF));
    // Uses the current style's standard question icon, sized 44 by 48.
    ui.Image10 =
        named(new PictureButton(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                                QSize(44, 48), QStringLiteral("Help for this tab"), bar),
              "Image10");
    // Icon and links a few pixels left of where a narrower face would put them (17 and 66), so
    // that "About programm..." ends inside the body.
    ui.Image10->move(13, 39);
    // Captions, object names and tops share one index. Each link starts at x 60 and is 108 wide,
    // ending at 168, which is the body's right edge (7 + 161).
    static const char* const helpLinks[4] = {"Reference", "About programm...", "Support",
                                             "Check Updates"};
    static const char* const helpNames[4] = {"Label4", "Label5", "Label19", "Label1"};
    static const int helpTops[4] = {36, 50, 64, 77};
    QFont linkFont;  // 8 points
    // A pixel size keeps the link text the same height in pixels whatever the screen's resolution.
    linkFont.setPixelSize(11);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui.HelpLinks[k] =
            named(new LinkButton(QString::fromLatin1(helpLinks[i]), LinkButton::Style::Link, bar),
                  helpNames[i]);
        ui.HelpLinks[k]->setFont(linkFont);
        ui.HelpLinks[k]->setGeometry(60, helpTops[i], 108, 14);
    }

    // Quick-start section: a panel whose top follows the Help section.
    ui.Panel1 = named(new QWidget(bar), "Panel1");
    // Same left edge and width as the help body: 161 pixels from x 7.
    ui.Panel1->setGeometry(7, 112, 161, 141);
    ui.Panel1->setAutoFillBackground(true);
    QPalette panelPalette = ui.Panel1->palette();
    panelPalette.setColor(QPalette::Window, QColor(0x75, 0x98, 0xE3));
    ui.Panel1->setPalette(panelPalette);
    ui.Image20 = named(new QLabel(ui.Panel1), "Image20");
    ui.Image20->setGeometry(0, 0, 161, 22);
    ui.Image20->setAutoFillBackground(true);
    QPalette headerPalette = ui.Image20->palette();
    headerPalette.setColor(QPalette::Window, QColor(0xD6, 0xE4, 0xF7));
    ui.Image20->setPalette(headerPalette);
    ui.Label8 = named(new LinkButton(QStringLiteral(" Quick start, to sleep"),
                                     LinkButton::Style::Header, ui.Panel1),
                      "Label8");
    ui.Label8->setGeometry(1, 1, 151, 20);
    // These two arrows also share one spot, like the Help header's arrows.
    ui.vnvn1 = named(new QLabel(QStringLiteral("\u25B4"), ui.Panel1), "vnvn1");
    ui.vnvn1->setGeometry(144, 2, 16, 18);
    ui.vvv1 = named(new QLabel(QStringLiteral("\u25BE"), ui.Panel1), "vvv1");
    ui.vvv1->setGeometry(144, 2, 16, 18);
    ui.Image16 = named(new QLabel(ui.Panel1), "Image16");
    // The body starts under the 22-pixel header and is inset one pixel on each side, so the
    // panel's colour frames it at x 0 and x 160.
    ui.Image16->setGeometry(1, 23, 159, 117);
    ui.Image16->setAutoFillBackground(true);
    QPalette bodyPalette = ui.Image16->palette();
    bodyPalette.setColor(QPalette::Window, QColor(0xF7, 0xFA, 0xFF));
    ui.Image16->setPalette(bodyPalette);
    ui.Image22 = named(new QLabel(ui.Panel1), "Image22");
    ui.Image22->setGeometry(1, 139, 159, 1);
    ui.qer = named(new QLabel(ui.Panel1), "qer");
    // The emblem image, scaled to 24 by 24 and drawn at the body's top left.
    ui.qer->setPixmap(QPixmap(QStringLiteral(":/halvane.png")).scaled(24, 24));
    ui.qer->setGeometry(6, 28, 24, 24);
    static const char* const presets[6] = {"in 15 minuts", "in 30 minuts", "in 1 hour",
                                           "in 2 hours",   "in 3 hours",   "in 4 hours"};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui.LA[k] =
            new LinkButton(QString::fromLatin1(presets[i]), LinkButton::Style::Link, ui.Panel1);
        ui.LA[k]->setObjectName(QStringLiteral("LA%1").arg(i + 1));
        // Presets are 18 pixels apart starting at y 26, so the sixth starts at 116 and ends at
        // 133, above the line at y 139.
        ui.LA[k]->setGeometry(36, 26 + i * 18, 118, 17);
    }
    return bar;
}

}  // namespace halvane
