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
#include "settings/trigger_limits.h"
#include "widgets/latch_button.h"

namespace halvane {

namespace {

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The picture at the top right of a page, the program's emblem: it opens the page's help.
PictureButton* pagePicture(PictureButton*& slot, const char* name, const char* tab) {
    slot = named(new PictureButton(QIcon(QStringLiteral(":/halvane.png")), QSize(64, 64),
                                   QStringLiteral("Help: %1").arg(QLatin1String(tab))),
                 name);
    return slot;
}

// The group "Actions": seven buttons created in action order (which is also the keyboard order),
// shown with "Power off monitor" above "Hibernate" and "Alarm clock" hidden.
QGroupBox* actionsGroup(std::array<QRadioButton*, 7>& buttons, const QString& namePrefix) {
    auto* group = new QGroupBox(QStringLiteral("Actions"));
    group->setObjectName(namePrefix + QStringLiteral("s"));
    for (int i = 0; i < 7; ++i) {
        const ActionKind kind = *actionAt(i);
        buttons[static_cast<std::size_t>(i)] = new QRadioButton(radioCaption(kind), group);
        buttons[static_cast<std::size_t>(i)]->setObjectName(namePrefix + QString::number(i + 1));
    }
    auto* layout = new QVBoxLayout(group);
    for (int i : {0, 1, 2, 3, 5, 4, 6}) {
        layout->addWidget(buttons[static_cast<std::size_t>(i)]);
    }
    layout->addStretch();
    buttons[0]->setChecked(true);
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
    auto* pair = new QButtonGroup(start);  // lives as long as its buttons
    pair->setExclusive(true);
    pair->addButton(start);
    pair->addButton(stop);
    stop->setChecked(true);
    auto* row = new QHBoxLayout;
    row->addWidget(start);
    row->addWidget(stop);
    row->addStretch();
    row->addWidget(help);
    return row;
}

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

QWidget* buildCountdownTab(MainWindowControls& ui) {
    auto* group = new QGroupBox(QStringLiteral("CountDown timer"));
    ui.countdownDuration = named(new QTimeEdit(QTime(1, 0, 0)), "countdownDuration");
    ui.countdownDuration->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* label = new QLabel(QStringLiteral("Time"));
    label->setBuddy(ui.countdownDuration);
    auto* row = new QHBoxLayout(group);
    row->addWidget(label);
    row->addWidget(ui.countdownDuration);
    row->addStretch();
    auto* actions = actionsGroup(ui.countdownActions, QStringLiteral("countdownAction"));
    auto* buttons = startStopPair(ui.countdownStart, ui.countdownStop, "countdownStart",
                                  "countdownStop", ui.countdownHelp, "countdownHelp");
    return pageWith(group, actions, buttons,
                    pagePicture(ui.countdownPicture, "countdownPicture", "CountDown Timer"));
}

QWidget* buildDateTab(MainWindowControls& ui) {
    auto* group = new QGroupBox(QStringLiteral("Timer of system time"));
    ui.dateTimerTime = named(new QTimeEdit, "dateTimerTime");
    ui.dateTimerTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    ui.dateTimerDate = named(new QDateEdit(QDate::currentDate()), "dateTimerDate");
    ui.dateTimerDate->setCalendarPopup(true);
    auto* timeLabel = new QLabel(QStringLiteral("Time"));
    timeLabel->setBuddy(ui.dateTimerTime);
    auto* dateLabel = new QLabel(QStringLiteral("Date"));
    dateLabel->setBuddy(ui.dateTimerDate);
    auto* row = new QHBoxLayout(group);
    row->addWidget(timeLabel);
    row->addWidget(ui.dateTimerTime);
    row->addSpacing(12);
    row->addWidget(dateLabel);
    row->addWidget(ui.dateTimerDate);
    row->addStretch();
    auto* actions = actionsGroup(ui.dateTimerActions, QStringLiteral("dateTimerAction"));
    auto* buttons = startStopPair(ui.dateTimerStart, ui.dateTimerStop, "dateTimerStart",
                                  "dateTimerStop", ui.dateTimerHelp, "dateTimerHelp");
    return pageWith(group, actions, buttons,
                    pagePicture(ui.dateTimerPicture, "dateTimerPicture", "Timer of system time"));
}

QWidget* buildCpuTab(MainWindowControls& ui) {
    auto* group = new QGroupBox(QStringLiteral("CPU timer"));
    ui.cpuIdleMinutes = named(new QSpinBox, "cpuIdleMinutes");
    ui.cpuIdleMinutes->setRange(kMinCpuMinutes, kMaxCpuMinutes);
    ui.cpuIdleMinutes->setValue(1);
    ui.cpuLoadPercent = named(new QSpinBox, "cpuLoadPercent");
    ui.cpuLoadPercent->setRange(kMinCpuPercent, kMaxCpuPercent);
    ui.cpuLoadPercent->setValue(10);
    auto* minutesLabel = new QLabel(QStringLiteral("Time of minimal CPU using (minutes)"));
    minutesLabel->setBuddy(ui.cpuIdleMinutes);
    auto* percentLabel = new QLabel(QStringLiteral("Maximal use of CPU (%)"));
    percentLabel->setBuddy(ui.cpuLoadPercent);
    auto* form = new QGridLayout(group);
    form->addWidget(ui.cpuIdleMinutes, 0, 0);
    form->addWidget(minutesLabel, 0, 1);
    form->addWidget(ui.cpuLoadPercent, 1, 0);
    form->addWidget(percentLabel, 1, 1);
    form->setColumnStretch(1, 1);
    auto* actions = actionsGroup(ui.cpuTimerActions, QStringLiteral("cpuTimerAction"));
    auto* buttons = startStopPair(ui.cpuTimerStart, ui.cpuTimerStop, "cpuTimerStart",
                                  "cpuTimerStop", ui.cpuTimerHelp, "cpuTimerHelp");
    return pageWith(group, actions, buttons,
                    pagePicture(ui.cpuTimerPicture, "cpuTimerPicture", "CPU Timer"));
}

QWidget* buildOptionsTab(MainWindowControls& ui) {
    auto* page = new QWidget;
    auto* preferences = new QGroupBox(QStringLiteral("Programm preferences "));
    auto* prefLayout = new QVBoxLayout(preferences);
    auto check = [&](QCheckBox*& box, const char* name, const char* caption, bool checked) {
        box = named(new QCheckBox(QString::fromUtf8(caption)), name);
        box->setChecked(checked);
        prefLayout->addWidget(box);
    };
    check(ui.autorunBox, "autorunBox", "Automatically load when Windows starts.", true);
    check(ui.trayOnlyBox, "trayOnlyBox", "Always start in system tray only.", false);
    check(ui.timeLeftBox, "timeLeftBox", "Display the left time.", false);
    check(ui.forceCloseBox, "forceCloseBox", "Force open programs to close.", true);
    check(ui.warningBox, "warningBox", "Show warning window before action.", true);

    auto* hotkeys = new QGroupBox(QStringLiteral("HotKeys"));
    auto* hkLayout = new QGridLayout(hotkeys);
    hkLayout->setVerticalSpacing(2);
    static const char* const captions[7] = {
        "Power off HotKey", "Rebot HotKey", "Log off HotKey", "Suspend HotKey",
        "Hibernate HotKey", "Open CDROM",   "Close CDROM"};
    static const HotkeyWord defaults[7] = {24656, 24658, 24652, 24659, 24648, 0, 0};
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui.hotkeyBoxes[k] = new QCheckBox(QString::fromLatin1(captions[i]));
        ui.hotkeyBoxes[k]->setObjectName(QStringLiteral("hotkeyBox%1").arg(i + 1));
        ui.hotkeyEdits[k] = new HotkeyEdit(defaults[i]);
        ui.hotkeyEdits[k]->setObjectName(QStringLiteral("hotkeyEdit%1").arg(i + 1));
        ui.hotkeyEdits[k]->setAccessibleName(QString::fromLatin1(captions[i]));
        hkLayout->addWidget(ui.hotkeyBoxes[k], i, 0);
        hkLayout->addWidget(ui.hotkeyEdits[k], i, 1);
    }
    ui.openDriveList = named(new QComboBox, "openDriveList");
    ui.closeDriveList = named(new QComboBox, "closeDriveList");
    hkLayout->addWidget(ui.openDriveList, 5, 2);
    hkLayout->addWidget(ui.closeDriveList, 6, 2);
    // The drive lists only hold a selection; they are never shown.
    ui.openDriveList->setVisible(false);
    ui.closeDriveList->setVisible(false);

    auto* grid = new QGridLayout(page);
    grid->addWidget(preferences, 0, 0);
    grid->addWidget(pagePicture(ui.optionsPicture, "optionsPicture", "Options"), 0, 1,
                    Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(hotkeys, 1, 0, 1, 2);
    grid->setRowStretch(2, 1);
    return page;
}

QWidget* buildSideBar(MainWindowControls& ui) {
    auto* bar = new QLabel;  // the side bar's background picture
    bar->setObjectName(QStringLiteral("sideBar"));
    bar->setFixedWidth(175);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xFB));
    bar->setPalette(barPalette);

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
    ui.helpHeaderPicture =
        body("helpHeaderPicture", QRect(7, 8, 161, 22), QColor(0xD6, 0xE4, 0xF7));
    ui.helpHeaderPicture->lower();
    ui.helpHeader = named(new LinkButton(QStringLiteral(" Help"), LinkButton::Style::Header, bar),
                          "helpHeader");
    ui.helpHeader->setGeometry(8, 9, 140, 20);
    ui.helpExpandedArrow = arrow("helpExpandedArrow", QStringLiteral("\u25B4"), 150, 10);
    ui.helpCollapsedArrow = arrow("helpCollapsedArrow", QStringLiteral("\u25BE"), 150, 10);
    for (QLabel* header : {ui.helpExpandedArrow, ui.helpCollapsedArrow}) {
        header->setAttribute(
            Qt::WA_TransparentForMouseEvents);  // clicks reach the header picture below
    }
    ui.helpBodyFrame = body("helpBodyFrame", QRect(6, 32, 162, 66), QColor(0xB4, 0xC8, 0xE8));
    ui.helpBody = body("helpBody", QRect(7, 32, 161, 65), QColor(0xF7, 0xFA, 0xFF));
    ui.contextHelpButton =
        named(new PictureButton(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                                QSize(44, 48), QStringLiteral("Help for this tab"), bar),
              "contextHelpButton");
    // Icon and links a few pixels left of where a narrower face would put them (17 and 66), so
    // that "About programm..." ends inside the body.
    ui.contextHelpButton->move(13, 39);
    static const char* const helpLinks[4] = {"Reference", "About programm...", "Support",
                                             "Check Updates"};
    static const char* const helpNames[4] = {"referenceLink", "aboutLink", "supportLink",
                                             "updatesLink"};
    static const int helpTops[4] = {36, 50, 64, 77};
    QFont linkFont;  // 8 points
    linkFont.setPixelSize(11);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui.helpLinks[k] =
            named(new LinkButton(QString::fromLatin1(helpLinks[i]), LinkButton::Style::Link, bar),
                  helpNames[i]);
        ui.helpLinks[k]->setFont(linkFont);
        ui.helpLinks[k]->setGeometry(60, helpTops[i], 108, 14);
    }

    // Quick-start section: a panel whose top follows the Help section.
    ui.quickStartPanel = named(new QWidget(bar), "quickStartPanel");
    ui.quickStartPanel->setGeometry(7, 112, 161, 141);
    ui.quickStartPanel->setAutoFillBackground(true);
    QPalette panelPalette = ui.quickStartPanel->palette();
    panelPalette.setColor(QPalette::Window, QColor(0x75, 0x98, 0xE3));
    ui.quickStartPanel->setPalette(panelPalette);
    ui.quickStartHeaderPicture = named(new QLabel(ui.quickStartPanel), "quickStartHeaderPicture");
    ui.quickStartHeaderPicture->setGeometry(0, 0, 161, 22);
    ui.quickStartHeaderPicture->setAutoFillBackground(true);
    QPalette headerPalette = ui.quickStartHeaderPicture->palette();
    headerPalette.setColor(QPalette::Window, QColor(0xD6, 0xE4, 0xF7));
    ui.quickStartHeaderPicture->setPalette(headerPalette);
    ui.quickStartHeader = named(new LinkButton(QStringLiteral(" Quick start, to sleep"),
                                               LinkButton::Style::Header, ui.quickStartPanel),
                                "quickStartHeader");
    ui.quickStartHeader->setGeometry(1, 1, 151, 20);
    ui.quickStartExpandedArrow =
        named(new QLabel(QStringLiteral("\u25B4"), ui.quickStartPanel), "quickStartExpandedArrow");
    ui.quickStartExpandedArrow->setGeometry(144, 2, 16, 18);
    ui.quickStartCollapsedArrow =
        named(new QLabel(QStringLiteral("\u25BE"), ui.quickStartPanel), "quickStartCollapsedArrow");
    ui.quickStartCollapsedArrow->setGeometry(144, 2, 16, 18);
    ui.quickStartBody = named(new QLabel(ui.quickStartPanel), "quickStartBody");
    ui.quickStartBody->setGeometry(1, 23, 159, 117);
    ui.quickStartBody->setAutoFillBackground(true);
    QPalette bodyPalette = ui.quickStartBody->palette();
    bodyPalette.setColor(QPalette::Window, QColor(0xF7, 0xFA, 0xFF));
    ui.quickStartBody->setPalette(bodyPalette);
    ui.quickStartBottomLine = named(new QLabel(ui.quickStartPanel), "quickStartBottomLine");
    ui.quickStartBottomLine->setGeometry(1, 139, 159, 1);
    ui.quickStartIcon = named(new QLabel(ui.quickStartPanel), "quickStartIcon");
    ui.quickStartIcon->setPixmap(QPixmap(QStringLiteral(":/halvane.png")).scaled(24, 24));
    ui.quickStartIcon->setGeometry(6, 28, 24, 24);
    static const char* const presets[6] = {"in 15 minuts", "in 30 minuts", "in 1 hour",
                                           "in 2 hours",   "in 3 hours",   "in 4 hours"};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ui.quickStartLinks[k] = new LinkButton(QString::fromLatin1(presets[i]),
                                               LinkButton::Style::Link, ui.quickStartPanel);
        ui.quickStartLinks[k]->setObjectName(QStringLiteral("quickStartLink%1").arg(i + 1));
        ui.quickStartLinks[k]->setGeometry(36, 26 + i * 18, 118, 17);
    }
    return bar;
}

}  // namespace halvane
