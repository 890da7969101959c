#include "platform/linux/qt_message_box.h"

#include <QMessageBox>

namespace halvane::platform {

void QtMessageBox::show(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace halvane::platform
