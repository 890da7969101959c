// Status reports of the scripting interface: only what changed (a trigger, its action, its
// moment of firing, never the passing seconds), at most once a second, and a timer only while a
// change waits.
#include <gtest/gtest.h>

#include "app/status_publisher.h"

namespace halvane {
namespace {

using platform::ScriptStatus;

struct PublisherFixture : ::testing::Test {
    ScriptStatus current;
    qint64 clock = 5000;
    QStringList reports;  // "Trigger,Action,Deadline,SecondsLeft=countdown poweroff 90"
    StatusPublisher publisher{[this] { return current; },
                              [this](const ScriptStatus& s, const QStringList& changed) {
                                  reports << changed.join(QLatin1Char(',')) + QLatin1Char('=') +
                                                 s.trigger + QLatin1Char(' ') + s.action +
                                                 QLatin1Char(' ') + QString::number(s.secondsLeft);
                              },
                              [this] { return clock; }};

    // A trigger due `seconds` from the publisher's clock, whose deadline is `deadline`.
    void set(const char* trigger, const char* action, quint32 seconds, qint64 deadline) {
        current = {QLatin1String(trigger), QLatin1String(action), seconds, deadline};
    }
};

TEST_F(PublisherFixture, OnlyChangedPropertiesAreReportedNeverThePassingSeconds) {
    publisher.refresh();
    EXPECT_TRUE(reports.isEmpty()) << "nothing changed from the start";

    set("countdown", "poweroff", 90, 7'000'000);
    publisher.refresh();
    EXPECT_EQ(reports, QStringList{"Trigger,Action,Deadline,SecondsLeft=countdown poweroff 90"});

    for (quint32 seconds = 89; seconds > 80; --seconds) {
        clock += 1000;
        set("countdown", "poweroff", seconds, 7'000'000);
        publisher.refresh();
    }
    EXPECT_EQ(reports.size(), 1) << "the seconds left are computed when read";

    // The moment moves (an overdue trigger gives the warning its 30 seconds).
    clock += 1000;
    set("countdown", "poweroff", 30, 8'000'000);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("Deadline,SecondsLeft=countdown poweroff 30"));

    // The next change, a little less than a second later, goes out at once.
    clock += 960;
    set("countdown", "reboot", 29, 8'000'000);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("Action=countdown reboot 29"));
    EXPECT_FALSE(publisher.holdoff().isActive());

    clock += 1000;
    set("none", "", 0, 0);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("Trigger,Action,Deadline,SecondsLeft=none  0"));
    EXPECT_FALSE(publisher.holdoff().isActive()) << "no timer runs without a waiting change";
}

TEST_F(PublisherFixture, ChangesWithinASecondWaitForItsEndAndGoOutAsOne) {
    set("countdown", "poweroff", 90, 7'000'000);
    publisher.refresh();

    clock += 400;
    publisher.refresh();
    EXPECT_FALSE(publisher.holdoff().isActive()) << "nothing changed, nothing to wait for";
    set("countdown", "reboot", 89, 7'000'000);
    publisher.refresh();
    clock += 300;
    set("countdown", "reboot", 88, 7'500'000);
    publisher.refresh();
    EXPECT_EQ(reports.size(), 1) << "held back until the second is over";
    ASSERT_TRUE(publisher.holdoff().isActive());
    EXPECT_EQ(publisher.holdoff().interval(), 600) << "the rest of the second";
    EXPECT_EQ(publisher.holdoff().timerType(), Qt::PreciseTimer);

    clock += 600;
    publisher.holdoffEnded();
    EXPECT_EQ(reports.last(), QStringLiteral("Action,Deadline,SecondsLeft=countdown reboot 88"));
    EXPECT_FALSE(publisher.holdoff().isActive());

    // A change that is undone before the second is over is not reported at all.
    clock += 100;
    set("countdown", "hibernate", 88, 7'500'000);
    publisher.refresh();
    set("countdown", "reboot", 88, 7'500'000);
    clock += 900;
    publisher.holdoffEnded();
    EXPECT_EQ(reports.size(), 2);
    EXPECT_EQ(publisher.reported(), current);
}

}  // namespace
}  // namespace halvane
