// The main window's timers that lead to an action are precise: a coarse timer may be moved by up
// to a twentieth of its interval to share a wake-up with others, and would let an action run
// early or late.
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

TEST(TriggerTimers, TheTimersThatFireActionsArePrecise) {
    testing::FakePower power;
    testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    MainWindow window{executor, nullptr, nullptr};
    const MainWindowControls& ui = window.controls();
    for (const QTimer* trigger : {ui.countdownTicker, ui.dateTimerTicker, ui.cpuIdleTicker}) {
        EXPECT_EQ(trigger->timerType(), Qt::PreciseTimer) << trigger->objectName().toStdString();
    }
}

}  // namespace
}  // namespace halvane
