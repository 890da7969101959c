// Settings of a normal user on Windows: HKEY_CURRENT_USER read first, writes refused under
// HKEY_LOCAL_MACHINE land under HKEY_CURRENT_USER. Against an in-memory registry that refuses
// HKEY_LOCAL_MACHINE writes as Windows does for a user who is not an administrator.
#include "platform/per_user_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "settings/registry_values.h"
#include "support/scratch_registry.h"
#include "support/two_root_registry.h"

namespace halvane {
namespace {

using platform::RegistryRoot;
using settings::readStringValue;
using settings::writeStringValue;

const QString kKey = QStringLiteral("Software\\Corvessa\\Halvane_Zuri\\Options");
const QString kValue = QStringLiteral("CountDown");

// Appends the terminating zero, so the bytes match what a string write stores. For example,
// stored("20") is the three bytes '2', '0' and 0.
QByteArray stored(const char* text) {
    return QByteArray(text) + '\0';
}

// Reads and writes go through layer_ and name the machine root, so each test sees how the overlay
// handles a machine-root call. putUser and putMachine seed fake_ directly and bypass the layer.
class PerUserRegistryTest : public ::testing::Test {
  protected:
    std::optional<QString> read(const QString& name = kValue) {
        return readStringValue(layer_, RegistryRoot::LocalMachine, kKey, name);
    }
    bool write(const QString& text, const QString& name = kValue) {
        return writeStringValue(layer_, RegistryRoot::LocalMachine, kKey, name, text);
    }
    void putUser(const char* text) {
        fake_.put(RegistryRoot::CurrentUser, kKey, kValue, stored(text));
    }
    void putMachine(const char* text) {
        fake_.put(RegistryRoot::LocalMachine, kKey, kValue, stored(text));
    }

    // Declared before layer_, so it is built first and destroyed last. The layer's
    // ForwardingRegistry acts on this fake, as the openKeys checks show, so the fake must outlive
    // the layer.
    testing::TwoRootRegistry fake_;
    platform::PerUserRegistry layer_{std::make_unique<testing::ForwardingRegistry>(fake_)};
};

TEST_F(PerUserRegistryTest, ReadsTheUsersValueFirstAndTheMachinesAfter) {
    struct Case {
        const char* name;
        // A null pointer and an empty string differ: the first seeds no value at all, the second
        // seeds a value holding only the terminator.
        const char* user;     // nullptr: no value there
        const char* machine;  // nullptr: no value there
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"only the machine's", nullptr, "10", QStringLiteral("10")},
        {"only the user's", "20", nullptr, QStringLiteral("20")},
        {"both: the user's", "20", "10", QStringLiteral("20")},
        {"an empty user value still counts", "", "10", QString()},
        {"neither", nullptr, nullptr, std::nullopt},
    };
    // Each row builds its own fake and layer, so no value or open key carries over from the row
    // before.
    for (const Case& c : cases) {
        testing::TwoRootRegistry fake;
        platform::PerUserRegistry layer(std::make_unique<testing::ForwardingRegistry>(fake));
        if (c.user != nullptr) {
            fake.put(RegistryRoot::CurrentUser, kKey, kValue, stored(c.user));
        }
        if (c.machine != nullptr) {
            fake.put(RegistryRoot::LocalMachine, kKey, kValue, stored(c.machine));
        }
        // The fifth row's empty user value hides the machine's "10" and reads as an empty QString,
        // not nullopt. Whether the value is present decides, not what it holds.
        EXPECT_EQ(readStringValue(layer, RegistryRoot::LocalMachine, kKey, kValue), c.expected)
            << c.name;
        // One read may open a key in each root; both must be closed once it returns.
        EXPECT_EQ(fake.openKeys(), 0) << c.name << ": every key is closed again";
    }
}

// The lookup falls through value by value, not key by key. The user key exists but lacks
// CountDown, so that value comes from the machine root, while "Other" still comes from the user
// root.
TEST_F(PerUserRegistryTest, AUserKeyWithoutTheValueLeavesTheMachinesValue) {
    fake_.put(RegistryRoot::CurrentUser, kKey, QStringLiteral("Other"), stored("x"));
    putMachine("10");
    EXPECT_EQ(read(), QStringLiteral("10"));
    EXPECT_EQ(read(QStringLiteral("Other")), QStringLiteral("x"));
}

// The machine root takes the write here, so the user root gains not even an empty key. A later
// read therefore keeps reaching the machine value.
TEST_F(PerUserRegistryTest, AnAdministratorsWriteGoesToTheMachineAndLeavesTheUserAlone) {
    ASSERT_TRUE(write(QStringLiteral("30")));
    EXPECT_EQ(fake_.get(RegistryRoot::LocalMachine, kKey, kValue), stored("30"));
    EXPECT_FALSE(fake_.hasKey(RegistryRoot::CurrentUser, kKey)) << "no user key is created";
    EXPECT_EQ(read(), QStringLiteral("30"));
    EXPECT_EQ(fake_.openKeys(), 0);
}

// With machine writes refused, as for a user who is not an administrator, the old machine value
// stays "10". The new "40" lands under the user root, and the read returns it because the user
// root is consulted first.
TEST_F(PerUserRegistryTest, ARefusedMachineWriteGoesToTheUserAndReadsBack) {
    fake_.machineWritable = false;
    putMachine("10");  // what an administrator stored before
    ASSERT_TRUE(write(QStringLiteral("40"))) << "the user's settings are kept";
    EXPECT_EQ(fake_.get(RegistryRoot::LocalMachine, kKey, kValue), stored("10"));
    EXPECT_EQ(fake_.get(RegistryRoot::CurrentUser, kKey, kValue), stored("40"));
    EXPECT_EQ(read(), QStringLiteral("40"));
    EXPECT_EQ(fake_.openKeys(), 0);
}

TEST_F(PerUserRegistryTest, ASaveOfSeveralValuesGoesToTheUserAsAWhole) {
    // The settings are saved as one batch of values.
    fake_.machineWritable = false;
    const QString options = kKey;
    const QString product = QStringLiteral("Software\\Corvessa\\Halvane_Zuri");
    const std::vector<platform::RegistryWrite> writes = {
        {options, kValue, platform::RegistryType::String, stored("90")},
        {product, QStringLiteral("H"), platform::RegistryType::String, stored("120")},
    };
    // A null result from setValues means the whole batch succeeded. Both values, under two
    // different keys, are then found under the user root.
    EXPECT_EQ(layer_.setValues(RegistryRoot::LocalMachine, writes), std::nullopt);
    EXPECT_EQ(fake_.get(RegistryRoot::CurrentUser, options, kValue), stored("90"));
    EXPECT_EQ(fake_.get(RegistryRoot::CurrentUser, product, QStringLiteral("H")), stored("120"));
    EXPECT_EQ(readStringValue(layer_, RegistryRoot::LocalMachine, product, QStringLiteral("H")),
              QStringLiteral("120"));
    EXPECT_EQ(fake_.openKeys(), 0);
}

// Opening the machine key for writing succeeds, but setting the value fails. The fallback to the
// user root must trigger on that later failure too.
TEST_F(PerUserRegistryTest, AValueRefusedInAMachineKeyOpenedForWritingGoesToTheUser) {
    // Some systems let the key be opened for writing and refuse the value itself.
    fake_.machineValuesWritable = false;
    ASSERT_TRUE(write(QStringLiteral("45")));
    EXPECT_EQ(fake_.get(RegistryRoot::CurrentUser, kKey, kValue), stored("45"));
    EXPECT_EQ(read(), QStringLiteral("45"));
    EXPECT_EQ(fake_.openKeys(), 0);
}

// A user copy is read before the machine's value, so after a write that reaches the machine the
// stale "20" must no longer win the read.
TEST_F(PerUserRegistryTest, AWriteThatReachesTheMachineRefreshesAUserCopyThatWouldHideIt) {
    putUser("20");  // left by a start without administrator rights
    ASSERT_TRUE(write(QStringLiteral("50")));
    EXPECT_EQ(fake_.get(RegistryRoot::LocalMachine, kKey, kValue), stored("50"));
    EXPECT_EQ(read(), QStringLiteral("50"));
}

// When both roots refuse, the write reports failure and leaves nothing behind that a read could
// find.
TEST_F(PerUserRegistryTest, AWriteThatNothingTakesFails) {
    fake_.machineWritable = false;
    fake_.userWritable = false;
    EXPECT_FALSE(write(QStringLiteral("60")));
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(fake_.openKeys(), 0);
}

// The fallback applies only to writes. A key opened with query access refuses setValue and creates
// no user key.
TEST_F(PerUserRegistryTest, AKeyOpenedForReadingIsNeverWrittenThrough) {
    fake_.machineWritable = false;
    putMachine("10");
    const auto key = layer_.openKey(RegistryRoot::LocalMachine, kKey, platform::kKeyQueryValue);
    // A handle of 0 means the open failed.
    ASSERT_NE(key, 0u);
    EXPECT_FALSE(layer_.setValue(key, kValue, platform::RegistryType::String, stored("70")));
    layer_.closeKey(key);
    EXPECT_FALSE(fake_.hasKey(RegistryRoot::CurrentUser, kKey));
}

// For any root other than the machine root the layer adds nothing. The fake logs exactly one
// create and one set, with no lookup in another root.
TEST_F(PerUserRegistryTest, OtherRootsPassThroughWithoutAnOverlay) {
    fake_.machineWritable = false;
    ASSERT_TRUE(
        writeStringValue(layer_, RegistryRoot::CurrentUser, kKey, kValue, QStringLiteral("80")));
    EXPECT_EQ(fake_.get(RegistryRoot::CurrentUser, kKey, kValue), stored("80"));
    EXPECT_EQ(fake_.calls, (QStringList{QStringLiteral("create HKCU\\") + kKey,
                                        QStringLiteral("set HKCU\\") + kKey + u'\\' + kValue}));
}

// Inside this scope the layer's open on the machine root holds one key in each root, which is why
// the fake counts 2. Destroying the layer with that handle still open must close both.
TEST_F(PerUserRegistryTest, KeysLeftOpenAreClosedWithTheLayer) {
    {
        platform::PerUserRegistry layer(std::make_unique<testing::ForwardingRegistry>(fake_));
        putUser("1");
        putMachine("2");
        ASSERT_NE(layer.openKey(RegistryRoot::LocalMachine, kKey, platform::kKeyQueryValue), 0u);
        EXPECT_EQ(fake_.openKeys(), 2);
    }
    EXPECT_EQ(fake_.openKeys(), 0);
}

}  // namespace
}  // namespace halvane
