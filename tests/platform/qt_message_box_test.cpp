#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/linux/qt_message_box.h"

namespace halvane {
namespace {

// The executor's boxes carry the failed step in the caption and a short text: both must show
// whole, and the box must wait for its button.
TEST(QtMessageBox, ShowsCaptionAndTextWholeAndWaitsForOk) {
    const std::pair<const char*, const char*> cases[] = {
        {"AdjustTokenPrivileges() Failed", "Exit Error"},
        {"Halvane", "The chosen date and time have already passed."},
    };
    for (const auto& [caption, text] : cases) {
        QString seenTitle;
        QString seenText;
        int width = 0;
        int textWidth = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenTitle = box->windowTitle();
            seenText = box->text();
            width = box->width();
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == seenText) {
                    textWidth = label->width();
                }
            }
            box->button(QMessageBox::Ok)->click();
        });
        platform::QtMessageBox().show(QString::fromLatin1(text), QString::fromLatin1(caption));

        EXPECT_EQ(seenTitle, QString::fromLatin1(caption));
        EXPECT_EQ(seenText, QString::fromLatin1(text));
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(caption)))
            << caption;
        EXPECT_GE(textWidth,
                  QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromLatin1(text)))
            << text;
    }
}

}  // namespace
}  // namespace halvane
