#include <gtest/gtest.h>

#include <QSet>

#include "app/tray_menu.h"

namespace halvane {
namespace {

// Each item has a mnemonic of its own: a letter of its caption, marked once, no two alike.
TEST(TrayMenuRows, EveryItemHasAMnemonicOfItsOwn) {
    QSet<QChar> keys;
    for (const TrayMenuRow& row : trayMenuRows()) {
        if (!row.item && !row.action) {
            continue;
        }
        const QString caption = QString::fromLatin1(row.caption);
        const QString text = withMnemonic(caption, QLatin1Char(row.key));
        EXPECT_EQ(text.count(u'&'), 1) << row.caption;
        EXPECT_EQ(QString(text).remove(u'&'), caption) << row.caption;
        EXPECT_FALSE(keys.contains(QChar(row.key).toLower())) << row.caption;
        keys.insert(QChar(row.key).toLower());
    }
    EXPECT_EQ(withMnemonic(QStringLiteral("Exit"), u'x'), QStringLiteral("E&xit"));
    EXPECT_EQ(withMnemonic(QStringLiteral("Exit"), u'q'), QStringLiteral("Exit"));
}

TEST(TrayMenuRows, CaptionsAndSeparatorsTopToBottom) {
    QStringList captions;
    for (const TrayMenuRow& row : trayMenuRows()) {
        captions << QString::fromLatin1(row.caption);
        EXPECT_EQ(row.item.has_value() || row.action.has_value(),
                  captions.last() != QLatin1String("-"));
        EXPECT_FALSE(row.item && row.action) << row.caption;
    }
    EXPECT_EQ(captions,
              (QStringList{"Power off", "Reboot", "Log off", "Suspend", "Hibernate", "-",
                           "Reference", "Tip of Day", "Check updates", "Send email to support",
                           "About...", "-", "Stop timer", "-", "Exit"}));
}

}  // namespace
}  // namespace halvane
