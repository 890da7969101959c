// Status reports of the scripting interface: only what changed, at most once a second.
#include <gtest/gtest.h>

#include "app/status_publisher.h"

namespace halvane {
namespace {

using platform::ScriptStatus;

struct PublisherFixture : ::testing::Test {
    ScriptStatus current;
    QStringList reports;  // "Trigger,Action,SecondsLeft=countdown poweroff 90"
    StatusPublisher publisher{[this] { return current; },
                              [this](const ScriptStatus& s, const QStringList& changed) {
                                  reports << changed.join(QLatin1Char(',')) + QLatin1Char('=') +
                                                 s.trigger + QLatin1Char(' ') + s.action +
                                                 QLatin1Char(' ') + QString::number(s.secondsLeft);
                              }};

    void set(const char* trigger, const char* action, quint32 seconds) {
        current = {QLatin1String(trigger), QLatin1String(action), seconds};
    }
};

TEST_F(PublisherFixture, OnlyChangedPropertiesAreReported) {
    publisher.refresh();
    EXPECT_TRUE(reports.isEmpty()) << "nothing changed from the start";
    EXPECT_FALSE(publisher.holdoff().isActive()) << "no report, no timer";

    set("countdown", "poweroff", 90);
    publisher.refresh();
    EXPECT_EQ(reports, QStringList{"Trigger,Action,SecondsLeft=countdown poweroff 90"});
    EXPECT_TRUE(publisher.holdoff().isActive());
    EXPECT_EQ(publisher.holdoff().interval(), 1000);
    EXPECT_EQ(publisher.holdoff().timerType(), Qt::PreciseTimer);

    set("countdown", "poweroff", 89);
    publisher.holdoffEnded();  // nothing was waiting
    EXPECT_EQ(reports.size(), 1);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("SecondsLeft=countdown poweroff 89"));

    publisher.holdoffEnded();
    set("none", "", 0);
    publisher.refresh();
    EXPECT_EQ(reports.last(), QStringLiteral("Trigger,Action,SecondsLeft=none  0"));
}

TEST_F(PublisherFixture, ChangesWithinASecondWaitForItsEndAndGoOutAsOne) {
    set("countdown", "poweroff", 90);
    publisher.refresh();
    set("countdown", "reboot", 89);
    publisher.refresh();
    set("countdown", "reboot", 88);
    publisher.refresh();
    EXPECT_EQ(reports.size(), 1) << "held back until the second is over";

    publisher.holdoffEnded();
    EXPECT_EQ(reports.last(), QStringLiteral("Action,SecondsLeft=countdown reboot 88"));
    EXPECT_TRUE(publisher.holdoff().isActive()) << "the next second starts with the report";

    // A change that is undone within the second is not reported at all.
    set("countdown", "hibernate", 88);
    publisher.refresh();
    set("countdown", "reboot", 88);
    publisher.holdoffEnded();
    EXPECT_EQ(reports.size(), 2);
    EXPECT_FALSE(publisher.holdoff().isActive());
    EXPECT_EQ(publisher.reported(), current);
}

}  // namespace
}  // namespace halvane
