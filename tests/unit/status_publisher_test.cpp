// Status reports of the scripting interface: only what changed, at most once a second, and a
// timer only while a change waits.
#include <gtest/gtest.h>

#include "app/status_publisher.h"

namespace halvane {
namespace {

using platform::ScriptStatus;

struct PublisherFixture : ::testing::Test {
    ScriptStatus current;
    qint64 clock = 5000;
    QStringList reports;  // "Trigger,Action,SecondsLeft=countdown poweroff 90"
    StatusPublisher publisher{[this] { return current; },
                              [this](const ScriptStatus& s, const QStringList& changed) {
                                  reports << changed.join(QLatin1Char(',')) + QLatin1Char('=') +
                                                 s.trigger + QLatin1Char(' ') + s.action +
                                                 QLatin1Char(' ') + QString::number(s.secondsLeft);
                              },
                              [this] { return clock; }};

    void set(const char* trigger, const char* action, quint32 seconds) {
        current = {QLatin1String(trigger), QLatin1String(action), seconds};
    }
};

TEST_F(PublisherFixture, OnlyChangedPropertiesAreReported) {
    publisher.refresh();
    EXPECT_TRUE(reports.isEmpty()) << "nothing changed from the start";

    set("countdown", "poweroff", 90);
    publisher.refresh();
    EXPECT_EQ(reports, QStringList{"Trigger,Action,SecondsLeft=countdown poweroff 90"});

    clock += 1000;
    set("countdown", "poweroff", 89);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("SecondsLeft=countdown poweroff 89"));

    // The next tick, a little early.
    clock += 960;
    set("countdown", "poweroff", 88);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("SecondsLeft=countdown poweroff 88"));
    EXPECT_FALSE(publisher.holdoff().isActive());

    clock += 1000;
    publisher.refresh();
    EXPECT_EQ(reports.size(), 3) << "nothing changed";

    set("none", "", 0);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("Trigger,Action,SecondsLeft=none  0"));
    EXPECT_FALSE(publisher.holdoff().isActive()) << "no timer runs without a waiting change";
}

TEST_F(PublisherFixture, ChangesWithinASecondWaitForItsEndAndGoOutAsOne) {
    set("countdown", "poweroff", 90);
    publisher.refresh();

    clock += 400;
    publisher.refresh();
    EXPECT_FALSE(publisher.holdoff().isActive()) << "nothing changed, nothing to wait for";
    set("countdown", "reboot", 89);
    publisher.refresh();
    clock += 300;
    set("countdown", "reboot", 88);
    publisher.refresh();
    EXPECT_EQ(reports.size(), 1) << "held back until the second is over";
    ASSERT_TRUE(publisher.holdoff().isActive());
    EXPECT_EQ(publisher.holdoff().interval(), 600) << "the rest of the second";
    EXPECT_EQ(publisher.holdoff().timerType(), Qt::PreciseTimer);

    clock += 600;
    publisher.holdoffEnded();
    EXPECT_EQ(reports.last(), QStringLiteral("Action,SecondsLeft=countdown reboot 88"));
    EXPECT_FALSE(publisher.holdoff().isActive());

    // A change that is undone before the second is over is not reported at all.
    clock += 100;
    set("countdown", "hibernate", 88);
    publisher.refresh();
    set("countdown", "reboot", 88);
    clock += 900;
    publisher.holdoffEnded();
    EXPECT_EQ(reports.size(), 2);
    EXPECT_EQ(publisher.reported(), current);
}

}  // namespace
}  // namespace halvane
