#include "platform/linux/qt_message_box.h"

#include <QFontMetrics>
#include <QMessageBox>

namespace halvane::platform {

void QtMessageBox::show(const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("MessageBox"));
    // The caption names the failed step: keep the box wide enough for the title bar to show it.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(caption) + 120;
    box.setStyleSheet(QStringLiteral("QLabel { min-width: %1px; }").arg(captionWidth - 80));
    box.exec();
}

}  // namespace halvane::platform
