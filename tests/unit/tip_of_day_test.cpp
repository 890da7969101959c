// The tip of the day: the texts, the cycle, the random first tip and the stored option.
#include "dialogs/tip_of_day.h"

#include <gtest/gtest.h>

#include "settings/registry_values.h"
#include "support/scratch_registry.h"

namespace halvane {
namespace {

using platform::RegistryRoot;
using platform::RegistryType;

// Tip texts are kept as stored, with a carriage return (QChar 13) marking the line break. Only the
// text used for display turns it into '\n'.
TEST(TipOfDay, TextsAsStored) {
    const auto& tips = tipTexts();
    EXPECT_TRUE(tips[0].startsWith(
        QStringLiteral("If you precisely do not know, when it is necessary for you\rto execute "
                       "shutdown, but the computer when performs work, strongly uses CPU then")));
    EXPECT_TRUE(tips[0].endsWith(QStringLiteral("in current of set time.")));
    // Tip 0 has exactly one carriage return, the one in "for you\rto execute".
    EXPECT_EQ(tips[0].count(QChar(13)), 1);
    EXPECT_TRUE(tips[1].contains(QStringLiteral("shutdown mode \u00ABHibernate\u00BB. The all")));
    // The third tip is compared whole, so any change to its wording fails here.
    EXPECT_EQ(tips[2], QStringLiteral("You can use Hot keys for fast performance of action."));
    // Shown, the carriage return breaks the line.
    EXPECT_TRUE(tipDisplayText(0).contains(QStringLiteral("for you\nto execute")));
    EXPECT_FALSE(tipDisplayText(0).contains(QChar(13)));
}

// Each possible starting index is checked, so the wrap from 2 back to 0 is covered whichever tip
// comes first.
TEST(TipOfDay, NextTipCyclesFromWhereverItStarts) {
    for (int first = 0; first < 3; ++first) {
        TipCycle cycle(first);
        EXPECT_EQ(cycle.shownIndex(), first);
        // nextTipIndex only peeks. Right after this check, next() still returns the same index.
        EXPECT_EQ(cycle.nextTipIndex(), (first + 1) % 3);
        const int a = cycle.next();
        const int b = cycle.next();
        const int c = cycle.next();
        EXPECT_EQ(a, (first + 1) % 3);
        EXPECT_EQ(b, (first + 2) % 3);
        // For example, with first = 2 the presses give a = 0, b = 1 and c = 2.
        EXPECT_EQ(c, first) << "three presses bring back the first tip";
        // After a full cycle the peek again points one past the start.
        EXPECT_EQ(cycle.nextTipIndex(), (first + 1) % 3);
    }
}

// With 300 uniform draws, the chance that some index never appears is about 3 × (2/3)^300, roughly
// 5e-53, so this check is practically deterministic.
TEST(TipOfDay, FirstTipCanBeAnyOfTheThree) {
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 300; ++i) {
        const int index = randomTipIndex();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        seen[index] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// The option is a string value named "tip" under the Pro options key of the LocalMachine root,
// kept in a scratch registry.
TEST(TipOfDay, OptionReadingAndWriting) {
    testing::ScratchRegistry scratch;
    platform::RegistryOperations& registry = scratch.registry();
    // An absent value reads as nullopt, not as false.
    EXPECT_EQ(readTipOption(registry), std::nullopt) << "no value";

    // "-1" and "1" read as true and "0" as false. "true" and "false" match in any case. Any other
    // text, including an empty string, reads as nullopt.
    const struct {
        const char* stored;
        std::optional<bool> read;
    } cases[] = {
        {"-1", true},     {"0", false}, {"1", true}, {"True", true}, {"tRUE", true},
        {"False", false}, {"yes", {}},  {"", {}},    {"on", {}},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same value, so each read sees only that case's text.
        ASSERT_TRUE(settings::writeStringValue(registry, RegistryRoot::LocalMachine,
                                               settings::kProOptionsKey, QStringLiteral("tip"),
                                               QString::fromLatin1(c.stored)));
        EXPECT_EQ(readTipOption(registry), c.read) << c.stored;
    }

    // A value of another type reads as nothing.
    const auto key = registry.createKey(RegistryRoot::LocalMachine,
                                        QString(settings::kProOptionsKey), platform::kKeyAllAccess);
    ASSERT_TRUE(registry.setValue(key, QStringLiteral("tip"), RegistryType::Dword,
                                  QByteArray("\x01\x00\x00\x00", 4)));
    // The handle is closed before the read, which opens the key on its own.
    registry.closeKey(key);
    EXPECT_EQ(readTipOption(registry), std::nullopt);

    // Written in the stored forms, under the Pro key.
    ASSERT_TRUE(writeTipOption(registry, true));
    // The key path is spelled out here instead of using kProOptionsKey, so the constant's value is
    // checked as well.
    EXPECT_EQ(settings::readStringValue(registry, RegistryRoot::LocalMachine,
                                        QStringLiteral("Software\\Corvessa\\Halvane_Pro\\options"),
                                        QStringLiteral("tip")),
              QStringLiteral("-1"));
    // False is written as "0".
    ASSERT_TRUE(writeTipOption(registry, false));
    EXPECT_EQ(settings::readStringValue(registry, RegistryRoot::LocalMachine,
                                        settings::kProOptionsKey, QStringLiteral("tip")),
              QStringLiteral("0"));
}

}  // namespace
}  // namespace halvane
