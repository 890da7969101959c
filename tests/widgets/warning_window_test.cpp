#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "schedulers/warning_window.h"
#include "support/engine_fixture.h"
#include "support/thread_activity.h"
#include "widgets/live_label.h"
#include "widgets/seconds_bar.h"

namespace halvane {
namespace {

using testing::FakeClocks;

// Runs `inside` once the window's modal loop is running.
void whenOpen(WarningWindow& window, std::function<void()> inside) {
    QTimer::singleShot(0, &window, [&window, inside = std::move(inside)] {
        ASSERT_TRUE(window.isVisible());
        inside();
    });
}

// The designed 360 x 145, or more where the sentence needs it in the font at hand (the fonts
// under Wine are wider than Linux's).
QSize designedOrNeeded(const WarningWindow& window) {
    return window.layout()->totalMinimumSize().expandedTo(QSize(360, 145));
}

TEST(WarningWindow, Layout) {
    WarningWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Warning!"));
    EXPECT_EQ(window.size(), designedOrNeeded(window));
    EXPECT_EQ(window.findChild<QGroupBox*>("warningGroup")->title(), QStringLiteral("Warning!"));
    EXPECT_EQ(window.secondsLabel->text(), QStringLiteral("Action will be executed in 30 seconds"));
    EXPECT_EQ(window.secondsBar->minimum(), 0);
    EXPECT_EQ(window.secondsBar->maximum(), 31);
    EXPECT_EQ(window.secondsBar->value(), 31);
    EXPECT_EQ(window.runNowButton->text(), QStringLiteral("Run now"));
    EXPECT_EQ(window.stopActionButton->text(), QStringLiteral("Stop action"));
    // A fixed frame with a close box only.
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    for (QPushButton* b : {window.runNowButton, window.stopActionButton}) {
        EXPECT_FALSE(b->isDefault());
        EXPECT_FALSE(b->autoDefault());
    }
    EXPECT_FALSE(window.isVisible());
}

TEST(WarningWindow, ShowsTheTimeLeftItIsToldAndIgnoresEnterAndEscape) {
    WarningWindow window;
    QStringList seen;
    whenOpen(window, [&] {
        EXPECT_TRUE(window.isModal());
        seen << window.secondsLabel->text();
        EXPECT_EQ(window.secondsBar->value(), 30);
        window.showSecondsLeft(29);
        seen << window.secondsLabel->text();
        EXPECT_EQ(window.secondsBar->value(), 29);
        window.onKeyDelayOver();
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(&window, static_cast<Qt::Key>(key));
            EXPECT_TRUE(window.isVisible()) << key;
        }
        window.showSecondsLeft(1);
        seen << window.secondsLabel->text();
        window.showSecondsLeft(0);
        seen << window.secondsLabel->text();
        EXPECT_EQ(window.secondsBar->value(), 0);
        window.closeModal();
    });
    window.openModal(30);
    EXPECT_EQ(seen,
              (QStringList{
                  "Action will be executed in 30 seconds", "Action will be executed in 29 seconds",
                  "Action will be executed in 1 second", "Action will be executed in 0 seconds"}));
    EXPECT_FALSE(window.isVisible());

    // Opened again later, it starts from the count it is given.
    whenOpen(window, [&] {
        EXPECT_EQ(window.secondsShown(), 30);
        EXPECT_TRUE(window.runNowButton->isEnabled());
        window.closeModal();
    });
    window.openModal(30);
}

// A key on its way as the window appears (Space typed into another program) presses nothing:
// the buttons answer keys once the window has been on screen for a second. Until then the
// window takes no focus either.
TEST(WarningWindow, ItsButtonsAnswerKeysOnlyAfterASecondOnScreen) {
    WarningWindow window;
    int runNow = 0;
    int stops = 0;
    window.setRunNow([&] { ++runNow; });
    window.setStopAction([&] { ++stops; });
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select};
    for (QPushButton* button : {window.runNowButton, window.stopActionButton}) {
        for (Qt::Key key : keys) {
            SCOPED_TRACE(::testing::Message() << button->text().toStdString() << ", key " << key);
            whenOpen(window, [&] {
                EXPECT_TRUE(window.keyDelayTimer->isActive());
                EXPECT_EQ(window.keyDelayTimer->interval(), 1000);
                EXPECT_TRUE(window.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
                EXPECT_FALSE(window.keysAnswered());
                button->setFocus();
                QTest::keyClick(button, key);
                QTest::keyPress(button, key);  // held across the end of the second
                window.onKeyDelayOver();
                QTest::keyRelease(button, key);
                EXPECT_EQ(runNow + stops, 0);
                EXPECT_TRUE(window.isVisible());
                window.closeModal();
            });
            window.openModal(30);
        }
    }
    // A second later: Space presses the button with the focus, and the window may take the
    // focus now.
    whenOpen(window, [&] {
        window.onKeyDelayOver();
        EXPECT_FALSE(window.keyDelayTimer->isActive());
        EXPECT_FALSE(window.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
        window.runNowButton->setFocus();
        QTest::keyClick(window.runNowButton, Qt::Key_Space);
        EXPECT_EQ(runNow, 1);
        window.stopActionButton->setFocus();
        QTest::keyClick(window.stopActionButton, Qt::Key_Space);
        EXPECT_EQ(stops, 1);
    });
    window.openModal(30);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.keysAnswered());

    // The delay starts again with every showing, and runs out by itself.
    window.keyDelayTimer->setInterval(20);
    whenOpen(window, [&] {
        EXPECT_FALSE(window.keysAnswered());
        EXPECT_TRUE(window.windowHandle()->flags() & Qt::WindowDoesNotAcceptFocus);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.keysAnswered(); }, 5000));
        window.closeModal();
    });
    window.openModal(30);
}

TEST(WarningWindow, IsAnAlertOnTheAccessibilityBus) {
    WarningWindow window;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::AlertMessage);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Warning!"));
    // The accessibility bus's action on a button is a click: it acts at once.
    int runNow = 0;
    window.setRunNow([&] { ++runNow; });
    whenOpen(window, [&] {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.runNowButton);
        ASSERT_NE(button->actionInterface(), nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(QTest::qWaitFor([&] { return runNow == 1; }, 5000));
        window.closeModal();
    });
    window.openModal(30);
}

// A larger font makes the window grow: the sentence, the bar and the buttons keep their whole
// size.
TEST(WarningWindow, GrowsWithTheFont) {
    const QFont usual = QApplication::font();
    struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{usual};
    auto fits = [](WarningWindow& window) {
        window.show();
        QApplication::processEvents();  // the layout runs
        for (QWidget* w : std::initializer_list<QWidget*>{window.secondsLabel, window.runNowButton,
                                                          window.stopActionButton}) {
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
            EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
            const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
            EXPECT_TRUE(window.rect().contains(inWindow)) << w->objectName().toStdString();
        }
    };
    QFont large = usual;
    large.setPointSizeF(usual.pointSizeF() * 2);
    const QSize usualSize = designedOrNeeded(WarningWindow());

    QApplication::setFont(large);
    WarningWindow grown;
    EXPECT_GT(grown.width(), usualSize.width());
    EXPECT_GT(grown.height(), usualSize.height());
    fits(grown);

    QApplication::setFont(usual);
    WarningWindow window;
    EXPECT_EQ(window.size(), designedOrNeeded(window));
    fits(window);
    window.hide();
    const int usualWidth = window.width();
    window.setFont(large);  // a font changed while the program runs
    EXPECT_GT(window.width(), usualWidth);
    fits(window);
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
    // The real window, with its opening and return recorded.
    struct LoggedWarning final : WarningOperations {
        WarningWindow& window;
        QTimer& trigger;
        QStringList& order;
        LoggedWarning(WarningWindow& w, QTimer& t, QStringList& o)
            : window(w), trigger(t), order(o) {}
        void openModal(int seconds) override {
            order << "open";
            trigger.start(5);  // the tick planned a second of real time: the test goes faster
            window.openModal(seconds);
            order << "returned";
        }
        void closeModal() override { window.closeModal(); }
        void showSecondsLeft(int seconds) override { window.showSecondsLeft(seconds); }
    };
    // Records whether the window still shows as the action is carried out.
    struct Carrier final : ActionCarrier {
        WarningWindow& window;
        QStringList& order;
        QStringList executed;
        Carrier(WarningWindow& w, QStringList& o) : window(w), order(o) {}
        std::optional<platform::PowerVerdict> refusal(ActionKind) override { return {}; }
        void execute(ActionKind kind, bool force) override {
            order << (window.isVisible() ? "execute while shown" : "execute");
            executed << QStringLiteral("%1:%2").arg(int(kind)).arg(force);
        }
    };

    WarningWindow window;
    QStringList order;
    FakeClocks clocks;
    Carrier carrier{window, order};
    TriggerEngine engine{carrier, clocks.triggerClocks()};
    QTimer& ticker = engine.trigger(TriggerKind::Countdown).timer();
    LoggedWarning warning{window, ticker, order};
    testing::EngineRecorder seen{engine};
    int ticks = 0;

    void SetUp() override {
        engine.setWarning(&warning);
        // Each tick stands for a second, and the next comes 5 ms later: at the timeout, before
        // the engine's tick (which comes through the event queue), and after it.
        QObject::connect(&ticker, &QTimer::timeout, &window, [this] {
            ++ticks;
            clocks.pass(1000);
        });
        QObject::connect(
            &ticker, &QTimer::timeout, &window,
            [this] {
                if (ticker.isActive()) {
                    ticker.start(5);
                }
            },
            Qt::QueuedConnection);
        window.setRunNow([this] { engine.requestRunNow(); });
        window.setStopAction([this] { engine.stopAll(); });
    }
    int secondsLeft() const { return engine.countdown().secondsLeft(); }

    // Starts a countdown of `seconds` and runs the event loop until it has stopped.
    void runCountdown(int seconds) {
        ASSERT_FALSE(engine.arm(Arming::countdown(seconds, ActionKind::PowerOff)));
        ticker.start(5);
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!ticker.isActive()) {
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
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { shownDuringTicks += window.isVisible() ? 1 : 0; });
    runCountdown(31);
    EXPECT_EQ(ticks, 31);             // opened on the first tick, fired on the 31st
    EXPECT_EQ(shownDuringTicks, 30);  // the ticks for 29 .. 0 ran inside the window
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    // The modal loop is told to end before the action, and the opener returns after it.
    EXPECT_EQ(order, (QStringList{"open", "execute", "returned"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(seen.panel7.isEmpty());
}

TEST_F(NestedWarningFixture, ClosingItEarlyDoesNotStopTheAction) {
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (secondsLeft() == 27 && window.isVisible()) {
            window.close();  // the close box
        }
    });
    runCountdown(31);
    EXPECT_EQ(ticks, 31);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_EQ(order, (QStringList{"open", "returned", "execute"}));
}

TEST_F(NestedWarningFixture, RunNowFiresAtTheNextTick) {
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (secondsLeft() == 24 && window.isVisible()) {
            window.runNowButton->click();  // as the second that leaves 24 begins
        }
    });
    runCountdown(31);
    EXPECT_EQ(ticks, 7);  // 30 (opens), 29 .. 25, then Run now: the tick for 24 fires
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NestedWarningFixture, StopActionEndsTheCountdownWithoutAction) {
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (secondsLeft() == 20 && window.isVisible()) {
            window.stopActionButton->click();
        }
    });
    runCountdown(31);
    EXPECT_EQ(ticks, 11);
    EXPECT_TRUE(carrier.executed.isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(seen.panel6.isEmpty());
    EXPECT_EQ(seen.stops, QList<bool>{true});  // the time-left window follows the Stop
}

// Thirty seconds of the warning cost one repaint a second of what changed, drawn on the main
// thread: the raster engine hands large fills (a style's striped progress bar, a tall clipped
// background) to a pool of threads, and every second would wake them.
TEST_F(NestedWarningFixture, NoThreadButTheMainOneIsWokenWhileItIsOpen) {
    const auto before = testing::ThreadActivity::now();
    if (!before) {
        GTEST_SKIP() << "the system does not tell how often each thread ran";
    }
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } barPaints, sentencePaints;
    window.secondsBar->installEventFilter(&barPaints);
    window.secondsLabel->installEventFilter(&sentencePaints);

    runCountdown(31);
    const auto after = testing::ThreadActivity::now();
    ASSERT_TRUE(after);
    EXPECT_EQ(carrier.executed, QStringList{"0:1"});
    // The window was on screen and repainted what changed each second.
    EXPECT_GE(barPaints.paints, 30);
    EXPECT_GE(sentencePaints.paints, 30);
    EXPECT_EQ(after->othersWokenSince(*before).join(QStringLiteral(", ")).toStdString(), "");
}

}  // namespace
}  // namespace halvane
