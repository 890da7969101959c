// The values of one settings operation, collected and written as one change; the action a tab
// shows from its stored flags.
#include "settings/value_batch.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

#include "settings/action_choice.h"

namespace halvane::settings {
namespace {

using platform::RegistryKey;
using platform::RegistryRoot;
using platform::RegistryType;
using platform::RegistryWrite;
using platform::RegistryWriteFailure;

// Records the batches it is given; the single-value calls are never used.
class BatchRecorder final : public platform::RegistryOperations {
  public:
    // Each setValues call appends the vector it received, so the size counts how many times the
    // batch reached the registry.
    std::vector<std::vector<RegistryWrite>> batches;
    // Returned from every recorded setValues call; left empty, every batch succeeds.
    std::optional<RegistryWriteFailure> answer;
    // When set, setValues throws before recording anything, so a thrown batch never shows up in
    // batches.
    bool throws = false;

    RegistryKey openKey(RegistryRoot, const QString&, std::uint32_t) override { return 0; }
    RegistryKey createKey(RegistryRoot, const QString&, std::uint32_t) override { return 0; }
    bool queryValueInfo(RegistryKey, const QString&, RegistryType&, std::uint32_t&) override {
        return false;
    }
    bool queryValue(RegistryKey, const QString&, QByteArray&) override { return false; }
    // A ValueBatch must reach the registry through setValues only, so any single write fails the
    // test.
    bool setValue(RegistryKey, const QString&, RegistryType, const QByteArray&) override {
        ADD_FAILURE() << "a single write";
        return false;
    }
    void closeKey(RegistryKey) override {}
    std::optional<RegistryWriteFailure> setValues(
        RegistryRoot, const std::vector<RegistryWrite>& writes) override {
        if (throws) {
            throw std::runtime_error("disk on fire");
        }
        batches.push_back(writes);
        return answer;
    }
};

// Renders each write as "keyPath|name=text", dropping the terminating NUL with chopped(1); for
// example, data "2\0" under key K and name page gives "K|page=2". It also checks that every write
// is a String whose data ends in NUL.
QStringList described(const std::vector<RegistryWrite>& writes) {
    QStringList lines;
    for (const RegistryWrite& write : writes) {
        lines << write.keyPath + u'|' + write.name + u'=' +
                     QString::fromUtf8(write.data.chopped(1));
        EXPECT_EQ(write.type, RegistryType::String);
        EXPECT_TRUE(write.data.endsWith('\0'));
    }
    return lines;
}

// "k"/"PAGE" replaces "K"/"page": the value keeps the spelling and place of its first setText and
// takes the last text, so the matching ignores case. "P"/"page" is another key and stays separate.
TEST(ValueBatch, OneOperationIsOneWriteWithTheLastTextOfEachValue) {
    BatchRecorder registry;
    ValueBatch batch;
    batch.setText(QStringLiteral("K"), QStringLiteral("page"), QStringLiteral("1"));
    batch.setText(QStringLiteral("K"), QStringLiteral("Hours"), QStringLiteral("01:00:00"));
    batch.setText(QStringLiteral("k"), QStringLiteral("PAGE"), QStringLiteral("2"));
    batch.setText(QStringLiteral("P"), QStringLiteral("page"), QStringLiteral("3"));
    EXPECT_EQ(batch.write(registry), std::nullopt);
    ASSERT_EQ(registry.batches.size(), 1u);
    EXPECT_EQ(described(registry.batches[0]),
              (QStringList{"K|page=2", "K|Hours=01:00:00", "P|page=3"}));
    // Emptied: writing again writes nothing.
    EXPECT_TRUE(batch.isEmpty());
    // An empty batch does not call setValues at all, so the count stays at one.
    EXPECT_EQ(batch.write(registry), std::nullopt);
    EXPECT_EQ(registry.batches.size(), 1u);
}

// A failure the registry returns and an exception it throws both come back from write as a
// RegistryWriteFailure.
TEST(ValueBatch, AFailureOrAnExceptionComesBackAsTheFailure) {
    BatchRecorder registry;
    registry.answer = RegistryWriteFailure{QStringLiteral("/f"), QStringLiteral("full")};
    ValueBatch batch;
    batch.setText(QStringLiteral("K"), QStringLiteral("a"), QStringLiteral("1"));
    const auto failed = batch.write(registry);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->reason, QStringLiteral("full"));

    registry.throws = true;
    batch.setText(QStringLiteral("K"), QStringLiteral("a"), QStringLiteral("1"));
    const auto thrown = batch.write(registry);
    ASSERT_TRUE(thrown);
    // The exception's what() text becomes the reason.
    EXPECT_EQ(thrown->reason, QStringLiteral("disk on fire"));
}

// chosenAction gives the index of the first true flag. If none is true but at least one flag is
// stored, it gives 0. If no flag is stored, including an empty list, it gives nullopt.
TEST(ChosenAction, ATabAlwaysShowsOneAction) {
    const std::optional<bool> on = true, off = false, none;
    const std::pair<std::vector<std::optional<bool>>, std::optional<std::size_t>> cases[] = {
        {{off, off, on, off}, 2},
        {{on, off, off, off}, 0},
        {{off, off, off, on}, 3},
        {{off, on, none, none}, 1},
        {{off, off, off, off}, 0},  // none set: the first
        {{off, on, on, off}, 0},    // several set: the first
        {{on, on, on, on}, 0},
        {{none, off, none, none}, 0},
        {{none, none, none, none}, std::nullopt},  // nothing stored: left as shown
        {{}, std::nullopt},
    };
    for (const auto& [flags, expected] : cases) {
        EXPECT_EQ(chosenAction(flags), expected);
    }
}

}  // namespace
}  // namespace halvane::settings
