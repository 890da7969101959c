// Global keys through the GlobalShortcuts portal, against a python3-dbusmock portal on a private
// session bus that plays Plasma 5.27's portal, a later one, or one that refuses: what each session
// carries, when BindShortcuts is sent (never to Plasma 5.27, whose BindShortcuts opens System
// Settings), what the desktop gave, which presses arrive, and the refusal that lets the next way
// take over. The real portals are driven end to end in tests/e2e/test_real_desktops.py.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QJsonObject>

#include "platform/desktop_bus_mocks.h"
#include "platform/linux/fallback_hotkeys.h"
#include "platform/linux/portal_hotkeys.h"
#include "support/fake_devices.h"

namespace halvane::platform {
namespace {

using halvane::testing::PrivateSessionBus;

// Bus name every mock portal is started under; `calls`, `callMock` and `EmitSignal` all address it
// together with kPortalPath.
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kSession = kPortalPath + QStringLiteral("/session/mock/halvane");
// Modifier bits for registerHotkey; combined they give 3, so Control+Alt with 'P' (0x50) is
// recorded by the fallback fake as "register 1 3 0x50".
constexpr unsigned kAlt = 1, kControl = 2;

template <typename Condition>
bool waitFor(Condition condition) {
    // Five-second cap, so a condition that never holds makes the ASSERT fail instead of hanging
    // the test.
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Checked once more after the deadline, so a condition that became true during the last pass
    // still counts as met.
    return condition();
}

// Spins the event loop for a fixed time with no condition, giving late or unwanted D-Bus traffic
// the chance to arrive before a test asserts that it did not.
void settle(int ms = 300) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The ids and preferred triggers of a shortcut list as the mock recorded it.
std::map<QString, QString> triggersOf(const QVariant& value) {
    // A later entry with the same id overwrites an earlier one; a shortcut without
    // preferred_trigger maps to an empty string.
    std::map<QString, QString> triggers;
    const auto list = value.value<QDBusArgument>();
    // The begin/end calls follow the a(sa{sv}) layout of the shortcuts option; any mismatch makes
    // Qt print a warning instead of reading values.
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

// Warnings Qt prints while a test runs (QDBusArgument misuse shows up there).
QStringList* g_warnings = nullptr;
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Keeps warnings, criticals and fatals only, and only while g_warnings points at a list.
    if (g_warnings != nullptr && type != QtDebugMsg && type != QtInfoMsg) {
        *g_warnings << message;
    }
}

// Each test gets its own private session bus; `pressed` records ids in the order the handler saw
// them, and `refusals` counts calls to the refusal listener.
struct PortalHotkeysTest : ::testing::Test {
    // The kind selects which portal the mock plays ("plasma-5.27", "later" or "refusing"); assign
    // maps a shortcut id to the trigger the desktop picks instead of the preferred one.
    void startPortal(const char* kind, QJsonObject assign = {}) {
        ASSERT_TRUE(desktop.ready());
        ASSERT_TRUE(desktop.startMock(
            QStringLiteral("global_shortcuts_portal"), kPortal,
            {{QStringLiteral("kind"), QLatin1String(kind)}, {QStringLiteral("assign"), assign}}));
    }
    std::unique_ptr<PortalHotkeys> start() {
        // Both ids are described before any registration, so the sessions carry "poweroff" and
        // "reboot" rather than bare numbers.
        auto keys = std::make_unique<PortalHotkeys>(desktop.bus());
        keys->describeHotkey(1, QStringLiteral("Power off"), QStringLiteral("poweroff"));
        keys->describeHotkey(2, QStringLiteral("Reboot"), QStringLiteral("reboot"));
        keys->setHandler([this](int id) { pressed.push_back(id); });
        keys->setRefusalListener([this] { ++refusals; });
        return keys;
    }
    std::vector<QVariantList> calls(const QString& method) const {
        return desktop.calls(kPortal, kPortalPath, method);
    }
    // What each CreateSession carried: its session token and shortcuts.
    std::vector<std::pair<QString, std::map<QString, QString>>> sessions() const {
        std::vector<std::pair<QString, std::map<QString, QString>>> found;
        for (const QVariantList& call : calls(QStringLiteral("CreateSession"))) {
            const QVariantMap options = qdbus_cast<QVariantMap>(call.value(0));
            found.emplace_back(options.value(QStringLiteral("session_handle_token")).toString(),
                               options.contains(QStringLiteral("shortcuts"))
                                   ? triggersOf(options.value(QStringLiteral("shortcuts")))
                                   : std::map<QString, QString>{});
        }
        return found;
    }
    void press(const QString& session, const QString& id) {
        // Emits Activated with signature osta{sv}: session path, shortcut id, timestamp 0 and
        // empty options; passing a different path plays another program's session.
        desktop.callMock(kPortal, kPortalPath, QStringLiteral("EmitSignal"),
                         {kShortcuts, QStringLiteral("Activated"), QStringLiteral("osta{sv}"),
                          QVariantList{QVariant::fromValue(QDBusObjectPath(session)), id,
                                       QVariant::fromValue(quint64(0)), QVariantMap()}});
    }

    PrivateSessionBus desktop;
    std::vector<int> pressed;
    int refusals = 0;
};

TEST_F(PortalHotkeysTest, Plasma527TakesTheRowsAsTheSessionOpensUnderAFixedTokenAndNeverBinds) {
    startPortal("plasma-5.27", {{QStringLiteral("reboot"), QStringLiteral("Meta+R")}});
    auto keys = start();
    ASSERT_TRUE(keys->registerHotkey(1, kControl | kAlt, 'P'));
    ASSERT_TRUE(keys->registerHotkey(2, kControl | kAlt, 'R'));
    // 0xFF has no key name to build a trigger from, so the registration is rejected at once.
    EXPECT_FALSE(keys->registerHotkey(3, kControl, 0xFF)) << "a key without a name";
    EXPECT_TRUE(keys->assignedKeys(1).isEmpty()) << "nothing said before the desktop answers";
    ASSERT_TRUE(waitFor([&] { return !keys->assignedKeys(2).isEmpty(); }));

    // Preferred triggers as derived from the registrations: Control|Alt with 'P' becomes
    // "CTRL+ALT+p".
    const std::map<QString, QString> both{
        {QStringLiteral("poweroff"), QStringLiteral("CTRL+ALT+p")},
        {QStringLiteral("reboot"), QStringLiteral("CTRL+ALT+r")}};
    // Both registerHotkey calls happen before the event loop runs, so they are sent in a single
    // CreateSession.
    ASSERT_EQ(sessions().size(), 1U) << "changes made before the event loop runs go together";
    EXPECT_EQ(sessions()[0].first, QStringLiteral("halvane"));
    EXPECT_EQ(sessions()[0].second, both);
    EXPECT_EQ(calls(QStringLiteral("ListShortcuts")).size(), 1U);
    EXPECT_TRUE(calls(QStringLiteral("BindShortcuts")).empty()) << "it would open System Settings";
    EXPECT_EQ(keys->assignedKeys(1), QStringLiteral("CTRL+ALT+p"));
    EXPECT_EQ(keys->assignedKeys(2), QStringLiteral("Meta+R")) << "the desktop's own choice";

    // Of the four presses, only those on kSession with a known id reach the handler: reboot (2),
    // then poweroff (1).
    press(kSession, QStringLiteral("reboot"));
    press(kSession + QStringLiteral("_other"), QStringLiteral("poweroff"));  // another program's
    press(kSession, QStringLiteral("no-such-shortcut"));
    press(kSession, QStringLiteral("poweroff"));
    ASSERT_TRUE(waitFor([&] { return pressed.size() >= 2; }));
    // Lets any stray press arrive, so the exact comparison below would catch an extra id.
    settle();
    EXPECT_EQ(pressed, (std::vector<int>{2, 1}));

    // Apply gives every id back and takes it again in one go: the session stays as it is.
    keys->unregisterHotkey(1);
    // Unregistering and re-registering the same rows before the loop runs leaves the set
    // unchanged: no Close, no new session.
    keys->unregisterHotkey(2);
    ASSERT_TRUE(keys->registerHotkey(1, kControl | kAlt, 'P'));
    ASSERT_TRUE(keys->registerHotkey(2, kControl | kAlt, 'R'));
    std::vector<int> told;
    keys->setAssignmentListener([&](int id) { told.push_back(id); });
    settle();
    EXPECT_EQ(sessions().size(), 1U);
    EXPECT_TRUE(desktop.calls(kPortal, kSession, QStringLiteral("Close")).empty());
    EXPECT_EQ(keys->assignedKeys(1), QStringLiteral("CTRL+ALT+p")) << "still what it was given";
    // The assignment listener is still told about id 1, even though the session was kept.
    EXPECT_NE(std::find(told.begin(), told.end(), 1), told.end()) << "and said again";

    // A changed row: the session is closed, then opened again under the same token with the new
    // set (the portal refuses a token that is still open).
    keys->unregisterHotkey(2);
    // Dropping id 2 changes the set, so one Close is followed by a second CreateSession that
    // carries poweroff only.
    ASSERT_TRUE(waitFor([&] { return sessions().size() == 2; }));
    EXPECT_EQ(desktop.calls(kPortal, kSession, QStringLiteral("Close")).size(), 1U);
    EXPECT_EQ(
        sessions()[1].second,
        (std::map<QString, QString>{{QStringLiteral("poweroff"), QStringLiteral("CTRL+ALT+p")}}));
    EXPECT_TRUE(keys->assignedKeys(2).isEmpty());
    ASSERT_TRUE(waitFor([&] { return !keys->assignedKeys(1).isEmpty(); }));

    // The last one given back: the session closes, and its presses run nothing.
    keys->unregisterHotkey(1);
    // The second Close is the one for the empty set; no third session is opened.
    ASSERT_TRUE(waitFor(
        [&] { return desktop.calls(kPortal, kSession, QStringLiteral("Close")).size() == 2; }));
    press(kSession, QStringLiteral("poweroff"));
    settle();
    // Still the two presses from before: the closed session's Activated runs nothing.
    EXPECT_EQ(pressed.size(), 2U);
    EXPECT_EQ(sessions().size(), 2U) << "no session for an empty set";
    EXPECT_TRUE(calls(QStringLiteral("BindShortcuts")).empty());
    EXPECT_EQ(refusals, 0);
}

TEST_F(PortalHotkeysTest, ALaterPortalBindsOnlyWhatTheNewSessionDoesNotKnow) {
    startPortal("later");
    {
        // The inner scope destroys the first PortalHotkeys before the second starts, while the
        // mock portal keeps its state across both runs.
        auto keys = start();
        ASSERT_TRUE(keys->registerHotkey(1, kControl | kAlt, 'P'));
        ASSERT_TRUE(waitFor([&] { return !keys->assignedKeys(1).isEmpty(); }));
        ASSERT_EQ(calls(QStringLiteral("BindShortcuts")).size(), 1U) << "new to the desktop";
        EXPECT_EQ(keys->assignedKeys(1), QStringLiteral("CTRL+ALT+p"));
    }
    // The next run: the desktop kept the shortcut under the token, so nothing is bound (asked).
    auto again = start();
    ASSERT_TRUE(again->registerHotkey(1, kControl | kAlt, 'P'));
    ASSERT_TRUE(waitFor([&] { return !again->assignedKeys(1).isEmpty(); }));
    // Still one: the mock kept the shortcut under the same token, so the second run does not bind
    // it again.
    EXPECT_EQ(calls(QStringLiteral("BindShortcuts")).size(), 1U);
    EXPECT_EQ(refusals, 0);
}

TEST_F(PortalHotkeysTest, APortalThatRefusesOrIsMissingIsRefusedOnceAndQuietly) {
    QStringList warnings;
    g_warnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    // Runs twice, once against a portal that refuses and once with no portal on the bus; both must
    // end in the same single refusal.
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "no portal on the bus" : "a portal that answers 2");
        // A fresh bus for each pass, so the missing case really has no portal.
        PrivateSessionBus bus;
        ASSERT_TRUE(bus.ready());
        if (!missing) {
            ASSERT_TRUE(bus.startMock(QStringLiteral("global_shortcuts_portal"), kPortal,
                                      {{QStringLiteral("kind"), QStringLiteral("refusing")}}));
        }
        PortalHotkeys keys(bus.bus());
        int refused = 0;
        keys.setRefusalListener([&] { ++refused; });
        keys.describeHotkey(1, QStringLiteral("Power off"), QStringLiteral("poweroff"));
        // Registration is accepted until the portal's answer arrives.
        ASSERT_TRUE(keys.registerHotkey(1, kControl | kAlt, 'P')) << "until the portal answers";
        ASSERT_TRUE(waitFor([&] { return refused > 0; }));
        EXPECT_TRUE(keys.refused());
        EXPECT_FALSE(keys.available());
        // Once refused, new registrations fail at once.
        EXPECT_FALSE(keys.registerHotkey(2, kControl | kAlt, 'R'));
        keys.unregisterHotkey(1);
        settle();
        // Exactly one refusal, even after the unregister that follows it.
        EXPECT_EQ(refused, 1);
    }
    // The previous handler is restored before the check below, so only output from the loop is
    // recorded.
    qInstallMessageHandler(previous);
    g_warnings = nullptr;
    EXPECT_FALSE(warnings.join(u'\n').contains(QStringLiteral("QDBusArgument")))
        << warnings.join(u'\n').toStdString();
}

TEST_F(PortalHotkeysTest, AskedWithNothingHeldItOpensASessionOnlyToKnowAndClosesIt) {
    startPortal("plasma-5.27");
    auto keys = start();
    // probe opens a session with nothing held, only to learn whether the portal answers, and then
    // closes it.
    keys->probe();
    ASSERT_TRUE(waitFor(
        [&] { return desktop.calls(kPortal, kSession, QStringLiteral("Close")).size() == 1; }));
    ASSERT_EQ(sessions().size(), 1U);
    // The probing session carries no shortcuts.
    EXPECT_TRUE(sessions()[0].second.empty());
    EXPECT_TRUE(keys->available());
    EXPECT_EQ(refusals, 0);
}

TEST_F(PortalHotkeysTest, WhenThePortalRefusesTheNextWayTakesEveryHeldIdAndTheNoteChanges) {
    startPortal("refusing");
    auto next = std::make_unique<halvane::testing::FakeHotkeys>();
    // A raw pointer is kept so the fake can still be inspected after FallbackHotkeys takes
    // ownership.
    auto* fallback = next.get();
    FallbackHotkeys keys(start(), std::move(next));
    int wayChanges = 0;
    std::vector<int> told;
    keys.setWayListener([&] { ++wayChanges; });
    keys.setAssignmentListener([&](int id) { told.push_back(id); });
    const QString portalNote = keys.desktopNote();
    ASSERT_TRUE(keys.registerHotkey(1, kControl | kAlt, 'P')) << "the portal's, until it answers";
    ASSERT_TRUE(keys.registerHotkey(2, kControl | kAlt, 'R'));
    // Id 2 is given back before the portal answers, so only id 1 is handed to the next way.
    keys.unregisterHotkey(2);
    EXPECT_TRUE(fallback->calls.isEmpty()) << "the next way waits for the portal's answer";
    // Clears `told` so that only the assignments made after the switch are compared.
    told.clear();

    ASSERT_TRUE(waitFor([&] { return wayChanges > 0; }));
    // id 1, modifiers kControl|kAlt = 3, key 'P' = 0x50.
    EXPECT_EQ(fallback->calls, QStringList{QStringLiteral("register 1 3 0x50")});
    EXPECT_NE(keys.desktopNote(), portalNote);
    EXPECT_EQ(told, std::vector<int>{1});
    // From here on the fake refuses, so the combined keys become unavailable.
    fallback->keyboard = false;  // the next way refuses from now on
    EXPECT_FALSE(keys.registerHotkey(2, kControl | kAlt, 'R'));
    EXPECT_FALSE(keys.available());
    settle();
    // Still one: the fallback refusing later does not count as another change of way.
    EXPECT_EQ(wayChanges, 1);
}

}  // namespace
}  // namespace halvane::platform
