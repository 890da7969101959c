/*
 * Checks the tray menu row table as trayMenuText renders it. Every row that carries an item or an
 * action must have exactly one '&', followed by a letter that no other row uses, compared
 * case-insensitively. Separator rows carry neither an item nor an action, and no row carries both.
 * With the '&' removed, the captions must appear in a fixed top-to-bottom order, separators
 * included.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app/tray_menu.h"

namespace halvane {
namespace {

// Each item has a mnemonic of its own: one letter of its text marked with "&", no two alike.
TEST(TrayMenuRows, EveryItemHasAMnemonicOfItsOwn) {
    QSet<QChar> keys;
    for (const TrayMenuRow& row : trayMenuRows()) {
        if (!row.item && !row.action) {
            continue;
        }
        const QString text = trayMenuText(row);
        // ASSERT, not EXPECT, because the lookups below rely on there being exactly one '&'.
        ASSERT_EQ(text.count(u'&'), 1) << row.text;
        const qsizetype at = text.indexOf(u'&');
        // A trailing '&' would leave no key character, and text.at would then read past the end.
        ASSERT_LT(at + 1, text.size()) << row.text;
        // The key is lowercased so that 'E' and 'e' count as the same mnemonic.
        const QChar key = text.at(at + 1).toLower();
        EXPECT_TRUE(key.isLetter()) << row.text;
        EXPECT_FALSE(keys.contains(key)) << row.text;
        keys.insert(key);
    }
}

TEST(TrayMenuRows, CaptionsAndSeparatorsTopToBottom) {
    QStringList captions;
    for (const TrayMenuRow& row : trayMenuRows()) {
        // remove changes the temporary returned by trayMenuText, giving the plain caption.
        captions << trayMenuText(row).remove(u'&');
        // A row is an entry exactly when its caption is not the separator "-".
        EXPECT_EQ(row.item.has_value() || row.action.has_value(),
                  captions.last() != QLatin1String("-"));
        EXPECT_FALSE(row.item && row.action) << row.text;
    }
    EXPECT_EQ(captions,
              (QStringList{"Power off", "Reboot", "Log off", "Suspend", "Hibernate", "-",
                           "Reference", "Tip of Day", "Check updates", "Send email to support",
                           "About...", "-", "Stop timer", "-", "Exit"}));
}

}  // namespace
}  // namespace halvane
