#include <gtest/gtest.h>

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "schedulers/countdown.h"
#include "schedulers/warning_window.h"
#include "support/recording_trigger_host.h"

namespace halvane {
namespace {

using testing::RecordingTriggerHost;
using testing::TestTimers;

// Runs `inside` once the window's modal loop is running.
void whenOpen(WarningWindow& window, std::function<void()> inside) {
    QTimer::singleShot(0, &window, [&window, inside = std::move(inside)] {
        ASSERT_TRUE(window.isVisible());
        inside();
    });
}

TEST(WarningWindow, Layout) {
    WarningWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Warning!"));
    EXPECT_EQ(window.size(), QSize(360, 145));
    EXPECT_EQ(window.findChild<QGroupBox*>("warningGroup")->title(), QStringLiteral("Warning!"));
    EXPECT_EQ(window.secondsLabel->text(), QStringLiteral("Action will be executed in 30 seconds"));
    EXPECT_EQ(window.secondsBar->minimum(), 0);
    EXPECT_EQ(window.secondsBar->maximum(), 31);
    EXPECT_EQ(window.secondsBar->value(), 31);
    EXPECT_EQ(window.runNowButton->text(), QStringLiteral("Run now"));
    EXPECT_EQ(window.stopActionButton->text(), QStringLiteral("Stop action"));
    for (QPushButton* b : {window.runNowButton, window.stopActionButton}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    EXPECT_FALSE(window.isVisible());
}

TEST(WarningWindow, CountsDownWhileOpenAndIgnoresEnterAndEscape) {
    WarningWindow window;
    QStringList seen;
    whenOpen(window, [&] {
        EXPECT_TRUE(window.isModal());
        EXPECT_TRUE(window.secondTimer->isActive());
        EXPECT_EQ(window.secondTimer->interval(), 1000);
        seen << window.secondsLabel->text();
        EXPECT_EQ(window.secondsBar->value(), 30);
        window.onSecondTick();
        seen << window.secondsLabel->text();
        EXPECT_EQ(window.secondsBar->value(), 29);
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(&window, static_cast<Qt::Key>(key));
            EXPECT_TRUE(window.isVisible()) << key;
        }
        for (int i = 0; i < 40; ++i) {
            window.onSecondTick();  // stops at 0
        }
        seen << window.secondsLabel->text();
        EXPECT_EQ(window.secondsBar->value(), 0);
        window.closeModal();
    });
    window.openModal(30);
    EXPECT_EQ(seen, (QStringList{"Action will be executed in 30 seconds",
                                 "Action will be executed in 29 seconds",
                                 "Action will be executed in 0 seconds"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.secondTimer->isActive());

    // Opened again later, it starts from the count it is given.
    whenOpen(window, [&] {
        EXPECT_EQ(window.secondsShown(), 30);
        EXPECT_TRUE(window.runNowButton->isEnabled());
        window.closeModal();
    });
    window.openModal(30);
}

TEST(WarningWindow, CloseOnAHiddenWindowDoesNothing) {
    WarningWindow window;
    window.closeModal();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), 0);
}

TEST(WarningWindow, RunNowAsksOnceAndStopActionStopsAndCloses) {
    WarningWindow window;
    int runNow = 0;
    int stops = 0;
    window.setRunNow([&] { ++runNow; });
    window.setStopAction([&] {
        ++stops;
        EXPECT_TRUE(window.isVisible());  // the Stop comes first, then the window closes
    });
    whenOpen(window, [&] {
        QTest::mouseClick(window.runNowButton, Qt::LeftButton);
        EXPECT_EQ(runNow, 1);
        EXPECT_FALSE(window.runNowButton->isEnabled());
        EXPECT_TRUE(window.isVisible());  // the next tick fires and closes it
        QTest::mouseClick(window.stopActionButton, Qt::LeftButton);
    });
    window.openModal(30);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(window.isVisible());
}

// A countdown whose warning is the real window, ticked by a fast timer through real event
// loops: the ticks after the opening one run nested inside the window's modal loop.
struct NestedWarningFixture : ::testing::Test {
    struct Host : RecordingTriggerHost {
        WarningWindow* window = nullptr;
        QStringList order;
        void openWarning(int seconds, RunNowRequest&) override {
            ++warningsOpened;
            order << "open";
            window->openModal(seconds);
            order << "returned";
        }
        void closeWarning() override {
            ++warningCloses;
            window->closeModal();
        }
        void executeAction(ActionKind kind, bool f) override {
            order << (window->isVisible() ? "execute while shown" : "execute");
            RecordingTriggerHost::executeAction(kind, f);
        }
    };

    WarningWindow window;
    Host host;
    TestTimers t;
    Countdown countdown{host, t.timers, [] { return ActionKind::PowerOff; }, [] {}};
    RunNowRequest& runNow = countdown.runNowRequest();
    int ticks = 0;

    void SetUp() override {
        host.window = &window;
        t.countdown.setInterval(5);
        // Queued, as the main window connects its trigger timers: a timer whose own timeout is
        // still running would not fire inside the window's loop.
        QObject::connect(
            &t.countdown, &QTimer::timeout, &window,
            [this] {
                if (t.countdown.isActive()) {
                    ++ticks;
                    countdown.tick();
                }
            },
            Qt::QueuedConnection);
        window.setRunNow([this] { runNow.requested = true; });
        window.setStopAction([this] { StopAllTriggers(host, t.timers); });
    }

    // Starts a countdown of `seconds` and runs the event loop until it has stopped.
    void runCountdown(int seconds) {
        countdown.start(QTime(0, 0, 0).addSecs(seconds));
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!t.countdown.isActive()) {
                loop.quit();
            }
        });
        poll.start(2);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a guard, never reached
        loop.exec();
    }
};

TEST_F(NestedWarningFixture, LeftAloneTheNestedTickReachingZeroClosesItAndFiresOnce) {
    int shownDuringTicks = 0;
    QObject::connect(&t.countdown, &QTimer::timeout,
                     [&] { shownDuringTicks += window.isVisible() ? 1 : 0; });
    runCountdown(31);
    EXPECT_EQ(ticks, 31);             // opened on the first tick, fired on the 31st
    EXPECT_EQ(shownDuringTicks, 30);  // the ticks for 29 .. 0 ran inside the window
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    // The modal loop is told to end before the action, and the opener returns after it.
    EXPECT_EQ(host.order, (QStringList{"open", "execute", "returned"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(host.panel7.isEmpty());
}

TEST_F(NestedWarningFixture, ClosingItEarlyDoesNotStopTheAction) {
    QObject::connect(&t.countdown, &QTimer::timeout, [&] {
        if (countdown.secondsLeft() == 27 && window.isVisible()) {
            window.close();  // the close box
        }
    });
    runCountdown(31);
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(host.warningsOpened, 1);
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_EQ(host.order, (QStringList{"open", "returned", "execute"}));
}

TEST_F(NestedWarningFixture, RunNowFiresAtTheNextTick) {
    QObject::connect(&t.countdown, &QTimer::timeout, [&] {
        if (countdown.secondsLeft() == 25 && window.isVisible()) {
            window.runNowButton->click();
        }
    });
    runCountdown(31);
    EXPECT_EQ(ticks, 7);  // 30 (opens), 29 .. 25 (Run now), 24 fires
    EXPECT_EQ(host.executed, QStringList{"0:1"});
    EXPECT_FALSE(runNow.requested);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NestedWarningFixture, StopActionEndsTheCountdownWithoutAction) {
    QObject::connect(&t.countdown, &QTimer::timeout, [&] {
        if (countdown.secondsLeft() == 20 && window.isVisible()) {
            window.stopActionButton->click();
        }
    });
    runCountdown(31);
    EXPECT_EQ(ticks, 11);
    EXPECT_TRUE(host.executed.isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(host.panel6.isEmpty());
    EXPECT_TRUE(t.closeTimeLeft.isActive());
}

}  // namespace
}  // namespace halvane
