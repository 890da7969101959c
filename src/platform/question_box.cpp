#include "platform/question_box.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace halvane::platform {

bool askInQtBox(const QString& text, const QString& caption, const QString& accept,
                const QString& decline) {
    QMessageBox box(QMessageBox::Question, caption, text);
    box.setObjectName(QStringLiteral("QuestionBox"));
    QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(decline, QMessageBox::RejectRole);
    // Some desktops put pictures on dialog buttons; these have none that would fit.
    for (QPushButton* button : {yes, no}) {
        button->setIcon(QIcon());
    }
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace halvane::platform
