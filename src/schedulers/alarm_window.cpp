#include "schedulers/alarm_window.h"

#include <QLabel>
#include <QVBoxLayout>

namespace halvane {

AlarmWindow::AlarmWindow(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(QStringLiteral("Halvane Alarm clock"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Alarm clock"), this);
    label->setObjectName(QStringLiteral("AlarmLabel"));
    layout->addWidget(label);
    resize(260, 120);
}

void AlarmWindow::StartAlarmClock() {
    show();
    raise();
    activateWindow();
}

}  // namespace halvane
