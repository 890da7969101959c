// systemd's scheduled shutdown: the file in its folder (read, and watched without polling) and
// logind's CancelScheduledShutdown, against python3-dbusmock's logind on a private bus.
#include <gtest/gtest.h>

#include <QFile>
#include <QSaveFile>
#include <QTest>

#include "desktop_bus_mocks.h"
#include "platform/linux/systemd_schedule.h"

namespace halvane {
namespace {

using platform::ScheduledShutdown;
using platform::SystemdSchedule;
using Kind = ScheduledShutdown::Kind;

// Each case pairs the file's text with the schedule expected from it. USEC is in microseconds and
// becomes milliseconds by dropping the last three digits, so 1765738800123456 gives 1765738800123.
// A missing MODE reads as power-off, kexec as reboot and an unknown mode as Other. A missing,
// non-numeric or zero USEC, empty text or unreadable bytes give no schedule.
TEST(SystemdScheduleFile, TheFilesLinesAsASchedule) {
    const std::pair<const char*, std::optional<ScheduledShutdown>> cases[] = {
        {"USEC=1765738800000000\nWARN_WALL=1\nMODE=poweroff\n",
         ScheduledShutdown{Kind::PowerOff, 1765738800000}},
        {"MODE=reboot\nUSEC=1765738800123456\n", ScheduledShutdown{Kind::Reboot, 1765738800123}},
        {"USEC=1765738800000000\nMODE=halt", ScheduledShutdown{Kind::Halt, 1765738800000}},
        {"USEC=1765738800000000\n", ScheduledShutdown{Kind::PowerOff, 1765738800000}},
        {"USEC=1765738800000000\nMODE=kexec\n", ScheduledShutdown{Kind::Reboot, 1765738800000}},
        {"USEC=1765738800000000\nMODE=something\n", ScheduledShutdown{Kind::Other, 1765738800000}},
        {"MODE=poweroff\n", std::nullopt},
        {"USEC=soon\n", std::nullopt},
        {"USEC=0\n", std::nullopt},
        {"", std::nullopt},
        {"\xff\xfe garbage = = \n", std::nullopt},
    };
    for (const auto& [text, schedule] : cases) {
        // The text is streamed so that a failing case names its input.
        EXPECT_EQ(SystemdSchedule::parse(QByteArray(text)), schedule) << text;
    }
}

using testing::PrivateSessionBus;

struct SystemdScheduleTest : ::testing::Test {
    PrivateSessionBus desktop;
    QString folder = desktop.folder() + QStringLiteral("/shutdown");

    // The folder has to exist before this is called, because the temporary file is made inside it
    // before the rename.
    void write(const QByteArray& text) {
        QSaveFile file(folder + QStringLiteral("/scheduled"));  // written and renamed, as systemd
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        ASSERT_TRUE(file.commit());
    }
};

TEST_F(SystemdScheduleTest, AFileWrittenOrRemovedIsNoticedWithoutPolling) {
    // The connection is a name that was never opened, so only the file side is exercised. The
    // watch starts before the folder exists, and the folder's creation alone must count as a
    // change.
    SystemdSchedule schedule(folder, QDBusConnection(QStringLiteral("none")));
    int changes = 0;
    schedule.watch([&] { ++changes; });
    EXPECT_EQ(schedule.scheduled(), std::nullopt);
    ASSERT_TRUE(QDir().mkpath(folder));  // the folder comes when the first shutdown is scheduled
    QTRY_VERIFY_WITH_TIMEOUT(changes > 0, 5000);
    write("USEC=1765738800000000\nMODE=reboot\n");
    QTRY_COMPARE_WITH_TIMEOUT(schedule.scheduled(),
                              (std::optional<ScheduledShutdown>{{Kind::Reboot, 1765738800000}}),
                              5000);
    // Records the count so far, so the removal has to add at least one more change.
    const int before = changes;
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/scheduled")));
    QTRY_VERIFY_WITH_TIMEOUT(changes > before, 5000);
    EXPECT_EQ(schedule.scheduled(), std::nullopt);
}

// The mock's CancelScheduledShutdown is replaced for each case through AddMethod. It takes no
// arguments, returns a boolean and runs the given Python code as its body.
TEST_F(SystemdScheduleTest, CancelReachesLogindAndARefusalIsSaidInPlainWords) {
    ASSERT_TRUE(desktop.ready());
    ASSERT_TRUE(
        desktop.startTemplate(QStringLiteral("logind"), QStringLiteral("org.freedesktop.login1")));
    const QString logind = QStringLiteral("org.freedesktop.login1");
    const QString path = QStringLiteral("/org/freedesktop/login1");
    const QString manager = QStringLiteral("org.freedesktop.login1.Manager");
    const auto answer = [&](const QString& code) {
        ASSERT_EQ(desktop
                      .callMock(logind, path, QStringLiteral("AddMethod"),
                                {manager, QStringLiteral("CancelScheduledShutdown"), QString(),
                                 QStringLiteral("b"), code})
                      .type(),
                  QDBusMessage::ReplyMessage);
    };
    SystemdSchedule schedule(folder, desktop.bus());
    // Runs the cancel and waits up to five seconds for the callback. It returns an empty string
    // for success, or "no answer" if the callback never came, so a lost reply fails the comparison
    // instead of hanging.
    const auto cancel = [&] {
        std::optional<QString> said;
        schedule.cancel([&](const QString& refusal) { said = refusal; });
        // The wait's own result is dropped because the optional already tells whether an answer
        // came.
        static_cast<void>(QTest::qWaitFor([&] { return said.has_value(); }, 5000));
        return said.value_or(QStringLiteral("no answer"));
    };
    answer(QStringLiteral("ret = True"));
    EXPECT_EQ(cancel(), QString());
    EXPECT_EQ(desktop.calls(logind, path, QStringLiteral("CancelScheduledShutdown")).size(), 1u);
    answer(
        QStringLiteral("raise dbus.exceptions.DBusException('Access denied', "
                       "name='org.freedesktop.DBus.Error.AccessDenied')"));
    EXPECT_EQ(cancel(), QStringLiteral("you are not allowed to cancel it (it needs an "
                                       "administrator's password)"));
    // A false return is no bus error, yet it reaches the callback as its own plain message.
    answer(QStringLiteral("ret = False"));
    EXPECT_EQ(cancel(), QStringLiteral("nothing was scheduled any more"));
}

}  // namespace
}  // namespace halvane
