#include "dialogs/tip_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dialogs/bring_to_front.h"
#include "widgets/font_scale.h"
#include "widgets/readable_colours.h"

namespace halvane {

namespace {

QLabel* panel(QWidget* parent, const char* name, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);
    return label;
}

void fill(QWidget* widget, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    widget->setPalette(p);
}

}  // namespace

TipWindow::TipWindow(platform::RegistryOperations* registry, int firstTip, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      cycle_(firstTip) {
    setObjectName(QStringLiteral("tipWindow"));
    setWindowTitle(tr("Tip of day"));
    buildWindow();
    fitToFont();
    colourPanels();
    loadAtStart();
}

void TipWindow::fitToFont() {
    // The window's face is 11 pixels at the reference font, the heading's 24 pixels, bold.
    QFont heading = scaledFont(QApplication::font(), 18);
    heading.setBold(true);
    headingLabel_->setFont(heading);
    halvane::fitToFont(*this, QSize(398, 214), 8.25);
}

void TipWindow::colourPanels() {
    // A light page in a light palette; in a dark one the page of the palette's text fields, so
    // that the texts in the window's text colour read on it.
    const QPalette& own = palette();
    if (isDarkPalette(own)) {
        fill(bulbBand_, blend(own.color(QPalette::Window), own.color(QPalette::Highlight), 0.5));
        fill(tipPage_, own.color(QPalette::Base));
    } else {
        fill(bulbBand_, QColor(0x9A, 0xB1, 0xD6));
        fill(tipPage_, QColor(0xFF, 0xFF, 0xF4));
    }
}

void TipWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (adjusting_) {
        return;
    }
    adjusting_ = true;
    if (event->type() == QEvent::PaletteChange) {
        colourPanels();
    } else if (event->type() == QEvent::ApplicationFontChange) {
        fitToFont();
    }
    adjusting_ = false;
}

void TipWindow::buildWindow() {
    // The tip area: a darker band on the left with the bulb, the light page with the text.
    bulbBand_ = panel(this, "bulbBand", QRect(14, 15, 39, 153));
    tipPage_ = panel(this, "tipPage", QRect(49, 15, 337, 153));
    auto* bulb = new QLabel(this);
    bulb->setObjectName(QStringLiteral("bulb"));
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    bulb->setGeometry(21, 23, 24, 31);
    bulb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    headingLabel_ = new QLabel(tr("Did you now?", "the tip's heading: did you know?"), this);
    headingLabel_->setObjectName(QStringLiteral("headingLabel"));
    headingLabel_->setGeometry(65, 19, 320, 30);

    auto* rule = new QLabel(QString(40, QChar(0x2014)), this);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setGeometry(49, 49, 336, 13);
    rule->setEnabled(false);  // greyed
    letClip(*rule);           // as long as the page is wide, whatever the dashes' width

    tipText_ = new QLabel(this);
    tipText_->setObjectName(QStringLiteral("tipText"));
    tipText_->setGeometry(64, 63, 298, 100);
    tipText_->setWordWrap(true);
    tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipText_->setTextFormat(Qt::PlainText);

    showAtStartupBox_ = new QCheckBox(tr("Show tips at startup"), this);
    showAtStartupBox_->setObjectName(QStringLiteral("showAtStartupBox"));
    showAtStartupBox_->move(16, 184);
    showAtStartupBox_->adjustSize();

    nextButton_ = new QPushButton(tr("Next Tip"), this);
    nextButton_->setObjectName(QStringLiteral("nextButton"));
    nextButton_->setGeometry(232, 185, 75, 21);
    closeButton_ = new QPushButton(tr("Close", "closes the window"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setGeometry(312, 185, 75, 21);
    closeButton_->setDefault(true);

    connect(nextButton_, &QPushButton::clicked, this, &TipWindow::onNextClicked);
    connect(closeButton_, &QPushButton::clicked, this, &TipWindow::onCloseClicked);
    // Every change of the box stores it, the one made when the stored option is read included.
    connect(showAtStartupBox_, &QCheckBox::toggled, this, &TipWindow::onShowAtStartupToggled);
}

void TipWindow::loadAtStart() {
    if (registry_ != nullptr) {
        if (const std::optional<bool> on = readTipOption(*registry_)) {
            showAtStartupBox_->setChecked(*on);
        }
    }
    tipText_->setText(tipDisplayText(cycle_.shownIndex()));
    if (showAtStartupBox_->isChecked()) {
        show();
    }
}

void TipWindow::showModal() {
    if (isVisible()) {
        bringToFront(*this);
        return;
    }
    exec();
}

void TipWindow::onNextClicked() {
    tipText_->setText(tipDisplayText(cycle_.next()));
}

void TipWindow::onCloseClicked() {
    close();
}

void TipWindow::onShowAtStartupToggled() {
    if (registry_ != nullptr) {
        // A failed write goes unreported.
        writeTipOption(*registry_, showAtStartupBox_->isChecked());
    }
}

}  // namespace halvane
