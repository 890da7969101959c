// Notices against python3-dbusmock's notification server on a private bus: replaced rather than
// stacked, withdrawn, the buttons only where the server has actions, and a button's choice.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_bus_mocks.h"
#include "platform/linux/freedesktop_notices.h"

namespace halvane {
namespace {

using platform::FreedesktopNotices;
using platform::NoticeChoice;
using testing::PrivateSessionBus;

// Runs FreedesktopNotices against python3-dbusmock's notification_daemon template on a
// PrivateSessionBus and checks the Notify, CloseNotification and ActionInvoked traffic that the
// mock records or emits. The fixture starts the template with the capability list a test asks for,
// and calls() reads back the arguments of each recorded call to a method. The notices object works
// asynchronously, so the tests wait with QTRY for the mock's log or for shownId() to turn non-zero
// before relying on it.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

struct FreedesktopNoticesTest : ::testing::Test {
    PrivateSessionBus desktop;

    // Capabilities are a space-separated list passed to the template, such as "body actions";
    // leaving out "actions" is what removes the buttons.
    void start(const QString& capabilities) {
        ASSERT_TRUE(desktop.ready());
        ASSERT_TRUE(desktop.startTemplate(QStringLiteral("notification_daemon"), kService,
                                          QJsonObject{{"capabilities", capabilities}}));
    }
    std::vector<QVariantList> calls(const char* method) const {
        return desktop.calls(kService, kPath, QLatin1String(method));
    }
};

TEST_F(FreedesktopNoticesTest, ANoticeReplacesTheLastWithItsButtonsAndIsWithdrawn) {
    start(QStringLiteral("body actions"));
    FreedesktopNotices notices(desktop.bus());
    notices.show(QStringLiteral("Halvane"), QStringLiteral("in 10 minutes"));
    QTRY_VERIFY_WITH_TIMEOUT(notices.shownId() != 0, 5000);
    const uint id = notices.shownId();
    notices.show(QStringLiteral("Halvane"), QStringLiteral("in 1 minute"));
    QTRY_COMPARE_WITH_TIMEOUT(calls("Notify").size(), std::size_t{2}, 5000);
    const std::vector<QVariantList> notify = calls("Notify");
    // Notify's arguments follow the freedesktop order: index 1 is replaces_id, 4 is the body and 5
    // is the actions list. The first call replaces nothing (0), and the second replaces the id the
    // first one got.
    EXPECT_EQ(notify[0].value(1).toUInt(), 0u);
    EXPECT_EQ(notify[1].value(1).toUInt(), id) << "replaced, not stacked";
    EXPECT_EQ(notify[1].value(4).toString(), QStringLiteral("in 1 minute"));
    // The actions list alternates keys and labels; only the labels are checked here.
    const QStringList actions = notify[1].value(5).toStringList();
    EXPECT_TRUE(actions.contains(QStringLiteral("Postpone 15 minutes")));
    EXPECT_TRUE(actions.contains(QStringLiteral("Cancel")));
    // Withdrawing closes the shown notice by that same id.
    notices.withdraw();
    QTRY_COMPARE_WITH_TIMEOUT(calls("CloseNotification").size(), std::size_t{1}, 5000);
    EXPECT_EQ(calls("CloseNotification").front().value(0).toUInt(), id);
}

TEST_F(FreedesktopNoticesTest, NoButtonsWhereTheServerHasNoActions) {
    start(QStringLiteral("body"));
    FreedesktopNotices notices(desktop.bus());
    notices.show(QStringLiteral("Halvane"), QStringLiteral("in 10 minutes"));
    QTRY_COMPARE_WITH_TIMEOUT(calls("Notify").size(), std::size_t{1}, 5000);
    EXPECT_TRUE(calls("Notify").front().value(5).toStringList().isEmpty());
}

TEST_F(FreedesktopNoticesTest, AButtonOfOurNoticeIsAChoiceAnotherProgramsIsNot) {
    start(QStringLiteral("body actions"));
    FreedesktopNotices notices(desktop.bus());
    QList<NoticeChoice> chosen;
    notices.setChoiceHandler([&](NoticeChoice choice) { chosen << choice; });
    notices.show(QStringLiteral("Halvane"), QStringLiteral("in 10 minutes"));
    QTRY_VERIFY_WITH_TIMEOUT(notices.shownId() != 0, 5000);
    // Emits ActionInvoked through the mock with signature "us": the notice id, then the action
    // key.
    const auto emitAction = [&](uint id, const char* key) {
        desktop.callMock(
            kService, kPath, QStringLiteral("EmitSignal"),
            {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"),
             QStringLiteral("us"), QVariantList{id, QLatin1String(key)}});
    };
    // The first signal uses an id that is not ours and is ignored, so only the next two count, in
    // order: postpone, then cancel.
    emitAction(notices.shownId() + 7, "postpone");
    emitAction(notices.shownId(), "postpone");
    emitAction(notices.shownId(), "cancel");
    QTRY_COMPARE_WITH_TIMEOUT(
        chosen, (QList<NoticeChoice>{NoticeChoice::Postpone, NoticeChoice::Cancel}), 5000);
}

}  // namespace
}  // namespace halvane
