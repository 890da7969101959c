#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "app/time_left_follower.h"
#include "schedulers/time_left_window.h"
#include "support/engine_fixture.h"
#include "widgets/live_label.h"

namespace halvane {
namespace {

// Pixels of the client area that differ from the background, in the rectangle text is drawn.
int inkedPixels(TimeLeftWindow& window) {
    const QImage image = window.grab().toImage();
    const QColor background = window.palette().color(QPalette::Window);
    int inked = 0;
    for (int y = 5; y < image.height(); ++y) {
        for (int x = 5; x < image.width(); ++x) {
            inked += image.pixelColor(x, y) != background ? 1 : 0;
        }
    }
    return inked;
}

TEST(TimeLeftWindow, FrameFontAndPlace) {
    const std::pair<QPoint, QPoint> cases[] = {
        {QPoint(0, 0), QPoint(0, 0)},  // first start: the top-left corner
        {QPoint(873, 439), QPoint(873, 439)},
        {QPoint(-20, 15), QPoint(-20, 15)},
    };
    for (const auto& [stored, expected] : cases) {
        TimeLeftWindow window(stored.y(), stored.x());  // top (H), then left (W)
        EXPECT_EQ(window.pos(), expected);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Time left"));
        EXPECT_EQ(window.font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(window.font().pixelSize(), 35);
        EXPECT_FALSE(window.isVisible());
    }
}

// A tool window: a title bar with a close box only; at least the designed 143 x 43, and large
// enough that the digits stand 5 pixels clear of every edge, also with more than two digits of
// hours.
TEST(TimeLeftWindow, AToolWindowWithRoomAroundTheDigits) {
    TimeLeftWindow window(0, 0);
    EXPECT_EQ(window.windowType(), Qt::Tool);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    for (const char* text : {"00:00:00", "23:59:59", "125:00:00", "00:00:07"}) {
        window.drawText(QString::fromLatin1(text));
        const QFontMetrics metrics(window.font());
        const QRect digits(window.timeLabel->pos(),
                           QSize(metrics.horizontalAdvance(QString::fromLatin1(text)),
                                 metrics.ascent() + metrics.descent()));
        EXPECT_GE(window.width(), 143);
        EXPECT_GE(window.height(), 43);
        EXPECT_EQ(digits.topLeft(), QPoint(5, 5));
        EXPECT_TRUE(window.rect().adjusted(5, 5, -5, -5).contains(digits)) << text;
        EXPECT_TRUE(window.timeLabel->geometry().contains(digits)) << text;
    }
}

// On the accessibility bus: a window titled "Time left" whose label reads the time.
TEST(TimeLeftWindow, TheTimeIsALabelOnTheAccessibilityBus) {
    TimeLeftWindow window(0, 0);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Window);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Time left"));
    window.drawText(QStringLiteral("00:59:59"));
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->role(), QAccessible::StaticText);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("00:59:59"));
    window.drawText(QString(45, QLatin1Char(' ')));
    window.drawText(QStringLiteral("00:59:58"));
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("00:59:58"));
}

TEST(TimeLeftWindow, DrawsTheLastTextInLargeDigits) {
    TimeLeftWindow window(0, 0);
    window.showWindow();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(inkedPixels(window), 0);

    // Each trigger draws its eraser first, then the time.
    const QStringList sequences[] = {
        {QString(45, QLatin1Char(' ')), "00:59:59"},               // countdown
        {"72:00:00" + QString(45, QLatin1Char(' ')), "72:00:00"},  // date timer
        {QString(34, QLatin1Char(' ')), "00:09:59"},               // CPU timer
    };
    for (const QStringList& sequence : sequences) {
        for (const QString& text : sequence) {
            window.drawText(text);
        }
        EXPECT_EQ(window.drawnText(), sequence.last());
        // Large digits: they fill a good part of the client area.
        EXPECT_GT(inkedPixels(window), 200) << sequence.last().toStdString();
    }

    window.drawText(QString(45, QLatin1Char(' ')));
    EXPECT_TRUE(window.drawnText().isEmpty());
    EXPECT_EQ(inkedPixels(window), 0);
}

TEST(TimeLeftWindow, DrawingWhileHiddenIsKeptForTheNextShow) {
    TimeLeftWindow window(0, 0);
    window.drawText(QStringLiteral("00:00:05"));
    EXPECT_FALSE(window.isVisible());
    window.showWindow();
    EXPECT_EQ(window.drawnText(), QStringLiteral("00:00:05"));
}

TEST(TimeLeftWindow, ClosingOnlyHides) {
    TimeLeftWindow window(30, 40);
    window.showWindow();
    window.move(200, 100);  // moved by the user
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    window.showWindow();
    EXPECT_EQ(window.pos(), QPoint(200, 100));  // reopens where it was left
    window.closeWindow();
    EXPECT_FALSE(window.isVisible());
}

// The window follows the engine: shown by an arming with "Display the left time." ticked,
// written at every tick of the trigger shown first, closed 1500 ms after a Stop unless something
// is armed again meanwhile; a firing leaves it showing 00:00:00.
TEST(TimeLeftWindow, FollowsTheEngine) {
    testing::EngineFixture f;
    TimeLeftWindow window(0, 0);
    TimeLeftFollower follower(f.engine, window);
    ASSERT_FALSE(f.engine.arm(Arming::countdown(60, ActionKind::Suspend)));
    EXPECT_FALSE(window.isVisible()) << "the option is off";
    f.engine.setOptions({true, true, true});
    ASSERT_FALSE(f.engine.arm(Arming::countdown(2, ActionKind::Suspend)));
    EXPECT_TRUE(window.isVisible());
    f.tick(TriggerKind::Countdown);
    EXPECT_EQ(window.drawnText(), QStringLiteral("00:00:01"));
    f.tick(TriggerKind::Countdown);
    EXPECT_EQ(window.drawnText(), QStringLiteral("00:00:00"));
    EXPECT_TRUE(window.isVisible()) << "a firing leaves it";
    EXPECT_FALSE(follower.closeTimer().isActive());

    f.engine.stopAll();
    EXPECT_TRUE(follower.closeTimer().isActive());
    EXPECT_EQ(follower.closeTimer().interval(), 1500);
    ASSERT_FALSE(f.engine.arm(Arming::countdown(60, ActionKind::Suspend)));
    EXPECT_FALSE(follower.closeTimer().isActive()) << "armed again: it stays";
    f.engine.stopAll();
    follower.closeTimer().start(0);  // the 1500 ms go by
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 1000));
}

}  // namespace
}  // namespace halvane
