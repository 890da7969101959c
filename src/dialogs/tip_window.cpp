#include "dialogs/tip_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "dialogs/bring_to_front.h"

namespace halvane {

namespace {

QLabel* panel(QWidget* parent, const char* name, QRect geometry, QColor color) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, color);
    label->setPalette(p);
    return label;
}

}  // namespace

TipWindow::TipWindow(platform::RegistryOperations* registry, int firstTip, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      cycle_(firstTip) {
    setObjectName(QStringLiteral("tipWindow"));
    setWindowTitle(QStringLiteral("Tip of day"));
    setFixedSize(398, 214);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    buildWindow();
    loadAtStart();
}

void TipWindow::buildWindow() {
    // The tip area: a darker band on the left with the bulb, the light page with the text.
    panel(this, "bulbBand", QRect(14, 15, 39, 153), QColor(0x9A, 0xB1, 0xD6));
    panel(this, "tipPage", QRect(49, 15, 337, 153), QColor(0xFF, 0xFF, 0xF4));
    auto* bulb = new QLabel(this);
    bulb->setObjectName(QStringLiteral("bulb"));
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    bulb->setGeometry(21, 23, 24, 31);
    bulb->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    headingLabel_ = new QLabel(QStringLiteral("Did you now?"), this);
    headingLabel_->setObjectName(QStringLiteral("headingLabel"));
    QFont heading = font();
    heading.setPixelSize(24);
    heading.setBold(true);
    headingLabel_->setFont(heading);
    headingLabel_->setGeometry(65, 19, 320, 30);

    auto* rule = new QLabel(QString(40, QChar(0x2014)), this);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setGeometry(49, 49, 336, 13);
    rule->setEnabled(false);  // greyed

    tipText_ = new QLabel(this);
    tipText_->setObjectName(QStringLiteral("tipText"));
    tipText_->setGeometry(64, 63, 298, 100);
    tipText_->setWordWrap(true);
    tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tipText_->setTextFormat(Qt::PlainText);

    showAtStartupBox_ = new QCheckBox(QStringLiteral("Show tips at startup"), this);
    showAtStartupBox_->setObjectName(QStringLiteral("showAtStartupBox"));
    showAtStartupBox_->move(16, 184);
    showAtStartupBox_->adjustSize();

    nextButton_ = new QPushButton(QStringLiteral("Next Tip"), this);
    nextButton_->setObjectName(QStringLiteral("nextButton"));
    nextButton_->setGeometry(232, 185, 75, 21);
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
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
