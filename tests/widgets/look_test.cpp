// The windows in a light and a dark palette and with a larger font: colours derived from the
// palette and readable, and no text cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTabBar>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "dialogs/about_window.h"
#include "dialogs/tip_window.h"
#include "schedulers/alarm_window.h"
#include "support/fake_clocks.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"
#include "support/text_fit.h"
#include "widgets/font_scale.h"
#include "widgets/latch_button.h"
#include "widgets/live_label.h"
#include "widgets/readable_colours.h"

namespace halvane {
namespace {

using testing::expectNoTextCut;
using testing::FakeClocks;
using testing::FakeMessageBox;
using testing::FakePower;

// A dark palette as a desktop's Qt settings give it (qt6ct's "darker" scheme).
QPalette darkPalette() {
    // QPalette's two-colour constructor takes the button and window colours and derives the other
    // roles; the lines after it then set the text, base, highlight and link roles themselves.
    QPalette p(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    p.setColor(QPalette::Highlight, QColor(0x12, 0x60, 0x8A));
    p.setColor(QPalette::HighlightedText, QColor(0xF9, 0xF9, 0xF9));
    p.setColor(QPalette::Link, QColor(0x09, 0x86, 0xD3));
    return p;
}

// The changes of a palette or a font reach the windows through the event queue, and the windows
// lay themselves out again once every control has them.
void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Sets the application's palette or font for one scope, as a desktop's settings change.
class ScopedPalette {
  public:
    // Keeps the palette in force before and restores it on scope exit, so a failing case does not
    // leave later cases or tests with the dark palette.
    explicit ScopedPalette(const QPalette& palette) : old_(QApplication::palette()) {
        QApplication::setPalette(palette);
        settle();
    }
    ~ScopedPalette() {
        QApplication::setPalette(old_);
        settle();
    }

  private:
    QPalette old_;
};

// Changes only the point size of the current application font, keeping its family and style; the
// old font is restored and settled on destruction.
class ScopedFont {
  public:
    explicit ScopedFont(double points) : old_(QApplication::font()) {
        QFont font = old_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        settle();
    }
    ~ScopedFont() {
        QApplication::setFont(old_);
        settle();
    }

  private:
    QFont old_;
};

// Members are built in declaration order: the executor gets existing power and message fakes, the
// engine an existing executor and clocks, the window an engine and settings. ui refers into the
// window's controls and is valid as long as the window lives.
struct Window {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    testing::RecordingSettings settings;
    FakeClocks clocks;
    TriggerEngine engine{executor, clocks.triggerClocks()};
    MainWindow window{engine, &settings};
    MainWindowControls& ui = window.controls();
};

// The average colour of a button's face beside its text.
QColor faceOf(QWidget* button) {
    const QImage image = button->grab().toImage();
    int r = 0, g = 0, b = 0, n = 0;
    // Averages an 8-pixel wide strip, x from 4 to 11, over the middle third of the height; for the
    // 24-pixel buttons below that is rows 8 to 15, 64 pixels in all. The button needs to be at
    // least 12 pixels wide.
    for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
        for (int x = 4; x < 12; ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
            ++n;
        }
    }
    return QColor(r / n, g / n, b / n);
}

TEST(Look, ColoursFollowALightAndADarkPaletteAndStayReadable) {
    struct Case {
        const char* palette;
        QPalette colours;
        bool dark;
    };
    // The style's standard palette as the light case, darkPalette as the dark one; dark picks
    // which set of expectations applies.
    const Case cases[] = {
        {"light", QApplication::style()->standardPalette(), false},
        {"dark", darkPalette(), true},
    };
    Window w;  // made before the palette changes: it follows them as they come
    SideBar& side = *w.ui.sideBar;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.palette);
        // The palette applies for this case only and is restored before the next one.
        const ScopedPalette scoped(c.colours);
        const SideBarColours& colours = side.colours();
        const LinkButton* link = side.quickStartLinks[0];
        const LinkButton* header = side.helpHeader;
        if (!c.dark) {
            // The side bar's own look, unchanged.
            EXPECT_EQ(link->shownColour(), QColor(0, 107, 215));
            EXPECT_EQ(colours.linkHover, QColor(98, 176, 255));
            EXPECT_EQ(header->shownColour(), QColor(0, 107, 215));
            EXPECT_EQ(colours.background, QColor(0xEE, 0xF3, 0xFB));
            EXPECT_EQ(colours.body, QColor(0xF7, 0xFA, 0xFF));
            EXPECT_EQ(colours.header, QColor(0xD6, 0xE4, 0xF7));
        } else {
            // For the dark palette no exact colours are fixed: the checks are contrast ratios of
            // at least kReadableContrast, and that hovering still changes the link's colour.
            EXPECT_TRUE(isDarkPalette(side.palette()));
            EXPECT_GE(contrastRatio(link->shownColour(), colours.body), kReadableContrast);
            EXPECT_GE(contrastRatio(colours.linkHover, colours.body), kReadableContrast);
            EXPECT_NE(colours.linkHover, colours.link);
            EXPECT_GE(contrastRatio(header->shownColour(), colours.header), kReadableContrast);
            // The side bar and the help body take their window colours from colours(), so what is
            // painted matches what it reports.
            EXPECT_EQ(side.palette().color(QPalette::Window), colours.background);
            EXPECT_EQ(side.helpBody->palette().color(QPalette::Window), colours.body);
        }
        // The arrows show on their header in both.
        EXPECT_GE(contrastRatio(side.helpExpandedArrow->palette().color(QPalette::WindowText),
                                colours.header),
                  kReadableContrast);

        // A hint beside a hotkey field reads on the tab.
        w.ui.optionsTab->showHotkeyNotice(0, QStringLiteral("Hold Ctrl"), true);
        const QLabel* hint = w.ui.optionsTab->hotkeyNotices[0];
        EXPECT_GE(contrastRatio(hint->palette().color(QPalette::WindowText),
                                w.ui.optionsTab->palette().color(QPalette::Window)),
                  kReadableContrast);

        // The held one of Start and Stop stands apart from the other, its text readable.
        LatchButton* held = static_cast<LatchButton*>(w.ui.countdownTab->stop);
        LatchButton* free = static_cast<LatchButton*>(w.ui.countdownTab->start);
        // One size for both buttons so the sampled strips cover the same spot.
        held->resize(80, 24);
        free->resize(80, 24);
        ASSERT_TRUE(held->isChecked());
        const QColor heldFace = faceOf(held);
        const QColor freeFace = faceOf(free);
        // Sum of the per-channel differences; it must reach 60, for example a step of 20 in each
        // of red, green and blue.
        const int apart = std::abs(heldFace.red() - freeFace.red()) +
                          std::abs(heldFace.green() - freeFace.green()) +
                          std::abs(heldFace.blue() - freeFace.blue());
        EXPECT_GE(apart, 60) << heldFace.name().toStdString() << " "
                             << freeFace.name().toStdString();
        // pressedPalette is also checked on its own, for its button text on its button colour.
        const QPalette pressed = LatchButton::pressedPalette(held->palette());
        EXPECT_GE(
            contrastRatio(pressed.color(QPalette::ButtonText), pressed.color(QPalette::Button)),
            kReadableContrast);
    }
}

TEST(Look, WithALargerFontEveryWindowGrowsAndNoTextIsCut) {
    // 9 points as the reference size, at which the main window keeps 741 by 463, and 15 points, at
    // which the windows must grow.
    for (const double points : {9.0, 15.0}) {
        SCOPED_TRACE(points);
        const ScopedFont font(points);
        // A fresh window per size, made after the font is set; the last test covers a window that
        // already exists.
        Window w;
        MainWindow& main = w.window;
        main.show();
        settle();
        // Each tab is made current and given an event pass before the check, so the check covers
        // every tab's controls.
        for (int tab = 0; tab < w.ui.tabs->count(); ++tab) {
            w.ui.tabs->setCurrentIndex(tab);
            QApplication::processEvents();
            expectNoTextCut(main);
        }
        QTabBar* tabs = w.ui.tabs->tabBar();
        // A tab bar narrower than its hint would cut or scroll its tabs.
        EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << "tabs cut or scrolled";
        if (points == 9.0) {
            EXPECT_EQ(main.size(), QSize(741, 463));
        } else {
            EXPECT_GT(main.width(), 741);
            EXPECT_GT(w.ui.sideBar->width(), 175);
            EXPECT_GT(w.ui.statusBar->panels[1]->width(), 75);
        }
        main.hide();

        // The about, tip and alarm windows are checked at each size too.
        AboutWindow about{MakerSite{}, nullptr};
        about.setObjectName(QStringLiteral("about"));
        expectNoTextCut(about);
        TipWindow tip{nullptr, 0};
        expectNoTextCut(tip);
        testing::FakeSound sound;
        AlarmWindow alarm{&sound, [] { return QString(); }, nullptr};
        expectNoTextCut(alarm);
        // At 15 points each secondary window must exceed a fixed bound in one dimension.
        if (points > 9.0) {
            EXPECT_GT(about.height(), 124);
            EXPECT_GT(tip.width(), 398);
            EXPECT_GT(alarm.width(), 223);
        }
    }
}

TEST(Look, AFontChangeWhileTheWindowsExistLaysThemOutAgain) {
    // Made and shown before the font changes, so the window must react to the change while it
    // exists.
    Window w;
    w.window.show();
    settle();
    {
        const ScopedFont font(15);
        EXPECT_GT(w.window.width(), 741);
        EXPECT_GT(w.ui.sideBar->width(), 175);
        expectNoTextCut(w.window);
    }
    // Once the scope ends the window returns exactly to its 9-point size and side bar width.
    EXPECT_EQ(w.window.size(), QSize(741, 463));
    EXPECT_EQ(w.ui.sideBar->width(), 175);
    w.window.hide();
}

}  // namespace
}  // namespace halvane
