// Global keys through the GlobalShortcuts portal, against a python3-dbusmock portal on a private
// session bus: what is bound, what the desktop gave, which presses arrive, and the session closed
// once nothing is held.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QJsonObject>

#include "platform/desktop_bus_mocks.h"
#include "platform/linux/portal_hotkeys.h"

namespace halvane::platform {
namespace {

using halvane::testing::PrivateSessionBus;

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
constexpr unsigned kAlt = 1, kControl = 2;

template <typename Condition>
bool waitFor(Condition condition) {
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return condition();
}

// The ids and preferred triggers of one BindShortcuts call.
std::map<QString, QString> boundTriggers(const QVariantList& call) {
    std::map<QString, QString> triggers;
    const auto list = call.value(1).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString id;
        QVariantMap properties;
        list.beginStructure();
        list >> id >> properties;
        list.endStructure();
        triggers[id] = properties.value(QStringLiteral("preferred_trigger")).toString();
    }
    list.endArray();
    return triggers;
}

struct PortalHotkeysTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(desktop.ready());
        QJsonObject assign{{QStringLiteral("reboot"), QStringLiteral("Meta+R")}};
        ASSERT_TRUE(desktop.startMock(QStringLiteral("global_shortcuts_portal"), kPortal,
                                      {{QStringLiteral("assign"), assign}}));
        keys = std::make_unique<PortalHotkeys>(desktop.bus());
        keys->describeHotkey(1, QStringLiteral("Power off"), QStringLiteral("poweroff"));
        keys->describeHotkey(2, QStringLiteral("Reboot"), QStringLiteral("reboot"));
        keys->setHandler([this](int id) { pressed.push_back(id); });
        keys->setAssignmentListener([this](int id) { told.push_back(id); });
    }
    std::vector<QVariantList> binds() const {
        return desktop.calls(kPortal, kPortalPath, QStringLiteral("BindShortcuts"));
    }
    void press(const QString& session, const QString& id) {
        desktop.callMock(kPortal, kPortalPath, QStringLiteral("EmitSignal"),
                         {kShortcuts, QStringLiteral("Activated"), QStringLiteral("osta{sv}"),
                          QVariantList{QVariant::fromValue(QDBusObjectPath(session)), id,
                                       QVariant::fromValue(quint64(0)), QVariantMap()}});
    }

    PrivateSessionBus desktop;
    std::unique_ptr<PortalHotkeys> keys;
    std::vector<int> pressed;
    std::vector<int> told;
};

TEST_F(PortalHotkeysTest, OfferedOnlyWhereThePortalHasTheInterface) {
    EXPECT_TRUE(PortalHotkeys::offeredOn(desktop.bus()));
    PrivateSessionBus empty;
    ASSERT_TRUE(empty.ready());
    EXPECT_FALSE(PortalHotkeys::offeredOn(empty.bus()));
}

TEST_F(PortalHotkeysTest, BindsTheHeldSetShowsWhatTheDesktopGaveAndHearsItsPresses) {
    ASSERT_TRUE(keys->registerHotkey(1, kControl | kAlt, 'P'));
    ASSERT_TRUE(keys->registerHotkey(2, kControl | kAlt, 'R'));
    EXPECT_FALSE(keys->registerHotkey(3, kControl, 0xFF)) << "a key without a name";
    ASSERT_TRUE(waitFor([&] { return !keys->assignedKeys(2).isEmpty(); }));

    // One session, one bind of both: changes made before the event loop runs go together.
    EXPECT_EQ(desktop.calls(kPortal, kPortalPath, QStringLiteral("CreateSession")).size(), 1U);
    ASSERT_EQ(binds().size(), 1U);
    const std::map<QString, QString> expected{
        {QStringLiteral("poweroff"), QStringLiteral("CTRL+ALT+p")},
        {QStringLiteral("reboot"), QStringLiteral("CTRL+ALT+r")}};
    EXPECT_EQ(boundTriggers(binds()[0]), expected);
    EXPECT_EQ(keys->assignedKeys(1), QStringLiteral("CTRL+ALT+p"));
    EXPECT_EQ(keys->assignedKeys(2), QStringLiteral("Meta+R")) << "the desktop's own choice";
    EXPECT_EQ(told, (std::vector<int>{1, 2}));

    const QString session = binds()[0].value(0).value<QDBusObjectPath>().path();
    press(session, QStringLiteral("reboot"));
    press(session + QStringLiteral("_other"), QStringLiteral("poweroff"));  // another program's
    press(session, QStringLiteral("no-such-shortcut"));
    press(session, QStringLiteral("poweroff"));
    ASSERT_TRUE(waitFor([&] { return pressed.size() >= 2; }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));
}

TEST_F(PortalHotkeysTest, GivingBackRebindsTheRestAndTheLastClosesTheSession) {
    ASSERT_TRUE(keys->registerHotkey(1, kControl | kAlt, 'P'));
    ASSERT_TRUE(keys->registerHotkey(2, kControl | kAlt, 'R'));
    ASSERT_TRUE(waitFor([&] { return binds().size() == 1; }));
    const QString session = binds()[0].value(0).value<QDBusObjectPath>().path();

    keys->unregisterHotkey(2);
    ASSERT_TRUE(waitFor([&] { return binds().size() == 2; }));
    EXPECT_EQ(
        boundTriggers(binds()[1]),
        (std::map<QString, QString>{{QStringLiteral("poweroff"), QStringLiteral("CTRL+ALT+p")}}));
    EXPECT_TRUE(keys->assignedKeys(2).isEmpty());
    press(session, QStringLiteral("reboot"));  // the desktop may still send what it had

    keys->unregisterHotkey(1);
    ASSERT_TRUE(waitFor(
        [&] { return desktop.calls(kPortal, session, QStringLiteral("Close")).size() == 1; }));
    press(session, QStringLiteral("poweroff"));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    EXPECT_TRUE(pressed.empty()) << "nothing held, nothing runs";
    EXPECT_EQ(binds().size(), 2U) << "no bind of an empty set";

    // Taking a key again opens a new session.
    ASSERT_TRUE(keys->registerHotkey(1, kControl | kAlt, 'P'));
    ASSERT_TRUE(waitFor([&] { return binds().size() == 3; }));
    EXPECT_NE(binds()[2].value(0).value<QDBusObjectPath>().path(), session);
}

}  // namespace
}  // namespace halvane::platform
