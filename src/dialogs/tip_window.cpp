#include "dialogs/tip_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace halvane {

TipWindow::TipWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ToD"));
    setWindowTitle(QStringLiteral("Tip of day"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tip of day")));
}

}  // namespace halvane
