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
    setObjectName(QStringLiteral("ToD"));
    setWindowTitle(QStringLiteral("Tip of day"));
    setFixedSize(398, 214);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    buildWindow();
    FormCreate();
}

void TipWindow::buildWindow() {
    // The tip area: a darker band on the left with the bulb, the light page with the text.
    panel(this, "Image3", QRect(14, 15, 39, 153), QColor(0x9A, 0xB1, 0xD6));
    panel(this, "Image2", QRect(49, 15, 337, 153), QColor(0xFF, 0xFF, 0xF4));
    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    image1->setGeometry(21, 23, 24, 31);
    image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    label1_ = new QLabel(QStringLiteral("Did you now?"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont heading = font();
    heading.setPixelSize(24);
    heading.setBold(true);
    label1_->setFont(heading);
    label1_->setGeometry(65, 19, 320, 30);

    auto* rule = new QLabel(QString(40, QChar(0x2014)), this);
    rule->setObjectName(QStringLiteral("Label2"));
    rule->setGeometry(49, 49, 336, 13);
    rule->setEnabled(false);  // greyed

    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(64, 63, 298, 100);
    label3_->setWordWrap(true);
    label3_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3_->setTextFormat(Qt::PlainText);

    checkBox1_ = new QCheckBox(QStringLiteral("Show tips at startup"), this);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    checkBox1_->move(16, 184);
    checkBox1_->adjustSize();

    button1_ = new QPushButton(QStringLiteral("Next Tip"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(232, 185, 75, 21);
    button2_ = new QPushButton(QStringLiteral("Close"), this);
    button2_->setObjectName(QStringLiteral("Button2"));
    button2_->setGeometry(312, 185, 75, 21);
    button2_->setDefault(true);

    connect(button1_, &QPushButton::clicked, this, &TipWindow::Button1Click);
    connect(button2_, &QPushButton::clicked, this, &TipWindow::Button2Click);
    // Every change of the box stores it, the one made when the stored option is read included.
    connect(checkBox1_, &QCheckBox::toggled, this, &TipWindow::CheckBox1Click);
}

void TipWindow::FormCreate() {
    if (registry_ != nullptr) {
        if (const std::optional<bool> on = readTipOption(*registry_)) {
            checkBox1_->setChecked(*on);
        }
    }
    label3_->setText(tipDisplayText(cycle_.shownIndex()));
    if (checkBox1_->isChecked()) {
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

void TipWindow::Button1Click() {
    label3_->setText(tipDisplayText(cycle_.next()));
}

void TipWindow::Button2Click() {
    close();
}

void TipWindow::CheckBox1Click() {
    if (registry_ != nullptr) {
        writeTipOption(*registry_, checkBox1_->isChecked());  // a failed write goes unreported
    }
}

}  // namespace halvane
