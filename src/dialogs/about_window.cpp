#include "dialogs/about_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace halvane {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("About..."));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Halvane %1").arg(QStringLiteral(HALVANE_VERSION)));
    name->setObjectName(QStringLiteral("ProductName"));
    layout->addWidget(name);
}

}  // namespace halvane
