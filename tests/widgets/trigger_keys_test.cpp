// The keyboard on the trigger tabs' Start and Stop: a key that passes by never arms or stops a
// trigger; only Space, Enter and a click press them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "support/fake_clocks.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::FakeMessageBox;
using testing::FakePower;
using testing::RecordingSettings;

// Gives a readable key name for trace and failure messages, such as "Right" for Qt::Key_Right.
std::string keyName(Qt::Key key) {
    return QKeySequence(key).toString().toStdString();
}

// Declaration order matters: the executor needs the fakes, the engine needs the executor and
// clocks, and the window needs the engine and settings; ui refers into the window.
struct TriggerKeysFixture : ::testing::Test {
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    RecordingSettings settings;
    FakeClocks clocks;
    TriggerEngine engine{executor, clocks.triggerClocks()};
    MainWindow window{engine, &settings};
    MainWindowControls& ui = window.controls();

    void SetUp() override {
        window.show();
        window.activateWindow();
        // The window must be active because type() sends keys to the window, which passes them to
        // the focused widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // A date ahead, so that the date tab's Start would arm if anything pressed it.
        ui.dateTimerTab->date->setDate(
            QDateTime::fromMSecsSinceEpoch(clocks.wall.ms).date().addDays(1));
    }

    // The three trigger tabs in a fixed order, which the tests walk one by one.
    std::vector<TriggerTab*> tabs() const {
        return {ui.countdownTab, ui.dateTimerTab, ui.cpuTimerTab};
    }

    // What is armed, and which buttons show pressed.
    QString state() const {
        // The string is compared whole before and after each key, so an arming or a change in any
        // tab's checked button shows as a mismatch.
        QString s;
        for (TriggerKind kind : kAllTriggers) {
            s += engine.isArmed(kind) ? QLatin1Char('R') : QLatin1Char('-');
        }
        s += QLatin1Char(' ');
        for (TriggerTab* tab : tabs()) {
            s += tab->start->isChecked() ? QLatin1Char('S') : QLatin1Char('-');
            s += tab->stop->isChecked() ? QLatin1Char('s') : QLatin1Char('-');
        }
        return s;
    }

    // A key as the keyboard sends it: to the window, which hands it to the focused control.
    void type(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

    // An ASSERT in a helper ends only the helper, so the test goes on after a failed focus change.
    void focusOn(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }
};

TEST_F(TriggerKeysFixture, ArrowKeysOnlyMoveTheFocusBetweenStartAndStop) {
    struct Case {
        const char* name;
        bool countdownArmed;
    };
    // Each pass is run both with nothing armed and with a countdown armed, so an armed trigger's
    // buttons are also checked.
    const Case cases[] = {{"nothing armed", false}, {"a countdown armed", true}};
    const Qt::Key arrows[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down};
    for (const Case& c : cases) {
        for (TriggerTab* tab : tabs()) {
            ui.tabs->setCurrentWidget(tab);
            for (QPushButton* from : {tab->start, tab->stop}) {
                for (Qt::Key key : arrows) {
                    SCOPED_TRACE(::testing::Message()
                                 << c.name << ", " << from->objectName().toStdString() << ", key "
                                 << keyName(key));
                    // The countdown is armed afresh for each key and stopped at the end, so every
                    // iteration starts from the same state.
                    if (c.countdownArmed) {
                        ui.countdownTab->start->click();
                    }
                    const QString before = state();
                    // The first character of state() belongs to the countdown, and here it
                    // confirms that the Start click took.
                    ASSERT_EQ(before[0], c.countdownArmed ? QLatin1Char('R') : QLatin1Char('-'));
                    focusOn(from);
                    type(key);
                    EXPECT_EQ(state(), before);
                    QPushButton* other = from == tab->start ? tab->stop : tab->start;
                    // Because each tab has only these two buttons, every one of the four arrows
                    // moves the focus to the other button in either direction.
                    EXPECT_EQ(QApplication::focusWidget(), other);
                    // and back: still nothing pressed
                    type(key);
                    EXPECT_EQ(state(), before);
                    EXPECT_EQ(QApplication::focusWidget(), from);
                    if (c.countdownArmed) {
                        ui.countdownTab->stop->click();
                    }
                }
            }
        }
    }
    // No key reached the power fake, so nothing was carried out.
    EXPECT_TRUE(power.effects().isEmpty());
    // The Starts this test clicked itself, and no more: 3 tabs, 2 buttons, 4 keys.
    EXPECT_EQ(settings.calls.filter(QStringLiteral("saveOnStart")).size(), 3 * 2 * 4);
}

TEST_F(TriggerKeysFixture, SpaceAndEnterPressStartAndStop) {
    // Key_Return is the main keyboard's key and Key_Enter is the keypad's, so both are tried.
    const Qt::Key presses[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (TriggerTab* tab : tabs()) {
        ui.tabs->setCurrentWidget(tab);
        for (Qt::Key key : presses) {
            SCOPED_TRACE(::testing::Message()
                         << tab->start->objectName().toStdString() << ", key " << keyName(key));
            focusOn(tab->start);
            type(key);
            EXPECT_TRUE(tab->start->isChecked());
            EXPECT_FALSE(tab->stop->isChecked());
            // The test does not tie a tab to its trigger kind, so any armed trigger passes; the
            // date tab can arm only because SetUp set a date for tomorrow.
            EXPECT_TRUE(engine.isArmed(TriggerKind::Countdown) ||
                        engine.isArmed(TriggerKind::Date) || engine.isArmed(TriggerKind::CpuIdle));
            // Pressed again, the pressed Start stays pressed (and starts over).
            type(key);
            EXPECT_TRUE(tab->start->isChecked());

            // Stop is also pressed by key, which must disarm everything and leave the next key
            // starting from nothing armed.
            focusOn(tab->stop);
            type(key);
            EXPECT_TRUE(tab->stop->isChecked());
            EXPECT_FALSE(tab->start->isChecked());
            EXPECT_FALSE(engine.isArmed(TriggerKind::Countdown) ||
                         engine.isArmed(TriggerKind::Date) || engine.isArmed(TriggerKind::CpuIdle));
        }
    }
    EXPECT_TRUE(power.effects().isEmpty());
}

TEST_F(TriggerKeysFixture, TabReachesStopAfterStartOnEveryTab) {
    for (TriggerTab* tab : tabs()) {
        SCOPED_TRACE(tab->start->objectName().toStdString());
        ui.tabs->setCurrentWidget(tab);
        for (bool armed : {false, true}) {
            if (armed) {
                ui.countdownTab->start->click();
            }
            focusOn(tab->start);
            type(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), tab->stop);
            type(Qt::Key_Backtab);
            EXPECT_EQ(QApplication::focusWidget(), tab->start);
            // Moving the focus with Tab leaves the countdown armed or unarmed, just as it was.
            EXPECT_EQ(engine.isArmed(TriggerKind::Countdown), armed);
            // Stop is clicked even when nothing was armed, so every pass begins unarmed.
            ui.countdownTab->stop->click();
        }
    }
}

TEST_F(TriggerKeysFixture, EnterPressesApplyWithTheFocus) {
    ui.tabs->setCurrentWidget(ui.optionsTab);
    focusOn(ui.applyButton);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // The calls are cleared for each key, so each one must cause exactly one apply on its own.
        settings.calls.clear();
        type(key);
        EXPECT_EQ(settings.calls.filter(QStringLiteral("apply")).size(), 1) << keyName(key);
    }
}

}  // namespace
}  // namespace halvane
