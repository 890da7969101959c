// The system's own scheduled shutdown in the status bar and the tray tooltip, and its cancel.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSystemTrayIcon>
#include <QToolButton>

#include "app/armed_plans.h"
#include "app/system_schedule_view.h"
#include "app/tray_host.h"
#include "support/engine_fixture.h"
#include "support/fake_power.h"
#include "support/scoped_locale.h"

namespace halvane {
namespace {

using platform::ScheduledShutdown;

// A schedule set by the test; a cancel answers what `refusal` says.
class FakeSchedule final : public platform::SystemSchedule {
  public:
    // What scheduled() returns; a successful cancel resets it.
    std::optional<ScheduledShutdown> now;
    // Empty means a cancel succeeds; any other text goes back to the view as the reason for
    // refusing.
    QString refusal;
    int cancels = 0;
    // The callback the view registers through watch(). Tests call it to report a change, which
    // needs the view to have been made first.
    std::function<void()> changed;

    std::optional<ScheduledShutdown> scheduled() override { return now; }
    void watch(std::function<void()> c) override { changed = std::move(c); }
    // Answers at once, before returning, so the view's reaction is already visible when the click
    // returns.
    void cancel(CancelDone done) override {
        ++cancels;
        if (refusal.isEmpty()) {
            now.reset();
        }
        done(refusal);
    }
};

// The en_GB locale makes the shown times read in 24-hour form, e.g. "23:59".
struct SystemScheduleViewTest : ::testing::Test, testing::EngineFixture {
    testing::ScopedLocale locale{QLocale(QStringLiteral("en_GB"))};
    FakeSchedule schedule;
    testing::FakeMessageBox messages;
    TrayHost tray;
    ArmedPlans plans{engine, tray, nullptr, messages};
    QWidget window;
    QHBoxLayout* row = new QHBoxLayout(&window);
    std::unique_ptr<SystemScheduleView> view;

    // The placeholder goes into the row before the view is made. The checks that the label sits at
    // index 0 therefore prove that the view puts it in front of what is already there.
    void make() {
        row->addWidget(new QWidget);  // Apply and Cancel
        view = std::make_unique<SystemScheduleView>(schedule, window, *row, plans, messages);
    }
    // Milliseconds since the epoch for today at the given local hour and minute.
    static qint64 today(int hour, int minute) {
        return QDateTime(QDate::currentDate(), QTime(hour, minute)).toMSecsSinceEpoch();
    }
};

TEST_F(SystemScheduleViewTest, ShownInTheStatusBarAndTheTooltipAndGoneWhenCancelled) {
    make();
    // With no schedule the view creates no label at all, not merely a hidden one.
    EXPECT_EQ(view->label(), nullptr);
    EXPECT_TRUE(window.findChildren<QLabel*>().isEmpty()) << "nothing for a screen reader either";
    schedule.now = ScheduledShutdown{ScheduledShutdown::Kind::PowerOff, today(23, 59)};
    schedule.changed();
    EXPECT_EQ(view->label()->text(), QStringLiteral("The system will power off at 23:59"));
    EXPECT_EQ(row->indexOf(view->label()), 0) << "first in the row";
    EXPECT_TRUE(
        tray.trayIcon()->toolTip().endsWith(QStringLiteral("\nThe system will power off at 23:59")))
        << tray.trayIcon()->toolTip().toStdString();
    // The refusal is empty, so this cancel succeeds: the schedule clears, and the label and the
    // tooltip line go.
    view->cancelButton()->click();
    EXPECT_EQ(schedule.cancels, 1);
    EXPECT_EQ(view->label(), nullptr);
    EXPECT_FALSE(tray.trayIcon()->toolTip().contains(QStringLiteral("The system")));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(SystemScheduleViewTest, ARefusedCancelIsSaidAndTheScheduleStays) {
    schedule.now = ScheduledShutdown{ScheduledShutdown::Kind::Reboot, today(23, 59)};
    make();  // read as the view is made, with no change told
    EXPECT_EQ(view->label()->text(), QStringLiteral("The system will restart at 23:59"));
    // From here the fake refuses, so `now` stays and the reason is passed back.
    schedule.refusal = QStringLiteral("you are not allowed to cancel it");
    view->cancelButton()->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].contains(
        QStringLiteral("was not cancelled: you are not allowed to cancel it.")))
        << messages.shown[0].toStdString();
    EXPECT_FALSE(view->label()->isHidden());
}

TEST_F(SystemScheduleViewTest, ReadAgainWhenTheWindowShows) {
    make();
    // Changed without calling `changed`, so only showing the window can make the view read it.
    schedule.now = ScheduledShutdown{ScheduledShutdown::Kind::Halt, today(23, 59)};
    window.show();
    EXPECT_EQ(view->label()->text(), QStringLiteral("The system will halt at 23:59"));
}

}  // namespace
}  // namespace halvane
