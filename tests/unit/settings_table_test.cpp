// The settings table: what it declares holds together.
#include <gtest/gtest.h>

#include <set>

#include "settings/settings_table.h"

namespace halvane::settings {
namespace {

TEST(SettingsTable, EveryValueNameOnceUnderItsKey) {
    std::set<std::pair<Key, QString>> seen;
    for (const Setting& row : settingsTable()) {
        // Names compare without regard to case in the registry.
        EXPECT_TRUE(seen.insert({row.key, row.name.toLower()}).second) << row.name.toStdString();
    }
}

TEST(SettingsTable, RowsOfEveryKindReachTheirValueAndHoldTheirDefaultInBounds) {
    for (const Setting& row : settingsTable()) {
        const std::string name = row.name.toStdString();
        if (row.group == Group::AlarmSound || row.group == Group::TipAtStartup ||
            row.group == Group::ArmedTriggers) {
            // Read and written by their own windows or parts, outside Settings.
            EXPECT_TRUE(std::holds_alternative<std::monostate>(row.field)) << name;
            continue;
        }
        switch (row.kind) {
            case Kind::Flag:
                EXPECT_TRUE(std::holds_alternative<FlagField>(row.field)) << name;
                break;
            case Kind::Choice:
                EXPECT_TRUE(std::holds_alternative<ChoiceField>(row.field)) << name;
                break;
            case Kind::Integer:
                EXPECT_TRUE(std::holds_alternative<IntField>(row.field)) << name;
                EXPECT_LE(row.minimum, row.defaultValue) << name;
                EXPECT_LE(row.defaultValue, row.maximum) << name;
                break;
            case Kind::ListIndex:
                EXPECT_TRUE(std::holds_alternative<IntField>(row.field)) << name;
                break;
            case Kind::Time:
                EXPECT_TRUE(std::holds_alternative<TimeField>(row.field)) << name;
                EXPECT_LE(row.defaultValue, row.maximum) << name;
                break;
            case Kind::Date:
                EXPECT_TRUE(std::holds_alternative<DateField>(row.field)) << name;
                break;
            case Kind::Marker:
                EXPECT_FALSE(row.defaultText.isEmpty()) << name;
                break;
            case Kind::Text:
                EXPECT_TRUE(std::holds_alternative<TextField>(row.field)) << name;
                break;
        }
    }
}

// A row's value as a number (flags and choices 0 or 1, a text's hash); 0 for times, dates and
// markers.
int valueOf(const Setting& row, Settings& s) {
    if (const auto* flag = std::get_if<FlagField>(&row.field)) {
        return (*flag)(s) ? 1 : 0;
    }
    if (const auto* number = std::get_if<IntField>(&row.field)) {
        return (*number)(s);
    }
    if (const auto* choice = std::get_if<ChoiceField>(&row.field)) {
        return choice->chosen(s) ? 1 : 0;
    }
    if (const auto* text = std::get_if<TextField>(&row.field)) {
        return static_cast<int>(qHash((*text)(s)));
    }
    return 0;
}

// Each row reaches a value of its own: changing it shows in that row only, except in the two
// stored pairs of drive indexes, which hold the same two selections.
TEST(SettingsTable, RowsReachValuesOfTheirOwn) {
    const auto rows = settingsTable();
    for (const Setting& row : rows) {
        if (std::holds_alternative<std::monostate>(row.field) ||
            std::holds_alternative<TimeField>(row.field) ||
            std::holds_alternative<DateField>(row.field)) {
            continue;
        }
        Settings defaults = defaultSettings();
        Settings changed = defaults;
        if (const auto* flag = std::get_if<FlagField>(&row.field)) {
            (*flag)(changed) = !(*flag)(changed);
        } else if (const auto* number = std::get_if<IntField>(&row.field)) {
            (*number)(changed) += 1;
        } else if (const auto* choice = std::get_if<ChoiceField>(&row.field)) {
            bool& chosen = choice->all(changed).at(static_cast<std::size_t>(choice->index));
            chosen = !chosen;
        } else if (const auto* text = std::get_if<TextField>(&row.field)) {
            (*text)(changed) += QStringLiteral("5");
        }
        int rowsChanged = 0;
        for (const Setting& other : rows) {
            rowsChanged += valueOf(other, changed) != valueOf(other, defaults) ? 1 : 0;
        }
        EXPECT_EQ(rowsChanged, row.kind == Kind::ListIndex ? 2 : 1) << row.name.toStdString();
    }
}

}  // namespace
}  // namespace halvane::settings
