/*
 * Checks the Linux message box while a QApplication runs. A zero-delay timer is queued before
 * show() and fires inside the box's modal loop, where it inspects the active QMessageBox and
 * clicks Ok so that show() returns. The first test measures that the caption and the text fit
 * whole. The second compares the box's picture with iconFor() of its kind and checks the Ok button
 * for a stray icon. The third checks that the drawn fallback pictures have real content.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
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
        // Without this click, show() would never return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failed ASSERT here only leaves the lambda. The empty strings left behind then fail
            // the checks after show().
            ASSERT_NE(box, nullptr);
            seenTitle = box->windowTitle();
            seenText = box->text();
            width = box->width();
            // The label showing the text is found by its text, so its own width, not the box's, is
            // what gets checked.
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
        // The caption is measured in bold, so the box must be at least as wide as the bold
        // caption.
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(caption)))
            << caption;
        EXPECT_GE(textWidth,
                  QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromLatin1(text)))
            << text;
    }
}

// A box shows the picture of its kind (the theme's, or our own drawing) and no stand-in picture
// on its button.
TEST(QtMessageBox, ShowsThePictureOfItsKindAndAPlainButton) {
    QImage seen[2];
    bool buttonHasIcon[2] = {true, true};
    const platform::MessageKind kinds[2] = {platform::MessageKind::Error,
                                            platform::MessageKind::Warning};
    for (int i = 0; i < 2; ++i) {
        // The kind's index is copied into the lambda, so each box stores its picture and button
        // state in its own slot.
        QTimer::singleShot(0, [&, i] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen[i] = box->iconPixmap().toImage();
            buttonHasIcon[i] = !box->button(QMessageBox::Ok)->icon().isNull();
            box->button(QMessageBox::Ok)->click();
        });
        platform::QtMessageBox().show(QStringLiteral("Exit Error"), QStringLiteral("Halvane"),
                                      kinds[i]);
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(seen[i].isNull()) << i;
        EXPECT_GE(seen[i].width(), 32);
        // iconFor's picture is scaled to the size shown and converted to its format, so QImage
        // equality compares the pixels alone.
        const QImage expected = platform::QtMessageBox::iconFor(kinds[i])
                                    .pixmap(seen[i].size())
                                    .toImage()
                                    .convertToFormat(seen[i].format());
        EXPECT_EQ(seen[i], expected) << i;
        // With a dialog-ok theme icon the button may show it, so a plain button is only required
        // without one.
        if (!QIcon::hasThemeIcon(QStringLiteral("dialog-ok"))) {
            EXPECT_FALSE(buttonHasIcon[i]) << i;
        }
    }
    EXPECT_NE(seen[0], seen[1]);
}

// The drawings used where the desktop has no icon theme are real pictures, not blank squares.
TEST(QtMessageBox, FallbackPicturesAreDrawn) {
    for (auto kind : {platform::MessageKind::Error, platform::MessageKind::Warning}) {
        const QImage image = platform::QtMessageBox::fallbackIcon(kind).pixmap(48, 48).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                opaque += image.pixelColor(x, y).alpha() > 200 ? 1 : 0;
            }
        }
        // Over a third of the 48x48 pixels must be nearly opaque, but not all of them; a blank or
        // a filled square fails.
        EXPECT_GT(opaque, 48 * 48 / 3);
        EXPECT_LT(opaque, 48 * 48);
    }
}

}  // namespace
}  // namespace halvane
