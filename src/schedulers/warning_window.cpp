#include "schedulers/warning_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace halvane {

WarningWindow::WarningWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QStringLiteral("Warning!"));
    setFixedSize(360, 145);
    auto* group = new QGroupBox(QStringLiteral("Warning!"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 8, 345, 89);
    Label1 = new QLabel(QStringLiteral("Action will be executed in 30 seconds"), group);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(82, 24);
    ProgressBar1 = new QProgressBar(group);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(8, 56, 329, 17);
    ProgressBar1->setRange(0, 31);
    ProgressBar1->setValue(31);
    ProgressBar1->setTextVisible(false);
    BitBtn1 = new QPushButton(QStringLiteral("Run now"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 112, 100, 27);
    BitBtn2 = new QPushButton(QStringLiteral("Stop action"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(120, 112, 100, 27);
    // Neither button is a default button: Enter and Escape close nothing.
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void WarningWindow::openModal(int seconds) {
    ProgressBar1->setValue(seconds);
    exec();
}

void WarningWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void WarningWindow::closeModal() {
    if (isVisible()) {
        done(QDialog::Rejected);
    }
}

}  // namespace halvane
