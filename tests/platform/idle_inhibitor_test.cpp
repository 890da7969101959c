// The idle inhibitor against python3-dbusmock's logind (its Inhibit hands out a pipe's end and
// lists the lock until every copy of that end is closed) and a mock GNOME session manager, on a
// private bus.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_bus_mocks.h"
#include "platform/linux/idle_inhibitor.h"

namespace halvane {
namespace {

using platform::IdleInhibitor;
using testing::PrivateSessionBus;

// Exercises IdleInhibitor against python3-dbusmock's logind template and, in one test, a mock
// GNOME session manager, with a single PrivateSessionBus passed to the inhibitor for both roles.
// Logind's state is read back through ListInhibitors, while the session manager is checked through
// its recorded Inhibit and Uninhibit calls. hold() completes asynchronously, so tests wait with
// QTRY for holdsLogindLock() or for logind's list. release() drops the lock before it returns, but
// logind's list empties only later.
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kGnome = QStringLiteral("org.gnome.SessionManager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");

struct IdleInhibitorTest : ::testing::Test {
    PrivateSessionBus desktop;

    void SetUp() override {
        ASSERT_TRUE(desktop.ready());
        ASSERT_TRUE(desktop.startTemplate(QStringLiteral("logind"), kLogind));
    }

    // logind's list, as "what who why mode" lines.
    QStringList inhibitors() const {
        // Asks the mock directly over the test's bus, so the answer reflects logind's own record
        // rather than the inhibitor's view of it.
        const QDBusMessage reply = platform::callWithTimeout(
            desktop.bus(), kLogind, kLogindPath, QStringLiteral("org.freedesktop.login1.Manager"),
            QStringLiteral("ListInhibitors"), {}, PrivateSessionBus::kTimeoutMs);
        QStringList lines;
        // A failed call becomes a single line carrying the error, which then shows up in the
        // failed comparison instead of passing as an empty list.
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return {QStringLiteral("no answer: ") + reply.errorMessage()};
        }
        // The reply's first argument is an array of (what, who, why, mode, uid, pid) structures;
        // uid and pid are read only to step past them.
        const auto list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            lines << QStringList{what, who, why, mode}.join(u' ');
        }
        list.endArray();
        return lines;
    }
};

TEST_F(IdleInhibitorTest, LogindsIdleLockIsHeldWithItsReasonAndGoneOnRelease) {
    IdleInhibitor inhibitor(desktop.bus(), desktop.bus());
    inhibitor.hold(QStringLiteral("Halvane will power off this computer at 23:40"));
    QTRY_VERIFY_WITH_TIMEOUT(inhibitor.holdsLogindLock(), 5000);
    // what is idle, who is Halvane, why is the reason given to hold(), and mode is block.
    EXPECT_EQ(inhibitors(),
              QStringList{"idle Halvane Halvane will power off this computer at 23:40 block"});

    // Another reason: one lock, with the new reason.
    inhibitor.hold(QStringLiteral("Halvane will power off this computer at 23:55"));
    QTRY_COMPARE_WITH_TIMEOUT(
        inhibitors(),
        QStringList{"idle Halvane Halvane will power off this computer at 23:55 block"}, 5000);
    // The replacement lock counts as held again once its answer is in.
    QTRY_VERIFY_WITH_TIMEOUT(inhibitor.holdsLogindLock(), 5000);

    inhibitor.release();
    EXPECT_FALSE(inhibitor.holdsLogindLock()) << "closed before release() returns";
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList{}, 5000);
}

// A hold followed at once by release still gets a lock handed out by logind later. That lock must
// be closed when it arrives, so neither holdsLogindLock() nor logind's list shows it.
TEST_F(IdleInhibitorTest, ALockThatComesAfterTheReleaseIsGivenBack) {
    IdleInhibitor inhibitor(desktop.bus(), desktop.bus());
    inhibitor.hold(QStringLiteral("Halvane will restart this computer at 06:00"));
    inhibitor.release();  // before logind's answer
    QTest::qWait(300);    // the answer comes and its lock is closed
    EXPECT_FALSE(inhibitor.holdsLogindLock());
    QTRY_COMPARE_WITH_TIMEOUT(inhibitors(), QStringList{}, 5000);
}

TEST_F(IdleInhibitorTest, GnomesSessionManagerIsAskedForIdleAndGivenItsCookieBack) {
    ASSERT_TRUE(desktop.startMock(QStringLiteral("gnome_session_manager"), kGnome))
        << "see the mock's log in " << desktop.folder().toStdString();
    IdleInhibitor inhibitor(desktop.bus(), desktop.bus());
    inhibitor.hold(QStringLiteral("Halvane will hibernate this computer at 02:00"));
    QTRY_COMPARE_WITH_TIMEOUT(desktop.calls(kGnome, kGnomePath, QStringLiteral("Inhibit")).size(),
                              std::size_t{1}, 5000);
    // Inhibit's arguments are the app id, a second argument not checked here, the reason, and the
    // flags.
    const QVariantList asked = desktop.calls(kGnome, kGnomePath, QStringLiteral("Inhibit")).front();
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[0].toString(), QStringLiteral("Halvane"));
    EXPECT_EQ(asked[2].toString(), QStringLiteral("Halvane will hibernate this computer at 02:00"));
    EXPECT_EQ(asked[3].toUInt(), 8u) << "idle";
    // One hold takes both locks: logind's and the session manager's.
    QTRY_VERIFY_WITH_TIMEOUT(inhibitor.holdsLogindLock(), 5000);
    QTest::qWait(100);  // the session manager's answer too
    inhibitor.release();
    QTRY_COMPARE_WITH_TIMEOUT(desktop.calls(kGnome, kGnomePath, QStringLiteral("Uninhibit")).size(),
                              std::size_t{1}, 5000);
    // Uninhibit carries back the cookie that came with Inhibit's answer, expected to be 42 here.
    EXPECT_EQ(desktop.calls(kGnome, kGnomePath, QStringLiteral("Uninhibit")).front().value(0),
              QVariant(42u));
}

}  // namespace
}  // namespace halvane
