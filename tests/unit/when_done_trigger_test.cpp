// The "when done" trigger, through the engine, over fake sources and clocks.
#include <gtest/gtest.h>

#include <limits>

#include "support/engine_fixture.h"
#include "support/fake_activity_sources.h"
#include "support/missed_translations.h"

namespace halvane {
namespace {

using testing::EngineFixture;

constexpr TriggerKind kWhen = TriggerKind::WhenDone;
// The fake counters count bytes, so 50 * kKiB bytes in one second reads as 50 in networkKbps.
constexpr std::uint64_t kKiB = 1024;

// engine, clocks, carrier, load, warning, seen, timer() and armed() are used without being
// declared here, so they come from EngineFixture.
struct WhenDoneFixture : ::testing::Test, EngineFixture {
    testing::FakeProcessWatcher processes;
    testing::FakeNetworkCounters network;
    testing::FakeDiskCounters disks;
    testing::FakeInputIdleness input;
    WhenDoneConditions conditions;

    // Pid 41 is the only "render" process. Pids 42 and 43 share the name "wget", so a condition on
    // that name waits for two processes.
    WhenDoneFixture() {
        processes.running = {{41, QStringLiteral("render"), QStringLiteral("Render 1")},
                             {42, QStringLiteral("wget"), {}},
                             {43, QStringLiteral("wget"), {}}};
        engine.whenDone().setSources({&processes, &network, &disks, &input, &load});
        EngineFixture::engine.setOptions({false, true, false});  // no warning unless a test says
    }

    // Returns nullopt when the arming succeeds, which is why the tests write
    // ASSERT_FALSE(start()).
    std::optional<ArmRefusal> start() {
        return engine.arm(Arming::whenDoneOf(conditions, ActionKind::PowerOff));
    }
    // One second goes by: the counters grow by `bytesPerSecond`, the idleness by a second.
    void second(std::uint64_t networkPerSecond = 0, std::uint64_t diskPerSecond = 0) {
        network.bytes += networkPerSecond;
        disks.bytes += diskPerSecond;
        if (input.idle) {
            *input.idle += 1000;
        }
        clocks.pass(1000);
        engine.tick(kWhen);
    }
    // Seconds of `second()` until the trigger fires or `limit` have gone by; the seconds run.
    int secondsUntilFired(int limit, std::uint64_t networkPerSecond = 0) {
        int n = 0;
        while (armed(kWhen) && n < limit) {
            second(networkPerSecond);
            ++n;
        }
        return n;
    }
    // True only when the carrier recorded exactly one executed action, with that text.
    bool fired() const { return carrier.executed == QStringList{"0:1"}; }
};

// --- what an arming is refused for ---------------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Changes the conditions and the fakes before start(), so that the arming is refused.
    std::function<void(WhenDoneConditions&, testing::FakeInputIdleness&,
                       testing::FakeNetworkCounters&)>
        set;
    ArmRefusal::Reason reason;
    // A substring of the refusal's message, so the check does not depend on the full wording.
    const char* messagePart;
};

class WhenDoneRefusals : public WhenDoneFixture,
                         public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WhenDoneRefusals, NothingIsArmedAndTheMessageSaysWhy) {
    const RefusalCase& c = GetParam();
    c.set(conditions, input, network);
    const auto refusal = start();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->reason, c.reason);
    EXPECT_TRUE(refusal->message().contains(QLatin1String(c.messagePart)))
        << refusal->message().toStdString();
    EXPECT_FALSE(armed(kWhen));
    EXPECT_EQ(processes.watching(), 0U);
    EXPECT_TRUE(carrier.asked.isEmpty());  // refused before the system is asked

    // In another language the message is that language's: it is looked up where it is filed.
    testing::MissedTranslations lookups;
    // This branch runs only when the pseudo-translation installs. missed() then lists every lookup
    // that found no translation, so an empty list means each text of the message is filed where it
    // is looked up.
    if (lookups.install(QStringLiteral(HALVANE_PSEUDO_TRANSLATION))) {
        const auto translated = start();
        ASSERT_TRUE(translated);
        // Called only for its lookups; the text itself is not checked.
        translated->message();
        EXPECT_TRUE(lookups.missed().isEmpty())
            << lookups.missed().values().join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhenDoneRefusals,
    ::testing::Values(RefusalCase{"NoCondition", [](auto&, auto&, auto&) {},
                                  ArmRefusal::Reason::NoCondition, "at least one condition"},
                      RefusalCase{"AProcessThatEnded", [](auto& c, auto&, auto&) { c.pid = 99; },
                                  ArmRefusal::Reason::ProgramNotRunning, "99 is not running"},
                      RefusalCase{"ANameWithNoProcess",
                                  [](auto& c, auto&, auto&) { c.program = QStringLiteral("gone"); },
                                  ArmRefusal::Reason::ProgramNotRunning, "gone is not running"},
                      RefusalCase{"NoInputSource",
                                  [](auto& c, auto& input, auto&) {
                                      c.awayMinutes = 5;
                                      // Setting a reason marks the idle source as unavailable, and
                                      // that reason is shown verbatim in the refusal.
                                      input.reason = QStringLiteral("No idle source here.");
                                  },
                                  ArmRefusal::Reason::ConditionUnavailable, "No idle source here."},
                      RefusalCase{"UnreadableNetwork",
                                  [](auto& c, auto&, auto& network) {
                                      c.networkKbps = 10;
                                      // Only the network counters are made unreadable, and only
                                      // the network condition needs them.
                                      network.readable = false;
                                  },
                                  ArmRefusal::Reason::ConditionUnavailable, "network"}),
    [](const auto& param) { return std::string(param.param.name); });

// --- a program's end --------------------------------------------------------------------------

TEST_F(WhenDoneFixture, AProgramEndAloneWakesNothingUntilItEndsThenFiresAtOnce) {
    conditions.pid = 41;
    ASSERT_FALSE(start());
    EXPECT_TRUE(armed(kWhen));
    EXPECT_FALSE(armed(TriggerKind::CpuIdle));
    // No polling: the timer rests as long as it can, the end wakes it.
    EXPECT_EQ(timer(kWhen).interval(), std::numeric_limits<int>::max());
    EXPECT_EQ(processes.watching(), 1U);
    EXPECT_EQ(engine.whenDone().waitingFor(), QStringLiteral("process 41 to end"));

    // The fake's end notification sets the interval to 0, which asks for a tick at once; the test
    // then runs that tick by hand.
    processes.end(41);
    EXPECT_EQ(timer(kWhen).interval(), 0);  // a tick at once
    engine.tick(kWhen);
    EXPECT_TRUE(fired());
    EXPECT_EQ(processes.watching(), 0U);
}

TEST_F(WhenDoneFixture, ANameWaitsForEveryProcessOfIt) {
    conditions.program = QStringLiteral("wget");
    ASSERT_FALSE(start());
    EXPECT_EQ(processes.watching(), 2U);
    // After one of the two "wget" processes ends, the trigger still waits for the other, still
    // without polling.
    processes.end(42);
    EXPECT_EQ(engine.whenDone().readings().processesLeft, 1);
    EXPECT_EQ(timer(kWhen).interval(), std::numeric_limits<int>::max());
    processes.end(43);
    engine.tick(kWhen);
    EXPECT_TRUE(fired());
}

TEST_F(WhenDoneFixture, WithTheWarningOnAnEndWarnsThirtySecondsFirst) {
    engine.setOptions({true, true, false});
    conditions.pid = 41;
    ASSERT_FALSE(start());
    processes.end(41);
    // Runs while the warning is open. It advances seconds until the countdown disarms the trigger
    // by firing, and stops after 40 seconds so a warning that never ends fails instead of hanging.
    warning.whileOpen = [this] {
        for (int i = 0; i < 40 && armed(kWhen); ++i) {
            second();
        }
    };
    engine.tick(kWhen);
    EXPECT_EQ(warning.opened, 1);
    // The first value the warning records is 29.
    EXPECT_EQ(warning.seconds.first(), 29);
    EXPECT_TRUE(fired());
}

// stopAll must drop the process watches; otherwise the later ends would still reach the disarmed
// trigger.
TEST_F(WhenDoneFixture, StopLetsTheProcessesGo) {
    conditions.program = QStringLiteral("wget");
    ASSERT_FALSE(start());
    engine.stopAll();
    EXPECT_EQ(processes.watching(), 0U);
    processes.end(42);
    processes.end(43);
    EXPECT_FALSE(armed(kWhen));
    EXPECT_TRUE(carrier.executed.isEmpty());
}

// --- the measured conditions ---------------------------------------------------------------------

TEST_F(WhenDoneFixture, AQuietNetworkHoldsBreaksAndHoldsAgain) {
    conditions.networkKbps = 100;
    conditions.holdMinutes = 1;
    ASSERT_FALSE(start());
    // A measured condition needs a reading every second, unlike a program end alone.
    EXPECT_EQ(timer(kWhen).interval(), 1000);  // one wake-up a second
    for (int i = 0; i < 30; ++i) {
        second(50 * kKiB);
    }
    // A rate needs two counter readings, so 30 seconds hold for only 29.
    EXPECT_EQ(engine.whenDone().readings().heldSeconds, 29);  // the first rate came at second 1
    EXPECT_NEAR(*engine.whenDone().readings().networkKbps, 50.0, 0.01);
    second(100 * kKiB);  // 100 KB/s is not below 100
    EXPECT_EQ(engine.whenDone().readings().heldSeconds, 0);
    // After the break, the displayed time left is back to the full hold of one minute.
    EXPECT_EQ(seen.panel7, QStringLiteral("00:01:00"));
    // The first quiet second after the break only restarts the hold, so the 60 held seconds take
    // 61 ticks.
    EXPECT_EQ(secondsUntilFired(200, 10 * kKiB), 61);
    EXPECT_TRUE(fired());
}

struct MeasuredCase {
    const char* name;
    std::function<void(WhenDoneConditions&)> set;
    std::function<void(WhenDoneFixture&, bool quiet)> feed;  // one second, quiet or busy
    // Seconds after the busy one before the condition holds again.
    int settle = 0;  // seconds after a busy one before the condition holds again
};

class WhenDoneMeasured : public WhenDoneFixture,
                         public ::testing::WithParamInterface<MeasuredCase> {};

// The 100 quiet seconds stay short of the 120-second hold; the busy second must then restart it
// from zero, so firing comes 120 to 122 seconds (plus settle) after that busy second, not sooner.
TEST_P(WhenDoneMeasured, FiresAfterTheHoldAndABusySecondStartsItOver) {
    const MeasuredCase& c = GetParam();
    c.set(conditions);
    conditions.holdMinutes = 2;
    ASSERT_FALSE(start());
    for (int i = 0; i < 100; ++i) {
        c.feed(*this, true);
    }
    c.feed(*this, false);
    ASSERT_TRUE(armed(kWhen));
    int seconds = 0;
    while (armed(kWhen) && seconds < 300) {
        c.feed(*this, true);
        ++seconds;
    }
    EXPECT_TRUE(fired());
    EXPECT_GE(seconds, 120 + c.settle);
    EXPECT_LE(seconds, 122 + c.settle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhenDoneMeasured,
    ::testing::Values(MeasuredCase{"Disks", [](auto& c) { c.diskMbps = 2; },
                                   [](auto& f, bool quiet) {
                                       // With a limit of 2, 1 MiB a second is quiet and 5 MiB a
                                       // second is busy.
                                       f.second(0, quiet ? kKiB * kKiB : 5 * kKiB * kKiB);
                                   }},
                      MeasuredCase{"Cpu", [](auto& c) { c.cpuPercent = 20; },
                                   [](auto& f, bool quiet) {
                                       // A load of 20 against a limit of 20 is still quiet; 21
                                       // breaks the condition.
                                       f.load.load =
                                           quiet ? 20
                                                 : 21;  // equal to the percentage counts as low
                                       f.second();
                                   }},
                      MeasuredCase{"Away", [](auto& c) { c.awayMinutes = 1; },
                                   [](auto& f, bool quiet) {
                                       if (!quiet) {
                                           // The key press resets the idleness to 0. The following
                                           // second() raises it to 1 s, and 59 more seconds bring
                                           // it to the full minute.
                                           f.input.idle = 0;  // somebody pressed a key
                                       }
                                       f.second();
                                   },
                                   59}),  // the busy second itself counts idle from its key press
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WhenDoneFixture, NobodyAtTheKeyboardHoldsOnlyOnceTheMinutesOfIdlenessArePast) {
    conditions.awayMinutes = 5;
    conditions.holdMinutes = 1;
    // Four minutes idle at arming, one minute short of awayMinutes.
    input.idle = 4 * 60'000;
    ASSERT_FALSE(start());
    for (int i = 0; i < 59; ++i) {
        second();
    }
    EXPECT_EQ(engine.whenDone().readings().heldSeconds, 0);  // 4:59 idle: not yet
    // The next second brings the idleness to 5:00, and the one-minute hold then takes 61 ticks, as
    // in the network case.
    EXPECT_EQ(secondsUntilFired(100), 61);
}

TEST_F(WhenDoneFixture, UnreadableCountersNeverHold) {
    conditions.diskMbps = 10;
    ASSERT_FALSE(start());
    disks.readable = false;
    EXPECT_EQ(secondsUntilFired(200), 200);
    // An unreadable counter leaves the reading empty instead of giving a rate.
    EXPECT_FALSE(engine.whenDone().readings().diskMbps);
}

// --- combined ---------------------------------------------------------------------------------

TEST_F(WhenDoneFixture, AProgramThatEndsWhileTheNetworkIsBusyWaitsForTheHold) {
    conditions.pid = 41;
    conditions.networkKbps = 100;
    conditions.holdMinutes = 1;
    ASSERT_FALSE(start());
    for (int i = 0; i < 10; ++i) {
        second(500 * kKiB);
    }
    processes.end(41);
    // The process has ended, but the busy network keeps the hold at zero, so this tick does not
    // fire.
    engine.tick(kWhen);  // the end's own tick: nothing to fire yet
    EXPECT_TRUE(armed(kWhen));
    // Once the process is gone, the description of what is awaited no longer mentions it.
    EXPECT_FALSE(engine.whenDone().waitingFor().contains(QLatin1String("to end")));
    for (int i = 0; i < 20; ++i) {
        second(500 * kKiB);
    }
    // Only the 1 KiB-a-second seconds count toward the hold, so it again takes 61 ticks.
    EXPECT_EQ(secondsUntilFired(100, kKiB), 61);
}

TEST_F(WhenDoneFixture, ConditionsThatHeldLongEnoughFireWhenTheProgramEnds) {
    conditions.pid = 41;
    conditions.cpuPercent = 50;
    conditions.holdMinutes = 1;
    ASSERT_FALSE(start());
    for (int i = 0; i < 90; ++i) {
        second();
    }
    EXPECT_TRUE(armed(kWhen));
    // The hold is long complete, yet the trigger stays armed until the process ends.
    EXPECT_EQ(engine.whenDone().secondsLeft(), 0);
    processes.end(41);
    engine.tick(kWhen);
    EXPECT_TRUE(fired());
}

TEST_F(WhenDoneFixture, AWarningClosesWhenAConditionBreaks) {
    engine.setOptions({true, true, false});
    conditions.cpuPercent = 50;
    conditions.holdMinutes = 1;
    ASSERT_FALSE(start());
    // The handler lets one second pass, then raises the load above 50 so the condition breaks
    // while the warning is still open. That break must close the warning without executing
    // anything.
    warning.whileOpen = [this] {
        second();
        load.load = 90;
        second();
    };
    // The hold restarted from zero after the break, so 35 seconds pass without the trigger going
    // off.
    EXPECT_EQ(secondsUntilFired(35), 35);  // the warning opened at 30 s and closed again
    EXPECT_EQ(warning.opened, 1);
    EXPECT_EQ(warning.closes, 1);
    EXPECT_TRUE(carrier.executed.isEmpty());
    // With no handler, the second warning is left to count down on its own.
    warning.whileOpen = {};
    load.load = 5;
    // The load of 5 holds at once, so firing comes within the hold plus a tick or two.
    EXPECT_LE(secondsUntilFired(100), 62);
    EXPECT_EQ(warning.opened, 2);
}

}  // namespace
}  // namespace halvane
