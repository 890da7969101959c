// The About window: layout, the credits drawn from the tick's position, both ways of showing it,
// every way of hiding it, and its two links.
#include "dialogs/about_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/wrapped_link.h"
#include "widgets/picture_button.h"

namespace halvane {
namespace {

// Two addresses for the window under test; the icon is expected to open `home` and the contact
// link `contact`, exactly as given here.
const MakerSite kSite{QStringLiteral("https://home.example/"),
                      QStringLiteral("https://home.example/contact.html")};

// Each test gets a fresh window whose open-address callback appends to `opened`, so the tests can
// check which addresses the window asked for and in what order.
struct AboutWindowTest : ::testing::Test {
    QStringList opened;
    AboutWindow window{kSite, [this](const QString& address) { opened << address; }};

    // Hiding after each test keeps a shown or scrolling window from lingering into the next one.
    void TearDown() override { window.hide(); }

    // Rows of the credits strip (x 58..191) that hold light text pixels.
    QList<int> litRows() {
        // The widget is rendered into an image, then each row is scanned; the result is ascending
        // and empty when no light text is drawn.
        const QImage image = window.grab().toImage();
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            // The scan stays two pixels inside each edge of the strip.
            for (int x = 60; x < 190; ++x) {
                // Only pixels with a grey level above 200 of 255 count as text.
                if (qGray(image.pixel(x, y)) > 200) {
                    rows << y;
                    // Stopping at the first lit pixel lists each row once, however many of its
                    // pixels are lit.
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(AboutWindowTest, Layout) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(window.height(), 124);
    EXPECT_GE(window.width(), 243);
    // Equal minimum and maximum sizes fix the window's size, while only the width is allowed to
    // vary from layout to layout.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.iconButton()->geometry(), QRect(12, 11, 32, 32));
    EXPECT_EQ(window.iconButton()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(window.okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(window.okButton()->geometry(), QRect(12, 91, 33, 31));
    EXPECT_TRUE(window.okButton()->isDefault());
    EXPECT_EQ(window.contactLink()->text(),
              QStringLiteral("Support Email: for comments, bugs, or any questions "));
    // The link's top-left corner mapped into the window's coordinates.
    EXPECT_EQ(window.contactLink()->mapTo(&window, QPoint(0, 0)), QPoint(195, 10));
    EXPECT_EQ(window.contactLink()->cursor().shape(), Qt::PointingHandCursor);
    // Scrolling runs at 60 ms per tick, and nothing scrolls before the window is shown.
    EXPECT_EQ(window.scrollTimer()->interval(), 60);
    EXPECT_FALSE(window.scrollTimer()->isActive());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(AboutWindowTest, TheLinkWrapsWithinItsStripAndTakesClicksOnItsTextOnly) {
    WrappedLink* link = window.contactLink();
    window.show();
    const QRect text = link->textRect();
    // Under Wine the window tests have only a substitute font, wider than any desktop's.
    if (QGuiApplication::platformName() != QLatin1String("minimal")) {
        EXPECT_TRUE(link->rect().contains(text)) << "the text fits the strip";
    }
    // Taller than two lines of the link's font means at least three lines of wrapped text.
    EXPECT_GT(text.height(), QFontMetrics(link->font()).height() * 2) << "it wraps";
    // The widget's bottom-right corner lies inside the link but below its wrapped text, so it must
    // open nothing.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 1, link->height() - 1));
    EXPECT_TRUE(opened.isEmpty()) << "below the text";
    QTest::mouseClick(link, Qt::LeftButton, {}, text.topLeft() + QPoint(2, 2));
    EXPECT_EQ(opened, QStringList{kSite.contact});
}

// `click()` fires without any mouse position, and `opened` keeps the order of the two clicks.
TEST_F(AboutWindowTest, IconOpensTheHomePageAndTheLinkTheContactPageWithoutQuery) {
    window.iconButton()->click();
    window.contactLink()->click();
    EXPECT_EQ(opened, (QStringList{kSite.home, kSite.contact}));
}

TEST_F(AboutWindowTest, LinkHoverColours) {
    WrappedLink* link = window.contactLink();
    EXPECT_EQ(link->currentColor(), QColor(0, 0, 255));
    EXPECT_FALSE(link->underlined());
    // Local, scene and global positions all at (2, 2), inside the link.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->currentColor(), QColor(0, 128, 0));
    EXPECT_TRUE(link->underlined());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->currentColor(), QColor(0, 0, 255));
    EXPECT_FALSE(link->underlined());
}

TEST_F(AboutWindowTest, CreditsAreDrawnFromTheLastTicksPosition) {
    window.showNonModal();
    ASSERT_TRUE(window.scrollTimer()->isActive());
    EXPECT_TRUE(litRows().isEmpty()) << "nothing before the first tick";

    // The first tick takes the position from 380 to 379, and the first row is placed at y = 119.
    window.onScrollTick();
    EXPECT_EQ(window.credits().creditsPosition(), 379);
    ASSERT_TRUE(window.frame());
    EXPECT_EQ(window.frame()->front().y, 119);

    // Thirty ticks in all give 380 − 30 = 350; the row's y drops with it, 119 − 29 = 90.
    for (int i = 0; i < 29; ++i) {
        window.onScrollTick();
    }
    // Position 350: row 1 at y = 90, the rows below it out of view.
    ASSERT_EQ(window.frame()->front().y, 90);
    const QList<int> rows = litRows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_GE(rows.front(), 90);
    // The first lit row must fall within 13 pixels of the row's y, so the text is drawn where the
    // frame says.
    EXPECT_LT(rows.front(), 90 + 13);

    // The side strips stay clear: the text passes behind them.
    const QImage image = window.grab().toImage();
    // Column 50 lies left of the credits strip and `width() - 2` at the right edge; every pixel
    // there in the lit rows must be the plain button face.
    const QColor face = window.palette().color(QPalette::Button);
    for (int y = 90; y < 124; ++y) {
        EXPECT_EQ(QColor(image.pixel(50, y)), face) << y;
        EXPECT_EQ(QColor(image.pixel(window.width() - 2, y)), face) << y;
    }
}

TEST_F(AboutWindowTest, EveryWayOfHidingStartsTheNextShowingFromTheBottom) {
    const std::function<void()> hides[] = {
        [this] { window.okButton()->click(); },
        [this] { window.close(); },  // the title bar's close box
        [this] { QTest::keyClick(&window, Qt::Key_Escape); },
    };
    for (const auto& hide : hides) {
        window.showNonModal();
        // A hundred ticks take the position to 280, so finding 380 after the hide shows it was
        // reset.
        for (int i = 0; i < 100; ++i) {
            window.onScrollTick();
        }
        hide();
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.scrollTimer()->isActive());
        EXPECT_EQ(window.credits().creditsPosition(), 380);
        EXPECT_FALSE(window.frame());
        window.showNonModal();
        window.onScrollTick();
        EXPECT_EQ(window.frame()->front().y, 119);
        // Hidden again so the next way of hiding starts from a hidden window.
        window.hide();
    }
}

TEST_F(AboutWindowTest, ShowingAgainFromTheMenuChangesNothing) {
    window.showNonModal();
    window.onScrollTick();
    window.onScrollTick();
    // Two ticks left the position at 378; a second showing while visible must not reset it to 380.
    window.showNonModal();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.credits().creditsPosition(), 378);
}

TEST_F(AboutWindowTest, ModalShowingScrollsInsideAndEndsWithOk) {
    bool checked = false;
    // The zero-delay callback runs inside the modal loop that `showModal` enters; clicking OK
    // there ends that loop, and `checked` proves it ran before `showModal` returned.
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isModal());
        EXPECT_TRUE(window.scrollTimer()->isActive());
        checked = true;
        window.okButton()->click();
    });
    window.showModal();
    EXPECT_TRUE(checked);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.scrollTimer()->isActive());
    EXPECT_EQ(window.credits().creditsPosition(), 380);
}

TEST_F(AboutWindowTest, AskingForTheModalWindowWhileItIsOpenBringsItToTheFront) {
    window.showNonModal();
    window.onScrollTick();
    // With the window already shown non-modally, `showModal` neither makes it modal nor restarts
    // the credits.
    window.showModal();  // returns at once, no error box
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.credits().creditsPosition(), 379) << "the cycle goes on";
}

}  // namespace
}  // namespace halvane
