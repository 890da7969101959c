/*
 * Tests the alarm window: its fixed layout, the path from `startAlarmClock` through a one-second
 * show delay to a visible window on top, the clock frames swapping on each blink tick, and every
 * way of turning it off stopping the sound, the blinking and all timers. The fixture passes a fake
 * sound and a fake window stacking so the calls they record can be checked. Timers are never
 * waited for; their slots (`onShowDelayTimeout`, `onBlinkTick`) are called by hand. The last test
 * reaches the same window through the application's executor.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/application.h"
#include "app/main_window.h"
#include "schedulers/alarm_window.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using testing::FakeMessageBox;
using testing::FakePower;
using testing::FakeSound;
using testing::FakeWindowStacking;

// The icon is drawn at the glyph size and both helpers convert to one format, so image equality
// compares pixels rather than formats.
QImage imageOf(const QIcon& icon) {
    return icon.pixmap(QSize(22, 21)).toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage imageOf(const QLabel* label) {
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

struct AlarmFixture : ::testing::Test {
    FakeSound sound;
    FakeWindowStacking stacking;
    AlarmWindow window{&sound, [] { return QString(); }, &stacking};

    // The alarm as a trigger starts it, up to the window being shown.
    void ring() {
        // An ASSERT failure here returns only from this helper, not from the calling test.
        window.startAlarmClock();
        ASSERT_TRUE(window.showDelayTimer->isActive());
        window.onShowDelayTimeout();
        ASSERT_TRUE(window.isVisible());
    }
    // Which frame the two clocks show: 'A', 'B', or '?' when they disagree.
    char frame() const {
        // `isHidden` reports the widget's own hide flag, so the frame reads the same before the
        // window is shown; a mixed state gives '?', which also catches the two clocks falling out
        // of step.
        const bool a = !window.leftClockQuiet->isHidden() && !window.rightClockQuiet->isHidden() &&
                       window.leftClockRinging->isHidden() && window.rightClockRinging->isHidden();
        const bool b = window.leftClockQuiet->isHidden() && window.rightClockQuiet->isHidden() &&
                       !window.leftClockRinging->isHidden() &&
                       !window.rightClockRinging->isHidden();
        return a ? 'A' : b ? 'B' : '?';
    }
    void TearDown() override { window.hide(); }
};

TEST_F(AlarmFixture, Layout) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Halvane Alarm clock"));
    EXPECT_EQ(window.minimumSize(), QSize(223, 96));
    EXPECT_EQ(window.maximumSize(), QSize(223, 96));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(QFontInfo(window.font()).pixelSize(), 11);  // at the reference font
    EXPECT_EQ(window.messageLabel->text(), QStringLiteral("Turn off Alarm clock."));
    EXPECT_EQ(window.messageLabel->pos(), QPoint(64, 16));
    EXPECT_LE(window.messageLabel->geometry().right(), 223) << "the text runs out of the window";
    // Each picture label, where it sits and whether it shows at rest: of the six, only the two
    // quiet clocks show, and the two glyphs share one spot.
    const std::tuple<QLabel*, QRect, bool> pictures[] = {
        {window.leftClockQuiet, QRect(8, 8, 32, 32), true},
        {window.leftClockRinging, QRect(8, 8, 32, 32), false},
        {window.rightClockQuiet, QRect(184, 8, 32, 32), true},
        {window.rightClockRinging, QRect(184, 8, 32, 32), false},
        {window.pressedGlyph, QRect(40, 54, 22, 21), false},
        {window.restingGlyph, QRect(40, 54, 22, 21), false},
    };
    for (const auto& [label, geometry, shown] : pictures) {
        EXPECT_EQ(label->geometry(), geometry) << label->objectName().toStdString();
        EXPECT_EQ(!label->isHidden(), shown) << label->objectName().toStdString();
        // Hidden labels must still hold pictures, since the glyph images are the reference for the
        // button's icon.
        EXPECT_FALSE(label->pixmap().isNull()) << label->objectName().toStdString();
    }
    // Both clocks are the same picture; the two frames and the two glyphs differ.
    EXPECT_EQ(imageOf(window.leftClockQuiet), imageOf(window.rightClockQuiet));
    EXPECT_EQ(imageOf(window.leftClockRinging), imageOf(window.rightClockRinging));
    EXPECT_NE(imageOf(window.leftClockQuiet), imageOf(window.leftClockRinging));
    EXPECT_NE(imageOf(window.pressedGlyph), imageOf(window.restingGlyph));
    EXPECT_EQ(window.turnOffButton->text(), QStringLiteral("Turn off"));
    EXPECT_EQ(window.turnOffButton->geometry(), QRect(71, 51, 80, 27));
    EXPECT_EQ(window.hiddenTurnOffButton->text(), QStringLiteral("Turn off"));
    // Placed at or below the window's height, the button would lie outside the window even if
    // shown.
    EXPECT_GE(window.hiddenTurnOffButton->y(), window.height())
        << "the second button must stay unseen";
    // Unseen, it is no stop of the Tab key and no object a screen reader meets.
    EXPECT_TRUE(window.hiddenTurnOffButton->isHidden());
    EXPECT_EQ(window.hiddenTurnOffButton->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.blinkTimer->interval(), 500);
    EXPECT_FALSE(window.blinkTimer->isActive());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AlarmFixture, StartRingsAndShowsTheBlinkingWindowOnTopASecondLater) {
    // The sound starts at once, while the window waits on its one-second delay timer.
    window.startAlarmClock();
    EXPECT_EQ(sound.calls.last(), QStringLiteral("play :/alarm/alarm.wav"));
    EXPECT_FALSE(window.isVisible()) << "the window comes a second after the sound";
    EXPECT_FALSE(window.blinkTimer->isActive()) << "blinking where nobody sees it";
    EXPECT_EQ(window.showDelayTimer->interval(), 1000);
    window.onShowDelayTimeout();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.blinkTimer->isActive());
    // One placement by the stacking fake per showing; the second ring expects 2.
    EXPECT_EQ(stacking.placed, 1);
    EXPECT_EQ(imageOf(window.turnOffButton->icon()), imageOf(window.restingGlyph));
}

TEST_F(AlarmFixture, BlinkFramesAlternateStartingWithTheSecond) {
    // The window shows frame A; the first blink tick gives B, and `blinkCount` counts the ticks.
    ring();
    EXPECT_EQ(frame(), 'A');
    const char expected[] = {'B', 'A', 'B', 'A'};
    for (int i = 0; i < 4; ++i) {
        window.onBlinkTick();
        EXPECT_EQ(window.blinkCount, i + 1);
        EXPECT_EQ(frame(), expected[i]) << "tick " << i + 1;
    }
}

TEST_F(AlarmFixture, TurnOffShowsThePressedGlyphStopsTheSoundAndHides) {
    ring();
    window.onBlinkTick();
    // One blink tick and one sound repeat tick first, so the turn-off has moved state to reset.
    window.sound().repeatTick();
    QTest::mousePress(window.turnOffButton, Qt::LeftButton);
    EXPECT_EQ(imageOf(window.turnOffButton->icon()), imageOf(window.pressedGlyph));
    // Cleared after the press, so only the release's calls are checked: exactly one "stop".
    sound.calls.clear();
    QTest::mouseRelease(window.turnOffButton, Qt::LeftButton);

    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sound.calls, QStringList{"stop"});
    EXPECT_FALSE(window.sound().ringing());
    EXPECT_EQ(window.sound().plays(), 0);
    EXPECT_EQ(window.blinkCount, 0);
    EXPECT_FALSE(window.blinkTimer->isActive()) << "blinking on while nothing is shown";

    // The next alarm shows the resting glyph again and starts blinking from frame B.
    ring();
    EXPECT_EQ(imageOf(window.turnOffButton->icon()), imageOf(window.restingGlyph));
    EXPECT_EQ(stacking.placed, 2);
    window.onBlinkTick();
    // A count of 1 after one tick shows the count restarted from zero.
    EXPECT_EQ(window.blinkCount, 1);
}

TEST_F(AlarmFixture, TheTitleBarCloseStopsTheAlarmLikeTurnOff) {
    ring();
    window.onBlinkTick();
    sound.calls.clear();
    // `close()` returning true means the close was accepted, and it stops the alarm as Turn off
    // does.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(sound.calls, QStringList{"stop"});
    EXPECT_EQ(window.sound().plays(), 0);
    EXPECT_EQ(window.blinkCount, 0);
    ring();  // shown again later
    EXPECT_TRUE(window.sound().ringing());
}

// On the accessibility bus the ringing window is an alert; the keyboard reaches one "Turn
// off", which has the focus as the window shows.
TEST_F(AlarmFixture, AnAlertWithOneTurnOffInTheTabChain) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::AlertMessage);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Halvane Alarm clock"));
    ring();
    window.activateWindow();
    // Keyboard focus and Tab handling need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QList<QWidget*> stops;
    QWidget* w = window.turnOffButton;
    w->setFocus(Qt::TabFocusReason);
    // The focus widget is recorded before each of five Tab presses; every one must be
    // `turnOffButton`, so Tab never moves elsewhere.
    for (int i = 0; i < 5; ++i) {
        stops << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QWidget* stop : stops) {
        EXPECT_EQ(stop, window.turnOffButton);
    }
}

TEST_F(AlarmFixture, TheUnseenSecondButtonTurnsOffToo) {
    ring();
    window.hiddenTurnOffButton->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.sound().ringing());
}

TEST_F(AlarmFixture, NothingTicksOnceTheAlarmIsOff) {
    ring();
    window.turnOffAlarm();
    // `findChildren` searches the window's whole tree, and each failure names the timer that is
    // still running.
    for (QTimer* timer : window.findChildren<QTimer*>()) {
        EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    }
    // The sound's repeat timer is checked on its own.
    EXPECT_FALSE(window.sound().repeatTimer().isActive());
}

TEST(AlarmWindowWithoutDevices, RingsSilently) {
    // Built with no sound or stacking passed, the window still shows and hides.
    AlarmWindow window;
    window.startAlarmClock();
    window.onShowDelayTimeout();
    EXPECT_TRUE(window.isVisible());
    window.turnOffAlarm();
    EXPECT_FALSE(window.isVisible());
}

// --- through the program's executor ------------------------------------------------------------

TEST(AlarmThroughTheProgram, TheAlarmActionShowsTheWindowAndTouchesNoPower) {
    platform::Platform platform;
    platform.power = std::make_unique<FakePower>();
    platform.messageBox = std::make_unique<FakeMessageBox>();
    platform.sound = std::make_unique<FakeSound>();
    // The casts hold because the fakes were installed just above.
    auto& power = static_cast<FakePower&>(*platform.power);
    auto& sound = static_cast<FakeSound&>(*platform.sound);
    Application app{platform, nullptr};
    // Stopped so it cannot fire during the test.
    app.mainWindow().controls().applyAfterStartTimer->stop();

    app.executor().execute(ActionKind::AlarmClock, true);
    AlarmWindow& alarm = app.alarmWindow();
    EXPECT_TRUE(alarm.showDelayTimer->isActive());
    EXPECT_EQ(sound.calls.last(), QStringLiteral("play :/alarm/alarm.wav"));
    alarm.onShowDelayTimeout();
    EXPECT_TRUE(alarm.isVisible());
    // The alarm action shows the window and leaves the fake power without any effect.
    EXPECT_TRUE(power.effects().isEmpty());
    alarm.turnOffButton->click();
    EXPECT_FALSE(alarm.isVisible());
    // Every top-level window is hidden so none outlives this test.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
    }
}

}  // namespace
}  // namespace halvane
